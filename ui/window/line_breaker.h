#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace widmark {

// The width of one code point in the caller's unit (pixels of some font).
using CodePointWidth = std::function<double(char32_t)>;

// One line of a broken text: code units [begin, begin + length) of the text.
struct TextLine {
  std::size_t begin = 0;
  std::size_t length = 0;

  friend bool operator==(const TextLine&, const TextLine&) = default;
};

// Breaks a caption into lines no wider than max_width, the way the window's
// labels and buttons wrap, which is not Qt's way.
//
// Takes UTF-16 text (a surrogate pair is one code point, never split), the
// width a line may take, and the width of each code point. A line is as long
// as fits, and may end only:
//   - before or after a blank (IsCaptionBlank: U+0020 or U+3000),
//   - between two full-width characters (IsFullWidth),
//   - at a line feed or a CR LF pair, which always ends a line.
// The blank on which a line would overflow is dropped, and so are the line
// feeds; nothing else is. Other blanks stay where they are, at the start or
// the end of a line, however many there are, so a long run of blanks fills
// lines and pushes what follows down. A run with no place to end within
// max_width (a long ASCII word, or full-width text glued to digits) is not
// split: it stays whole on a line of its own making, wider than max_width.
//
// Returns the lines in order, each a range of the text; no lines for an
// empty text. With every ASCII code point 1 wide and every full-width one 2:
//   "ab cd", 3          -> "ab ", "cd"
//   "ab cd", 2          -> "ab", "cd"        (the blank at the break dropped)
//   "漢字かな", 5        -> "漢字", "かな"
//   7 blanks, "x", 3    -> "   ", "   ", "x" (blanks kept; the 4th dropped)
//   "漢字0.15", 5        -> "漢", "字0.15"    (no break before the digits)
//   "abcdef gh", 4      -> "abcdef", "gh"    (a long word stays whole)
//   "a\r\nb", 9         -> "a", "b"
std::vector<TextLine> BreakLines(std::u16string_view text, double max_width,
                                 const CodePointWidth& width);

}  // namespace widmark
