#pragma once

#include <string_view>

namespace widmark {

// Reads the number that a text box holds. Never fails.
//
// Blanks (U+0020, U+0009, U+000A and the ideographic space U+3000) are
// dropped wherever they stand. Of the rest, the longest beginning that forms
//   [sign] digits [. digits] [(E|e) [sign] digits]
// is read, with at least one digit before or after the point; the first
// character that cannot continue it ends the reading. The full-width forms
// that a Japanese input method types (０-９, ＋, －, ．, Ｅ, ｅ) count as their
// ASCII forms. The point is always ".", whatever the locale.
//
//   "200" -> 200        "2 00" -> 200       "70kg" -> 70      "1,500" -> 1
//   "12.5.3" -> 12.5    "1e3" -> 1000       "1e" -> 1         "-5" -> -5
//   "２００" -> 200     "－５" -> -5        "０．９６" -> 0.96
//   "" / "." / "-" / "abc" / "0x10" / "inf" / "nan" -> 0  ("0x10": stops at x)
//
// The result is the double nearest to the decimal number read. Beyond the
// range of a double it is an infinity of the number's sign ("1e999" -> +inf);
// too small for one it is the nearest double (0 or subnormal, keeping the
// sign). It is never NaN.
double ReadNumber(std::string_view text);

}  // namespace widmark
