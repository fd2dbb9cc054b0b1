// What the captions' characters are to the line breaker and to reading a
// caption aloud.

#include "ui/window/caption_characters.h"

#include <gtest/gtest.h>

#include <string_view>

namespace widmark {
namespace {

// The two blanks that place a caption's text, and no other space: a no-break
// space, an en space or a line feed is no caption blank.
TEST(IsCaptionBlank, IsTheAsciiBlankAndTheIdeographicSpaceOnly) {
  EXPECT_TRUE(IsCaptionBlank(U' '));
  EXPECT_TRUE(IsCaptionBlank(U'\u3000'));
  for (const char32_t other : {U'\u00A0', U'\u2002', U'\u202F', U'\t', U'\n', U'\r', U'\u2028',
                               U'\u200B', U'a', U'あ', U'\0'})
    EXPECT_FALSE(IsCaptionBlank(other)) << "U+" << std::hex << unsigned(other);
}

// Unicode also treats U+2028, U+2029 and U+0085 as line ends, but here they must count as ordinary
// characters, as must the vertical tab and the form feed.
TEST(IsLineBreakCharacter, IsLineFeedAndCarriageReturnOnly) {
  EXPECT_TRUE(IsLineBreakCharacter(U'\n'));
  EXPECT_TRUE(IsLineBreakCharacter(U'\r'));
  for (const char32_t other : {U' ', U'\u3000', U'\u2028', U'\u2029', U'\u0085', U'\v', U'\f'})
    EXPECT_FALSE(IsLineBreakCharacter(other)) << "U+" << std::hex << unsigned(other);
}

struct WidthCase {
  char32_t code_point;
  bool full_width;
};

// GoogleTest finds this by argument-dependent lookup and prints the code point in hex. The cast is
// needed because C++20 deletes the narrow stream's output operator for char32_t.
void PrintTo(const WidthCase& c, std::ostream* out) {
  *out << "U+" << std::hex << unsigned(c.code_point);
}

class IsFullWidthCase : public ::testing::TestWithParam<WidthCase> {};

TEST_P(IsFullWidthCase, Classifies) {
  EXPECT_EQ(IsFullWidth(GetParam().code_point), GetParam().full_width)
      << "U+" << std::hex << unsigned(GetParam().code_point);
}

// The kana appear in both widths: U+30A2 is full width, while its half-width form U+FF71 is not.
// U+2000B lies beyond the 16-bit range, so the classifier must be given the whole code point and
// not one surrogate.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsFullWidthCase,
    ::testing::Values(WidthCase{U'あ', true}, WidthCase{U'ア', true}, WidthCase{U'漢', true},
                      WidthCase{U'\u3000', true}, WidthCase{U'Ｃ', true}, WidthCase{U'～', true},
                      WidthCase{U'・', true}, WidthCase{U'↓', true}, WidthCase{U'－', true},
                      WidthCase{U'（', true}, WidthCase{U'ー', true}, WidthCase{U'、', true},
                      WidthCase{U'\U0002000B', true}, WidthCase{U'a', false},
                      WidthCase{U'0', false}, WidthCase{U' ', false}, WidthCase{U'.', false},
                      WidthCase{U'ｱ', false}, WidthCase{U'é', false}, WidthCase{U'\u200B', false}));

struct DecodeCase {
  const char* what;
  std::u16string_view text;
  std::size_t at;  // where the character starts, or where it ends for Before
  char32_t code_point;
  // UTF-16 units the character takes up: 2 for a complete surrogate pair, otherwise 1, a lone
  // surrogate included.
  std::size_t units;
};

TEST(Utf16Character, DecodesAPairAsOneCodePointAndALoneSurrogateAsItself) {
  const std::u16string_view pair = u"a\U0002000Bb";  // a, D840 DC0B, b
  // Reading forwards from index 2 lands inside the pair and must give DC0B alone, with no look
  // back at the D840 before it.
  for (const DecodeCase& c : {
           DecodeCase{"a unit", pair, 0, U'a', 1},
           DecodeCase{"a pair", pair, 1, U'\U0002000B', 2},
           DecodeCase{"the second half of a pair", pair, 2, 0xDC0B, 1},
           DecodeCase{"a high surrogate at the end", u"a\xD840", 1, 0xD840, 1},
           DecodeCase{"a high surrogate before no low one", u"\xD840\u3000", 0, 0xD840, 1},
       }) {
    const Utf16Character at = Utf16CharacterAt(c.text, c.at);
    EXPECT_EQ(at.code_point, c.code_point) << c.what;
    EXPECT_EQ(at.units, c.units) << c.what;
  }
  // Here the index is the exclusive end. From 3, units 1 and 2 join into U+2000B; from 2, only
  // D840 lies before the index, so it stands alone. The literal starting with DC0B is split in two
  // because the hex escape would otherwise swallow the letter a as one more digit.
  for (const DecodeCase& c : {
           DecodeCase{"a unit", pair, 1, U'a', 1},
           DecodeCase{"a pair", pair, 3, U'\U0002000B', 2},
           DecodeCase{"the first half of a pair", pair, 2, 0xD840, 1},
           DecodeCase{"a low surrogate at the start",
                      u"\xDC0B"
                      u"a",
                      1, 0xDC0B, 1},
           DecodeCase{"a low surrogate after no high one", u"\u3000\xDC0B", 2, 0xDC0B, 1},
       }) {
    const Utf16Character before = Utf16CharacterBefore(c.text, c.at);
    EXPECT_EQ(before.code_point, c.code_point) << c.what;
    EXPECT_EQ(before.units, c.units) << c.what;
  }
}

}  // namespace
}  // namespace widmark
