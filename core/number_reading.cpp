#include "number_reading.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace widmark {
namespace {

constexpr char kSkip = ' ';    // a blank, dropped wherever it stands
constexpr char kOther = '\0';  // anything that cannot be part of a number

// One character of the text as the number grammar sees it: its ASCII form
// (full-width forms folded), kSkip for a blank, kOther for anything else.
struct Unit {
  char ascii;
  std::size_t length;  // bytes of UTF-8 it took
};

Unit NextUnit(std::string_view text, std::size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  if (byte < 0x80) {
    const char c = static_cast<char>(byte);
    return {c == ' ' || c == '\t' || c == '\n' ? kSkip : c, 1};
  }
  if (at + 2 < text.size()) {
    const auto b1 = static_cast<unsigned char>(text[at + 1]);
    const auto b2 = static_cast<unsigned char>(text[at + 2]);
    if (byte == 0xE3 && b1 == 0x80 && b2 == 0x80) return {kSkip, 3};  // U+3000
    if (byte == 0xEF && b1 == 0xBC) {
      if (b2 >= 0x90 && b2 <= 0x99) return {static_cast<char>('0' + (b2 - 0x90)), 3};  // ０-９
      switch (b2) {
        case 0x8B:
          return {'+', 3};  // ＋
        case 0x8D:
          return {'-', 3};  // －
        case 0x8E:
          return {'.', 3};  // ．
        case 0xA5:
          return {'E', 3};  // Ｅ
      }
    }
    if (byte == 0xEF && b1 == 0xBD && b2 == 0x85) return {'e', 3};  // ｅ
  }
  return {kOther, 1};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal exponent of the leading digit of a nonzero number written as
// [-]digits[.digits][(e|E)[sign]digits], saturated far beyond any double's
// range. Tells an overflow from an underflow when from_chars reports neither
// value.
std::int64_t LeadingDigitExponent(std::string_view number) {
  constexpr std::int64_t kFar = 1'000'000'000;
  const std::size_t size = number.size();
  std::size_t i = number[0] == '-' ? 1 : 0;
  while (i < size && number[i] == '0') ++i;
  std::int64_t integer_digits = 0;
  for (; i < size && IsDigit(number[i]); ++i)
    if (integer_digits < kFar) ++integer_digits;
  std::int64_t leading = integer_digits - 1;
  if (integer_digits == 0 && i < size && number[i] == '.') {
    for (++i; i < size && number[i] == '0'; ++i)
      if (leading > -kFar) --leading;
  }
  while (i < size && number[i] != 'e' && number[i] != 'E') ++i;
  std::int64_t exponent = 0;
  if (i < size) {
    ++i;
    const bool negative = i < size && number[i] == '-';
    if (i < size && (number[i] == '-' || number[i] == '+')) ++i;
    for (; i < size; ++i)
      if (exponent < kFar) exponent = exponent * 10 + (number[i] - '0');
    if (negative) exponent = -exponent;
  }
  return leading + exponent;
}

// The double nearest to a complete number in the form above.
double FromDecimal(std::string_view number) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    const bool negative = number[0] == '-';
    const bool huge = LeadingDigitExponent(number) > 0;
    value = huge ? std::numeric_limits<double>::infinity() : 0.0;
    if (negative) value = -value;
  }
  return value;
}

// The number at the start of a text scanned byte by byte as plain ASCII,
// which is how nearly every typed number comes.
struct AsciiScan {
  std::size_t begin = 0;  // where from_chars starts: after a "+", which it refuses
  std::size_t end = 0;    // one past the complete number
  std::size_t stop = 0;   // the first byte that did not continue it
  bool digit_seen = false;
};

AsciiScan ScanAscii(std::string_view text) {
  AsciiScan scan;
  const std::size_t size = text.size();
  std::size_t i = 0;
  if (i < size && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '+') scan.begin = 1;
    ++i;
  }
  for (; i < size && IsDigit(text[i]); ++i) scan.digit_seen = true;
  if (i < size && text[i] == '.')
    for (++i; i < size && IsDigit(text[i]); ++i) scan.digit_seen = true;
  scan.end = i;
  if (scan.digit_seen && i < size && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < size && (text[i] == '+' || text[i] == '-')) ++i;
    if (i < size && IsDigit(text[i])) {
      while (i < size && IsDigit(text[i])) ++i;
      scan.end = i;
    }
  }
  scan.stop = i;
  return scan;
}

// A blank may be followed by more of the number, and a byte of a multi-byte
// character may be a full-width form of it: either sends the text to the
// folding reader.
bool MayContinue(char c) {
  return c == ' ' || c == '\t' || c == '\n' || static_cast<unsigned char>(c) >= 0x80;
}

// Reads any text: drops blanks and folds the full-width forms on the way.
double ReadFolded(std::string_view text) {
  // The number read so far, in ASCII, without a "+" sign; its part that
  // already forms a complete number ends at `complete`.
  std::string number;
  std::size_t complete = 0;
  enum class State { Sign, Integer, Fraction, ExponentMark, ExponentSign, Exponent };
  State state = State::Sign;
  bool digit_seen = false;

  for (std::size_t at = 0; at < text.size();) {
    const Unit unit = NextUnit(text, at);
    at += unit.length;
    const char c = unit.ascii;
    if (c == kSkip) continue;
    bool taken = true;
    switch (state) {
      case State::Sign:
        if (c == '+' || c == '-') {
          if (c == '-') number += c;
          state = State::Integer;
          break;
        }
        [[fallthrough]];
      case State::Integer:
        if (IsDigit(c)) {
          number += c, digit_seen = true, state = State::Integer;
        } else if (c == '.') {
          number += c, state = State::Fraction;
        } else if ((c == 'e' || c == 'E') && digit_seen) {
          number += 'e', state = State::ExponentMark;
        } else {
          taken = false;
        }
        break;
      case State::Fraction:
        if (IsDigit(c))
          number += c, digit_seen = true;
        else if ((c == 'e' || c == 'E') && digit_seen)
          number += 'e', state = State::ExponentMark;
        else
          taken = false;
        break;
      case State::ExponentMark:
        if (c == '+' || c == '-') {
          if (c == '-') number += c;
          state = State::ExponentSign;
          break;
        }
        [[fallthrough]];
      case State::ExponentSign:
      case State::Exponent:
        if (IsDigit(c))
          number += c, state = State::Exponent;
        else
          taken = false;
        break;
    }
    if (!taken) break;
    if (state == State::Integer || state == State::Fraction || state == State::Exponent)
      complete = number.size();
  }
  if (!digit_seen) return 0.0;
  number.resize(complete);  // drop an exponent mark or sign with no digits after it
  return FromDecimal(number);
}

}  // namespace

double ReadNumber(std::string_view text) {
  // Plain ASCII needs neither dropping nor folding: from_chars reads the
  // number where it stands, without a copy.
  const AsciiScan scan = ScanAscii(text);
  if (scan.stop < text.size() && MayContinue(text[scan.stop])) return ReadFolded(text);
  if (!scan.digit_seen) return 0.0;
  return FromDecimal(text.substr(scan.begin, scan.end - scan.begin));
}

}  // namespace widmark
