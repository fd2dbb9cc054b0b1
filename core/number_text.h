#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

namespace widmark {

// Writes an integer in plain decimal digits, with "-" when negative.
//   0 -> "0"   15 -> "15"   -7 -> "-7"
std::string NumberText(std::int64_t value);
std::string NumberText(std::uint64_t value);

template <std::integral T>
requires(!std::same_as<T, bool>) std::string NumberText(T value) {
  // Through the 64-bit type of the same signedness, so that a large unsigned
  // value is not written as a negative one.
  if constexpr (std::is_signed_v<T>)
    return NumberText(static_cast<std::int64_t>(value));
  else
    return NumberText(static_cast<std::uint64_t>(value));
}

// Writes a double rounded to at most 15 significant digits, with no trailing
// zeros after the point, no point when nothing follows it, a leading zero
// below 1, "-" when negative and never a blank.
//   0.7947 -> "0.7947"   0.78 -> "0.78"   1.0/3 -> "0.333333333333333"
//   -0.0 -> "0"          12.0 -> "12"
// From a decimal exponent of 15 upwards, or of -5 downwards, it writes the
// exponent form: mantissa (at most 15 significant digits), "E", sign and at
// least two exponent digits.
//   1.5e16 -> "1.5E+16"   1e-5 -> "1E-05"   1e300 -> "1E+300"
// The infinities and NaN, which no calculation shows, are written "Infinity",
// "-Infinity" and "NaN".
std::string NumberText(double value);

}  // namespace widmark
