/*
 * Classifies code points and decodes UTF-8 one character at a time, without any state. CharacterAt
 * does not reject a malformed text: it gives U+FFFD with length 1, so a caller that advances by
 * the returned length always moves on and is back in step at the next valid lead byte.
 */
#include "text_characters.h"

#include <algorithm>
#include <iterator>

namespace widmark {
namespace {

// Both ends belong to the range. The table below must stay sorted and free of overlaps for the
// binary search in DrawsNothing.
struct Range {
  char32_t first, last;
};

// The format characters (Cf) of Unicode 15.0, in order.
constexpr Range kFormatCharacters[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

bool DrawsNothing(char32_t c) {
  if (c < 0x20) return c != '\t' && c != '\n' && c != '\r';
  if (c < 0x7F) return false;
  if (c <= 0x9F) return true;  // DEL and the C1 controls
  // Keeps std::prev below valid: from the first entry on, upper_bound cannot return the beginning.
  if (c < kFormatCharacters[0].first) return false;
  // Finds the first range that starts after c; only the one before it can hold c. For U+200C that
  // is 0x200B to 0x200F, so true; U+2010 gets the same range but lies past its end.
  const Range* after = std::upper_bound(std::begin(kFormatCharacters), std::end(kFormatCharacters),
                                        c, [](char32_t x, const Range& r) { return x < r.first; });
  return c <= std::prev(after)->last;
}

bool IsSpaceSeparator(char32_t c) {
  return c == 0x0020 || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

bool IsLineSeparator(char32_t c) { return c == 0x2028 || c == 0x2029; }

Utf8Character CharacterAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  // The least and the most of the second byte: they exclude the overlong
  // forms, the surrogates and what lies beyond U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {kReplacement, 1};
  }
  // Comes before any further byte is read, so a sequence cut short by the end of the text reads
  // nothing beyond it.
  if (text.size() - at < length) return {kReplacement, 1};
  const auto second = static_cast<unsigned char>(text[at + 1]);
  if (second < low || second > high) return {kReplacement, 1};
  // The mask keeps the lead byte's payload, 0x0F for three bytes: E3 80 80 gives 0x3, 0xC0, then
  // 0x3000.
  char32_t code_point = lead & (0x7Fu >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto byte = static_cast<unsigned char>(text[at + k]);
    if (!IsContinuation(byte)) return {kReplacement, 1};
    code_point = (code_point << 6) | (byte & 0x3Fu);
  }
  return {code_point, length};
}

}  // namespace widmark
