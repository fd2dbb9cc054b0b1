#include "caption_characters.h"

namespace widmark {
namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

char32_t Paired(char16_t high, char16_t low) {
  return 0x10000 + ((char32_t(high) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
}

}  // namespace

bool IsCaptionBlank(char32_t c) { return c == U' ' || c == U'\u3000'; }

bool IsLineBreakCharacter(char32_t c) { return c == U'\n' || c == U'\r'; }

bool IsFullWidth(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) ||  // hangul leading jamo
         (c >= 0x2010 && c <= 0x2BFF) ||  // punctuation, arrows, symbols, box drawing
         (c >= 0x2E80 && c <= 0x303E) ||  // CJK radicals, CJK punctuation, U+3000
         (c >= 0x3041 && c <= 0x33FF) ||  // kana, bopomofo, CJK compatibility
         (c >= 0x3400 && c <= 0x4DBF) ||  // CJK extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||  // CJK unified ideographs
         (c >= 0xA000 && c <= 0xA4CF) ||  // yi
         (c >= 0xAC00 && c <= 0xD7A3) ||  // hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||  // CJK compatibility forms
         (c >= 0xFF01 && c <= 0xFF60) ||  // full-width forms
         (c >= 0xFFE0 && c <= 0xFFE6) ||  // full-width signs
         (c >= 0x20000 && c <= 0x3FFFD);  // CJK extensions B and beyond
}

Utf16Character Utf16CharacterAt(std::u16string_view text, std::size_t at) {
  const char16_t unit = text[at];
  if (IsHighSurrogate(unit) && at + 1 < text.size() && IsLowSurrogate(text[at + 1]))
    return {Paired(unit, text[at + 1]), 2};
  return {unit, 1};
}

Utf16Character Utf16CharacterBefore(std::u16string_view text, std::size_t at) {
  const char16_t unit = text[at - 1];
  if (IsLowSurrogate(unit) && at >= 2 && IsHighSurrogate(text[at - 2]))
    return {Paired(text[at - 2], unit), 2};
  return {unit, 1};
}

}  // namespace widmark
