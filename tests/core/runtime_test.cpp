// What the core takes from the compiler and the C++ runtime, checked where
// the program runs: IEEE doubles computed in double precision with rounding
// to nearest and subnormals kept, from_chars and to_chars exact, and texts in
// UTF-8. A Windows build runs these too, where the runtime is another one.

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "same_double.h"

namespace widmark {
namespace {

double FromBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }

TEST(FloatingPoint, DoublesAreIeeeAndEvaluatedInDoublePrecision) {
  EXPECT_TRUE(std::numeric_limits<double>::is_iec559);
  EXPECT_EQ(FLT_EVAL_METHOD, 0);  // no wider intermediates, as on the x87
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);

  // volatile keeps the compiler from working these out itself.
  volatile double tenth = 0.1, fifth = 0.2, largest = 1e308, smallest_normal = DBL_MIN;
  EXPECT_SAME_DOUBLE(FromBits(0x3FD3333333333334), tenth + fifth);
  // In extended precision the product would not overflow and the quotient
  // would come back as 1e308.
  EXPECT_SAME_DOUBLE(std::numeric_limits<double>::infinity(), largest * 10.0 / 10.0);
  // Subnormals are kept, not flushed to zero.
  EXPECT_SAME_DOUBLE(0x1p-1023, smallest_normal / 2.0);
}

struct ReadCase {
  std::string_view text;
  std::uint64_t bits;
};

TEST(FromChars, ReadsDoublesCorrectlyRounded) {
  const std::vector<ReadCase> cases = {
      {"0.1", 0x3FB999999999999A},
      {"0.30000000000000004", 0x3FD3333333333334},
      {"9007199254740993", 0x4340000000000000},  // halfway: to the even neighbour
      {"2.2250738585072011e-308", 0x000FFFFFFFFFFFFF},
      {"4.9e-324", 0x0000000000000001},
      {"1.7976931348623157e308", 0x7FEFFFFFFFFFFFFF},
      {"0.96", 0x3FEEB851EB851EB8},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    double value = -1.0;
    const auto [end, error] = std::from_chars(c.text.data(), c.text.data() + c.text.size(), value);
    EXPECT_EQ(error, std::errc{});
    EXPECT_EQ(end, c.text.data() + c.text.size());
    EXPECT_SAME_DOUBLE(FromBits(c.bits), value);
  }
}

TEST(FromChars, ReportsOutOfRange) {
  for (std::string_view text : {"1e309", "1e-400"}) {
    SCOPED_TRACE(std::string(text));
    double value = 0.0;
    EXPECT_EQ(std::from_chars(text.data(), text.data() + text.size(), value).ec,
              std::errc::result_out_of_range);
  }
}

struct WriteCase {
  double value;
  std::string_view shortest;
  std::string_view scientific14;
};

TEST(ToChars, WritesTheShortestTextAndExactDigits) {
  const std::vector<WriteCase> cases = {
      {0.1, "0.1", "1.00000000000000e-01"},
      {1e23, "1e+23", "1.00000000000000e+23"},
      {FromBits(1), "5e-324", "4.94065645841247e-324"},
      {FromBits(0x3FD3333333333334), "0.30000000000000004", "3.00000000000000e-01"},
      {1.0 / 3.0, "0.3333333333333333", "3.33333333333333e-01"},
      {0.125, "0.125", "1.25000000000000e-01"},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.shortest);
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, c.value);
    EXPECT_EQ(std::string_view(buffer, result.ptr), c.shortest);
    result =
        std::to_chars(buffer, buffer + sizeof buffer, c.value, std::chars_format::scientific, 14);
    EXPECT_EQ(std::string_view(buffer, result.ptr), c.scientific14);
  }
}

TEST(Texts, LiteralsAreUtf8) {
  EXPECT_EQ(std::string_view("度"), "\xE5\xBA\xA6");
  EXPECT_EQ(std::string_view("　"), "\xE3\x80\x80");                  // U+3000
  EXPECT_EQ(std::string_view("ＭＳ Ｐゴシック").size(), 7 * 3 + 1u);  // U+0020 in the middle
}

}  // namespace
}  // namespace widmark
