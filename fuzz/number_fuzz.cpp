// ReadNumber and NumberText on any bytes. Besides no crash and no undefined
// behaviour, every input must keep these:
//   - blanks (every space separator, tab, line feed, the line and paragraph
//     separators) and characters that draw nothing (format characters such
//     as the zero-width space and the bidi controls, control characters but
//     the carriage return) put between its characters do not change what a
//     text reads as;
//   - a reading is never NaN;
//   - a text of ASCII number characters only reads as the C library's
//     strtod reads it (correctly rounded, the same longest prefix), and its
//     full-width spelling reads the same;
//   - NumberText of a finite double reads back as that double to 15
//     significant digits, and writes the same text again.

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_reading.h"
#include "core/number_text.h"

namespace {

using widmark::NumberText;
using widmark::ReadNumber;

[[noreturn]] void Fail(const char* property, std::string_view text, double expected, double got) {
  std::fprintf(stderr, "property failed: %s\n  text (%zu bytes):", property, text.size());
  for (const char c : text) std::fprintf(stderr, " %02X", static_cast<unsigned char>(c));
  std::fprintf(stderr, "\n  expected %.17g (0x%016llx)\n  got      %.17g (0x%016llx)\n", expected,
               static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(expected)), got,
               static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(got)));
  std::abort();
}

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// A cheap deterministic mix, so that where blanks go depends on the input.
std::uint32_t Mix(std::uint32_t seed, std::uint32_t index) {
  std::uint32_t h = seed * 0x9E3779B9u ^ (index + 0x7F4A7C15u) * 0x85EBCA6Bu;
  h ^= h >> 15;
  h *= 0xC2B2AE35u;
  return h ^ (h >> 13);
}

// Splits UTF-8 into characters: a well-formed sequence is one, any other
// byte is one on its own. A blank never goes inside a character.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1;
    if (lead >= 0xF5) length = 1;
    if (i + length > text.size()) length = 1;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) length = 1;
    characters.push_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

void CheckBlanksChangeNothing(std::string_view text, double value, std::uint32_t seed) {
  using namespace std::string_view_literals;
  static constexpr std::string_view kBlanks[] = {
      " ",      "\t",     "\n",     "\u3000", "\u00A0", "\u202F", "\u2007", "\u2028",
      "\u200B", "\u200D", "\u2060", "\u00AD", "\u202E", "\uFEFF", "\0"sv,   "\x7F"};
  const std::vector<std::string_view> characters = Characters(text);
  std::string spread;
  for (std::size_t i = 0; i <= characters.size(); ++i) {
    const std::uint32_t h = Mix(seed, static_cast<std::uint32_t>(i));
    for (std::uint32_t n = h % 3; n > 0; --n) spread += kBlanks[(h >> (4 * n)) & 15];
    if (i < characters.size()) spread += characters[i];
  }
  const double spread_value = ReadNumber(spread);
  if (!SameBits(value, spread_value))
    Fail("blanks and what draws nothing change nothing", spread, value, spread_value);
}

bool OnlyNumberCharacters(std::string_view text) {
  for (const char c : text)
    if (std::string_view("0123456789+-.eE").find(c) == std::string_view::npos) return false;
  return true;
}

std::string_view FullWidth(char c) {
  switch (c) {
    case '+':
      return "＋";
    case '-':
      return "－";
    case '.':
      return "．";
    case 'E':
      return "Ｅ";
    case 'e':
      return "ｅ";
  }
  static constexpr std::string_view kDigits[] = {"０", "１", "２", "３", "４",
                                                 "５", "６", "７", "８", "９"};
  return kDigits[c - '0'];
}

void CheckAgainstStrtod(std::string_view text, double value, std::uint32_t seed) {
  if (!OnlyNumberCharacters(text)) return;
  const std::string terminated(text);
  const double expected = std::strtod(terminated.c_str(), nullptr);
  if (!SameBits(expected, value)) Fail("reads as strtod", text, expected, value);

  std::string wide;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (Mix(seed, static_cast<std::uint32_t>(i)) & 1)
      wide += FullWidth(text[i]);
    else
      wide += text[i];
  }
  const double wide_value = ReadNumber(wide);
  if (!SameBits(value, wide_value)) Fail("full-width reads the same", wide, value, wide_value);
}

// The first 15 significant digits and the decimal exponent.
std::string FifteenDigits(double value) {
  char buffer[40];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  return std::string(buffer, result.ptr);
}

void CheckNumberText(double x) {
  const std::string text = NumberText(x);
  if (!std::isfinite(x)) return;
  const double back = ReadNumber(text);
  // The largest doubles round to 15 digits beyond the range of a double,
  // and that text reads as an infinity.
  if (FifteenDigits(std::abs(x)) == "1.79769313486232e+308" && std::isinf(back) &&
      std::signbit(back) == std::signbit(x))
    return;
  if (FifteenDigits(back) != FifteenDigits(x == 0 ? 0.0 : x))
    Fail("NumberText reads back to 15 digits", text, x, back);
  if (NumberText(back) != text) Fail("NumberText writes what it read", text, x, back);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::uint32_t seed = size > 0 ? data[0] : 0;

  const double value = ReadNumber(text);
  if (std::isnan(value)) Fail("never NaN", text, 0, value);
  CheckBlanksChangeNothing(text, value, seed);
  CheckAgainstStrtod(text, value, seed);

  CheckNumberText(value);
  if (size >= 8) {
    std::uint64_t bits;
    std::memcpy(&bits, data, sizeof bits);
    CheckNumberText(std::bit_cast<double>(bits));
    const auto integer = static_cast<std::int64_t>(bits);
    if (NumberText(integer) != std::to_string(integer)) Fail("integer text", text, 0, 0);
  }
  return 0;
}
