#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "core/number_reading.h"

namespace widmark {
namespace {

TEST(NumberTextOfIntegers, PlainDigitsWithAMinusWhenNegative) {
  EXPECT_EQ(NumberText(0), "0");
  EXPECT_EQ(NumberText(15), "15");
  EXPECT_EQ(NumberText(-7), "-7");
  EXPECT_EQ(NumberText(static_cast<short>(-32768)), "-32768");
  EXPECT_EQ(NumberText(std::numeric_limits<std::uint32_t>::max()), "4294967295");
  EXPECT_EQ(NumberText(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
  EXPECT_EQ(NumberText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(NumberTextOfIntegers, UnsignedValuesAboveTheSignedRangeStayPositive) {
  EXPECT_EQ(NumberText(std::uint64_t{9223372036854775808u}), "9223372036854775808");
  EXPECT_EQ(NumberText(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(NumberText(std::numeric_limits<unsigned long long>::max()), "18446744073709551615");
  EXPECT_EQ(NumberText(std::size_t{0}), "0");
}

struct TextCase {
  double value;
  std::string_view text;
};

const std::vector<TextCase>& DoubleCases() {
  static const std::vector<TextCase> cases = {
      // Plain form.
      {0.0, "0"},
      {-0.0, "0"},
      {12.0, "12"},
      {100.0, "100"},
      {0.7947, "0.7947"},
      {0.78, "0.78"},
      {0.15, "0.15"},
      {-0.5, "-0.5"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {0.1 + 0.2, "0.3"},
      {0.1710825893, "0.1710825893"},
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {-0.00012345, "-0.00012345"},
      {1e14, "100000000000000"},
      {123456789012345.0, "123456789012345"},
      {123456789012345.6, "123456789012346"},
      {999999999999999.0, "999999999999999"},
      {0.1234567890123456, "0.123456789012346"},
      // Rounding to 15 digits that carries into a new leading digit.
      {99999.99999999999, "100000"},
      {1.0 - 0x1p-53, "1"},
      {0.00009999999999999999, "0.0001"},  // from the exponent form into the plain one
      {999999999999999.9, "1E+15"},        // from the plain form into the exponent one
      {-999999999999999.9, "-1E+15"},
      // Exponent form, from a decimal exponent of 15 up and of -5 down.
      {1e15, "1E+15"},
      {1.5e16, "1.5E+16"},
      {-1.5e16, "-1.5E+16"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {1e100, "1E+100"},
      {1e300, "1E+300"},
      {DBL_MAX, "1.79769313486232E+308"},
      {1e-5, "1E-05"},
      {1.234e-5, "1.234E-05"},
      {-1e-5, "-1E-05"},
      {1e-300, "1E-300"},
      {DBL_MIN, "2.2250738585072E-308"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
      // Values no calculation shows.
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
  };
  return cases;
}

TEST(NumberTextOfDoubles, AtMostFifteenSignificantDigitsInPlainOrExponentForm) {
  for (const TextCase& c : DoubleCases()) {
    SCOPED_TRACE(::testing::Message() << "value " << std::hexfloat << c.value);
    EXPECT_EQ(NumberText(c.value), c.text);
  }
}

// A text must not depend on what was written before it, such as the longest
// exponent form, whose digits would be left behind in any shared or reused
// buffer.
TEST(NumberTextOfDoubles, TheTextDoesNotDependOnEarlierTexts) {
  for (const TextCase& c : DoubleCases()) {
    SCOPED_TRACE(::testing::Message() << "value " << std::hexfloat << c.value);
    EXPECT_EQ(NumberText(-1.23456789012345e-300), "-1.23456789012345E-300");
    EXPECT_EQ(NumberText(c.value), c.text);
  }
}

TEST(NumberTextOfDoubles, WritesWhatReadNumberRead) {
  for (const std::string_view text : {"0.96", "0", "0.7947", "2000", "-5", "1.5E+16", "1E-05"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(NumberText(ReadNumber(text)), text);
  }
}

}  // namespace
}  // namespace widmark
