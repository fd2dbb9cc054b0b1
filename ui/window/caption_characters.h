#pragma once

#include <cstddef>
#include <string_view>

namespace widmark {

// What the characters of the window's captions are to breaking them into
// lines and to reading them aloud. The captions place their text with two
// blanks only, so a caption's blanks are fewer than the ones that the number
// reading skips (IsSpaceSeparator, core/text_characters.h): a no-break space
// in a caption is a character of its word.

// A blank of a caption: U+0020 or the ideographic space U+3000.
//   U+0020 -> true   U+3000 -> true   U+00A0 -> false   U+000A -> false
bool IsCaptionBlank(char32_t c);

// A character of a line break in a caption: line feed or carriage return.
bool IsLineBreakCharacter(char32_t c);

// Whether a code point is set full width in Japanese text: kana, kanji,
// hangul, the full-width forms, CJK punctuation and the ideographic space,
// and the general punctuation, arrows and symbols (U+2010 to U+2BFF) that
// Japanese fonts set full width.
bool IsFullWidth(char32_t code_point);

// One code point of a UTF-16 text and the code units it takes: a surrogate
// pair is one code point, a lone surrogate one of its own.
struct Utf16Character {
  char32_t code_point;
  std::size_t units;
};

// The code point that starts at unit `at` (< text.size()).
Utf16Character Utf16CharacterAt(std::u16string_view text, std::size_t at);

// The code point that ends just before unit `at` (0 < at <= text.size()).
Utf16Character Utf16CharacterBefore(std::u16string_view text, std::size_t at);

}  // namespace widmark
