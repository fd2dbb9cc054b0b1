#include "number_reading.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "text_characters.h"

namespace widmark {
namespace {

constexpr char kSkip = ' ';    // dropped wherever it stands
constexpr char kOther = '\0';  // anything that cannot be part of a number

// One character of the text as the number grammar sees it: its ASCII form
// (full-width forms folded), kSkip for a blank or a character that draws
// nothing, kOther for anything else.
struct Unit {
  char ascii;
  std::size_t length;  // bytes of UTF-8 it took
};

// A blank (U+0020, tab, line feed) or an ASCII control character that draws
// nothing. A carriage return is neither: it ends the number.
bool IsSkippedAscii(unsigned char byte) {
  return byte == ' ' || (byte < 0x20 && byte != '\r') || byte == 0x7F;
}

Unit NextUnit(std::string_view text, std::size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  if (byte < 0x80) return {IsSkippedAscii(byte) ? kSkip : static_cast<char>(byte), 1};
  const Utf8Character character = CharacterAt(text, at);
  const char32_t c = character.code_point;
  const std::size_t length = character.length;
  if (c >= U'０' && c <= U'９') return {static_cast<char>('0' + (c - U'０')), length};
  switch (c) {
    case U'＋':
      return {'+', length};
    case U'－':
      return {'-', length};
    case U'．':
      return {'.', length};
    case U'Ｅ':
      return {'E', length};
    case U'ｅ':
      return {'e', length};
    default:
      break;
  }
  // Every space separator (the no-break spaces too) and the line and
  // paragraph separators are blanks; what draws nothing is not there at all.
  if (IsSpaceSeparator(c) || IsLineSeparator(c) || DrawsNothing(c)) return {kSkip, length};
  return {kOther, length};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the number at the start of an ASCII text lies. The one place that
// knows the grammar:
//   [sign] digits [. digits] [(E|e) [sign] digits]
// with at least one digit before or after the point. An exponent mark with
// no digit after it is not part of the number. Both readings below use it,
// inlined, so that the plain one stays a single pass before from_chars.
struct Scan {
  std::size_t begin = 0;  // where from_chars starts: after a "+", which it refuses
  std::size_t end = 0;    // one past the complete number
  std::size_t stop = 0;   // the first byte that did not continue it
  bool digit_seen = false;
};

[[gnu::always_inline]] inline Scan ScanNumber(std::string_view text) {
  Scan scan;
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

// The decimal exponent of the leading digit of a nonzero number as ScanNumber
// found it, saturated far beyond any double's range: tells an overflow from
// an underflow when from_chars reports neither value.
[[gnu::noinline, gnu::cold]] std::int64_t LeadingDigitExponent(std::string_view number) {
  constexpr std::int64_t kFar = 1'000'000'000;
  const std::size_t mark = std::min(number.find_first_of("eE"), number.size());
  std::string_view mantissa = number.substr(0, mark);
  if (mantissa.front() == '-') mantissa.remove_prefix(1);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_not_of("0.");  // a nonzero digit
  const std::int64_t leading = first < point
                                   ? std::min(static_cast<std::int64_t>(point - first), kFar) - 1
                                   : -std::min(static_cast<std::int64_t>(first - point), kFar);
  std::int64_t exponent = 0;
  if (mark < number.size()) {
    std::string_view digits = number.substr(mark + 1);
    const bool negative = digits.front() == '-';
    if (digits.front() == '-' || digits.front() == '+') digits.remove_prefix(1);
    // Too many digits for an int64_t: far enough in any case.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc{})
      exponent = kFar;
    exponent = std::min(exponent, kFar);
    if (negative) exponent = -exponent;
  }
  return leading + exponent;
}

// The double nearest to the number that `scan` found in `text`; 0 when it
// found none.
[[gnu::always_inline]] inline double ValueOf(std::string_view text, const Scan& scan) {
  if (!scan.digit_seen) return 0.0;
  const std::string_view number(text.data() + scan.begin, scan.end - scan.begin);
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    value = LeadingDigitExponent(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    if (number.front() == '-') value = -value;
  }
  return value;
}

bool IsNumberCharacter(char c) {
  return IsDigit(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

// Drops the blanks and what draws nothing, and folds the full-width forms,
// as far as the text is made of characters a number may hold, then reads
// what remains. Kept out of line: nearly every typed number is plain ASCII
// and never comes here.
[[gnu::noinline]] double ReadFolded(std::string_view text) {
  std::string folded;
  for (std::size_t at = 0; at < text.size();) {
    const Unit unit = NextUnit(text, at);
    at += unit.length;
    if (unit.ascii == kSkip) continue;
    if (!IsNumberCharacter(unit.ascii)) break;
    folded += unit.ascii;
  }
  return ValueOf(folded, ScanNumber(folded));
}

// A blank or a character that draws nothing may be followed by more of the
// number, and a byte of a multi-byte character may be a full-width form of
// it, a blank or nothing drawn.
bool MayContinue(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x80 || IsSkippedAscii(byte);
}

}  // namespace

double ReadNumber(std::string_view text) {
  // Plain ASCII needs neither dropping nor folding: from_chars reads the
  // number where it stands, without a copy.
  const Scan scan = ScanNumber(text);
  if (scan.stop < text.size() && MayContinue(text[scan.stop])) return ReadFolded(text);
  return ValueOf(text, scan);
}

}  // namespace widmark
