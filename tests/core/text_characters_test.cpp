/*
 * Checks how single characters are classified and how UTF-8 is decoded into them. DrawsNothing,
 * IsSpaceSeparator and IsLineSeparator take a code point, while CharacterAt takes a text with a
 * position and returns the code point with the number of bytes it used. That length is what lets a
 * caller step through a text, so the decoding cases check it along with the code point, for broken
 * input too.
 */
#include "core/text_characters.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace widmark {
namespace {

using namespace std::string_view_literals;

// Names a code point in failure messages, with at least four digits and more where needed: U+0020,
// U+10FFFF. The cast gives %X the unsigned int it expects.
std::string Hex(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

// The ends of every range, and the neighbours just outside them.
TEST(DrawsNothing, FormatAndControlCharactersButTabLineFeedAndCarriageReturn) {
  // Some ranges have a gap that must stay visible to the test: U+2065 is false between U+2064 and
  // U+2066, and U+E0002 to U+E001F are false between U+E0001 and U+E0020.
  const struct {
    char32_t c;
    bool draws_nothing;
  } cases[] = {
      {0x0000, true},   {0x0008, true},   {0x0009, false},  {0x000A, false},  {0x000B, true},
      {0x000C, true},   {0x000D, false},  {0x000E, true},   {0x001F, true},   {0x0020, false},
      {0x007E, false},  {0x007F, true},   {0x0080, true},   {0x0085, true},   {0x009F, true},
      {0x00A0, false},  {0x00AC, false},  {0x00AD, true},   {0x00AE, false},  {0x0600, true},
      {0x0605, true},   {0x0606, false},  {0x061C, true},   {0x06DD, true},   {0x070F, true},
      {0x0890, true},   {0x0891, true},   {0x08E2, true},   {0x180E, true},   {0x200A, false},
      {0x200B, true},   {0x200C, true},   {0x200D, true},   {0x200E, true},   {0x200F, true},
      {0x2010, false},  {0x2028, false},  {0x2029, false},  {0x202A, true},   {0x202E, true},
      {0x202F, false},  {0x205F, false},  {0x2060, true},   {0x2064, true},   {0x2065, false},
      {0x2066, true},   {0x2069, true},   {0x206F, true},   {0x2070, false},  {0x3000, false},
      {0xFEFE, false},  {0xFEFF, true},   {0xFF10, false},  {0xFFF8, false},  {0xFFF9, true},
      {0xFFFB, true},   {0xFFFC, false},  {0x110BD, true},  {0x110CD, true},  {0x13430, true},
      {0x1343F, true},  {0x13440, false}, {0x1BCA0, true},  {0x1BCA3, true},  {0x1D173, true},
      {0x1D17A, true},  {0x1F468, false}, {0xE0000, false}, {0xE0001, true},  {0xE0002, false},
      {0xE001F, false}, {0xE0020, true},  {0xE007F, true},  {0xE0080, false}, {0x10FFFF, false},
  };
  for (const auto& c : cases) EXPECT_EQ(DrawsNothing(c.c), c.draws_nothing) << Hex(c.c);
}

TEST(IsSpaceSeparator, EverySpaceSeparatorAndNothingElse) {
  int count = 0;
  // Walks every code point, surrogates included, and adds 1 for each true. The total catches an
  // extra space anywhere, which the samples below could miss; the samples catch a wrong one that
  // leaves the total at 17.
  for (char32_t c = 0; c <= 0x10FFFF; ++c) count += IsSpaceSeparator(c);
  EXPECT_EQ(count, 17);  // as many as Unicode 15.0 has
  constexpr char32_t kSpaces[] = {0x0020, 0x00A0, 0x1680, 0x2000, 0x2007,
                                  0x200A, 0x202F, 0x205F, 0x3000};
  for (const char32_t c : kSpaces) EXPECT_TRUE(IsSpaceSeparator(c)) << Hex(c);
  constexpr char32_t kNoSpaces[] = {0x0009, 0x000A, 0x000D, 0x001F, 0x0021, 0x009F, 0x180E,
                                    0x200B, 0x2028, 0x2029, 0x2060, 0x3001, 0xFEFF};
  for (const char32_t c : kNoSpaces) EXPECT_FALSE(IsSpaceSeparator(c)) << Hex(c);
  // The line and paragraph separators have a test of their own and are no space separators, as the
  // list above shows. A line feed is a control character and belongs to neither group.
  EXPECT_TRUE(IsLineSeparator(0x2028));
  EXPECT_TRUE(IsLineSeparator(0x2029));
  EXPECT_FALSE(IsLineSeparator(0x000A));
}

// Any ill-formed start gives U+FFFD with length 1, however many bytes seem to belong to it. In the
// last case the "5" after the cut sequence is therefore not swallowed and can still be read as a
// digit.
TEST(CharacterAt, DecodesWellFormedUtf8AndTakesAnyOtherByteAlone) {
  const struct {
    const char* name;
    // A view keeps its own length, so with the sv suffix the NUL case holds one byte; from a plain
    // literal it would be empty.
    std::string_view text;
    char32_t code_point;
    std::size_t length;
  } cases[] = {
      {"ASCII", "7", U'7', 1},
      {"NUL", "\0"sv, 0, 1},
      {"two bytes", "\u00A0", 0x00A0, 2},
      {"three bytes", "\u200B", 0x200B, 3},
      {"full-width digit", "０", 0xFF10, 3},
      {"four bytes", "\U0001F468", 0x1F468, 4},
      {"the last code point", "\U0010FFFF", 0x10FFFF, 4},
      {"stray continuation byte", "\x80", 0xFFFD, 1},
      {"overlong two bytes", "\xC0\xAF", 0xFFFD, 1},
      {"overlong three bytes", "\xE0\x80\xAF", 0xFFFD, 1},
      {"overlong four bytes", "\xF0\x80\x80\xAF", 0xFFFD, 1},
      {"surrogate", "\xED\xA0\x80", 0xFFFD, 1},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0xFFFD, 1},
      {"no lead byte", "\xFF", 0xFFFD, 1},
      {"cut short", "\xE2\x80", 0xFFFD, 1},
      {"continuation missing",
       "\xE2\x80"
       "5",
       0xFFFD, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Utf8Character character = CharacterAt(c.text, 0);
    EXPECT_EQ(character.code_point, c.code_point) << Hex(character.code_point);
    EXPECT_EQ(character.length, c.length);
  }
}

}  // namespace
}  // namespace widmark
