#pragma once

#include <string_view>

namespace widmark {

// Reads the number that a text box holds. Never fails.
//
// Blanks are dropped wherever they stand: U+0020, tab, line feed, every
// other space separator (the no-break spaces U+00A0, U+2007 and U+202F, the
// ideographic space U+3000, U+1680, U+2000 to U+200A, U+205F) and the line
// and paragraph separators U+2028 and U+2029. So is every character that
// draws nothing (DrawsNothing: the zero-width space, the joiners, the soft
// hyphen, the bidi controls, NUL, backspace), which a box shows as nothing
// at all. A carriage return is no blank. Of the rest, the longest beginning
// that forms
//   [sign] digits [. digits] [(E|e) [sign] digits]
// is read, with at least one digit before or after the point; the first
// character that cannot continue it ends the reading. The full-width forms
// that a Japanese input method types (０-９, ＋, －, ．, Ｅ, ｅ) count as their
// ASCII forms. The point is always ".", whatever the locale.
//
//   "200" -> 200        "2 00" -> 200       "70kg" -> 70      "1,500" -> 1
//   "12.5.3" -> 12.5    "1e3" -> 1000       "1e" -> 1         "-5" -> -5
//   "２００" -> 200     "－５" -> -5        "０．９６" -> 0.96
//   "2\u200B00" -> 200  "2\u00A000" -> 200  "1\r5" -> 1        "ー200" -> 0
//   "" / "." / "-" / "abc" / "0x10" / "inf" / "nan" -> 0  ("0x10": stops at x)
//
// The result is the double nearest to the decimal number read. Beyond the
// range of a double it is an infinity of the number's sign ("1e999" -> +inf);
// too small for one it is the nearest double (0 or subnormal, keeping the
// sign). It is never NaN.
double ReadNumber(std::string_view text);

}  // namespace widmark
