/*
 * Checks where BreakLines cuts UTF-16 text when lines have a limited width. A table supplies text,
 * width and expected lines, and a simple width function replaces real font measurements, so the
 * sums can be done by hand. The resulting ranges are cut out of the text, converted to UTF-8 and
 * compared as bracketed strings.
 */
#include "ui/window/line_breaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/utf8_of_utf16.h"
#include "ui/window/caption_characters.h"

namespace widmark {
namespace {

using widmark::testing::Utf8;

// Every full-width code point 2 wide, every other one 1.
double CellWidth(char32_t c) { return IsFullWidth(c) ? 2 : 1; }

// Each TextLine is a start and a length in UTF-16 units of the text, not a copy. The brackets tell
// an empty line, "[]", from no line at all, which is what empty text gives.
std::vector<std::string> Broken(std::u16string_view text, double width) {
  std::vector<std::string> lines;
  for (const TextLine& line : BreakLines(text, width, CellWidth))
    lines.push_back("[" + Utf8(text.substr(line.begin, line.length)) + "]");
  return lines;
}

// One row of the table. The width is in the units of CellWidth, so 5 holds two full-width
// characters and one narrow one.
struct Case {
  const char* what;
  std::u16string text;
  double width;
  std::vector<std::string> lines;  // each in brackets, so blanks show
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class BreakLinesCase : public ::testing::TestWithParam<Case> {};

TEST_P(BreakLinesCase, GivesTheseLines) {
  EXPECT_EQ(Broken(GetParam().text, GetParam().width), GetParam().lines) << GetParam().what;
}

// Without a name generator gtest numbers these tests by position, so a row added in the middle
// renumbers those after it. In the row of width 11, three characters and two ideographic spaces
// take 10; the third space would make 12 and is dropped. In "漢字0.15" no cut is allowed before the
// digits, so 字 moves down with them, though that line is then 6 wide in a width of 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, BreakLinesCase,
    ::testing::Values(
        Case{"empty text", u"", 5, {}}, Case{"fits on one line", u"ab cd", 5, {"[ab cd]"}},
        Case{"exactly the width", u"漢字", 4, {"[漢字]"}},
        Case{"after a blank", u"ab cd", 3, {"[ab ]", "[cd]"}},
        Case{"the blank that overflows is dropped", u"ab cd", 2, {"[ab]", "[cd]"}},
        Case{"at the last blank that fits", u"ab cd ef", 6, {"[ab cd ]", "[ef]"}},
        Case{"between full-width characters", u"漢字かな", 5, {"[漢字]", "[かな]"}},
        Case{"before a prolonged sound mark and after an opening bracket",
             u"（ー）ー",
             2,
             {"[（]", "[ー]", "[）]", "[ー]"}},
        Case{"leading blanks kept", u"    ab", 9, {"[    ab]"}},
        Case{"a run of blanks fills lines", u"       x", 3, {"[   ]", "[   ]", "[x]"}},
        Case{"ideographic spaces dropped only at the break",
             u"既定値　　　の説明",
             11,
             {"[既定値　　]", "[の説明]"}},
        Case{
            "ideographic spaces carried", u"－－　　　　　あ", 6, {"[－－　]", "[　　　]", "[あ]"}},
        Case{"not between full-width text and digits", u"漢字0.15", 5, {"[漢]", "[字0.15]"}},
        Case{"not between digits and full-width text",
             u" 0.7947以下",
             7,
             {"[ ]", "[0.7947以]", "[下]"}},
        Case{"a long word stays whole", u"abcdef gh", 4, {"[abcdef]", "[gh]"}},
        Case{"a long word after a short one", u"ab abcdef", 4, {"[ab ]", "[abcdef]"}},
        Case{"a character wider than the line", u"漢a", 1, {"[漢a]"}},
        Case{"no width at all", u"漢字", 0, {"[漢]", "[字]"}},
        Case{"CR LF ends a line", u"ab\r\ncd", 9, {"[ab]", "[cd]"}},
        Case{"LF ends a line", u"ab\ncd", 9, {"[ab]", "[cd]"}},
        Case{"an empty line between two line feeds", u"ab\r\n\r\ncd", 9, {"[ab]", "[]", "[cd]"}},
        Case{"a final line feed adds no line", u"ab\n", 9, {"[ab]"}},
        Case{"a lone CR is an ordinary character", u"a\rb", 9, {"[a\rb]"}},
        Case{"a line feed inside a long word", u"abcdef\ngh", 2, {"[abcdef]", "[gh]"}},
        Case{"surrogate pairs are never split",
             u"\U0002000B\U0002000B\U0002000B",
             3,
             {"[\U0002000B]", "[\U0002000B]", "[\U0002000B]"}}));

}  // namespace
}  // namespace widmark
