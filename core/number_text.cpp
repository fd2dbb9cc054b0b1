/*
 * Turns numbers into text with std::to_chars, so that no locale can change the digits or the
 * point. Integers come straight from it. A double is first rounded to fifteen significant digits
 * in scientific form, then its digits and exponent are laid out again in plain or exponent
 * notation.
 */
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace widmark {

std::string NumberText(std::int64_t value) {
  // The longest 64-bit value takes 20 characters, sign included, so to_chars cannot run out of
  // room.
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string NumberText(std::uint64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string NumberText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";  // also -0

  // d.dddddddddddddde±x: fifteen significant digits, rounded to nearest, and
  // the decimal exponent after that rounding.
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  const std::string_view scientific(buffer, result.ptr);
  const bool negative = scientific[0] == '-';
  const std::size_t mark = scientific.find('e');
  // to_chars writes no terminating NUL, so the exponent is read within what
  // it wrote: "+15" or "-05".
  const char* exponent_begin = scientific.data() + mark + 1;
  if (*exponent_begin == '+') ++exponent_begin;
  int exponent = 0;
  std::from_chars(exponent_begin, result.ptr, exponent);

  std::string digits;
  digits += scientific[negative ? 1 : 0];
  // Skips the sign, the first digit and the point: the fraction starts at 3 in "-1.25", at 2 in
  // "1.25".
  digits += scientific.substr(negative ? 3 : 2, mark - (negative ? 3 : 2));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string text = negative ? "-" : "";
  // The exponent is the one after rounding: 9999999999999996 has become 1.00000000000000e+16 and
  // is written "1E+16".
  if (exponent >= 15 || exponent <= -5) {
    text += digits[0];
    if (digits.size() > 1) text += '.', text += std::string_view(digits).substr(1);
    text += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
  } else if (exponent < 0) {
    text += "0.";
    // 0.00012 has exponent -4 and digits "12": three zeros, then the digits.
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text += digits;
  } else {
    const auto integer_digits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integer_digits) {
      text += digits;
      // 120 has digits "12" and exponent 2: three integer digits, the last one filled with a zero.
      text.append(integer_digits - digits.size(), '0');
    } else {
      text += std::string_view(digits).substr(0, integer_digits);
      text += '.';
      text += std::string_view(digits).substr(integer_digits);
    }
  }
  return text;
}

}  // namespace widmark
