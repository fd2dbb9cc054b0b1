/*
 * Checks RoundHalfEven, which rounds a double to an integral double and sends exact halves to the
 * even neighbour. The tables hold pairs of input and result and go through ExpectRounds, which
 * compares bit for bit, so a lost minus sign on zero counts as a failure. NaN is tested apart from
 * them.
 */
#include "core/rounding.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "same_double.h"

namespace widmark {
namespace {

struct RoundCase {
  double value;
  double expected;
};

void ExpectRounds(const std::vector<RoundCase>& cases) {
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "value " << ::widmark::testing::DoubleWithBits(c.value));
    EXPECT_SAME_DOUBLE(c.expected, RoundHalfEven(c.value));
  }
}

TEST(RoundHalfEven, AnExactHalfGoesToTheEvenNeighbour) {
  ExpectRounds({
      {0.5, 0.0},
      {1.5, 2.0},
      {2.5, 2.0},
      {3.5, 4.0},
      {-0.5, -0.0},
      {-1.5, -2.0},
      {-2.5, -2.0},
      {-3.5, -4.0},
      {5321651785.5, 5321651786.0},
      {5321651786.5, 5321651786.0},
  });
}

// 5321651785.714286 is 35.7615 / 67.2 scaled by ten to the tenth; rounded and scaled back it gives
// 0.5321651786, the ten-decimal C of the initial texts.
TEST(RoundHalfEven, AnythingElseGoesToTheNearerNeighbourKeepingTheSign) {
  ExpectRounds({
      {0.0, 0.0},
      {-0.0, -0.0},
      {2.4, 2.0},
      {2.6, 3.0},
      {-2.6, -3.0},
      {-0.4, -0.0},
      {0.4, 0.0},
      // The largest double below one half: adding 0.5 and cutting would give 1.
      {0.49999999999999994, 0.0},
      {-0.49999999999999994, -0.0},
      {std::numeric_limits<double>::denorm_min(), 0.0},
      {-std::numeric_limits<double>::denorm_min(), -0.0},
      {5321651785.714286, 5321651786.0},
      {3333333333.3333335, 3333333333.0},
  });
}

// At 2^52 neighbouring doubles are 1 apart, so no fraction is left to round, and adding or
// subtracting 0.5 there could only change a value that is already right.
TEST(RoundHalfEven, FromTwoToTheFiftySecondEveryDoubleIsIntegralAlready) {
  const double big = 0x1p52;
  ExpectRounds({
      // Below 2^52 the halves still exist.
      {big - 0.5, big},        // 4503599627370495.5: the even neighbour is above
      {big - 1.5, big - 2.0},  // 4503599627370494.5: the even neighbour is below
      {-(big - 0.5), -big},
      {big, big},
      {big + 1.0, big + 1.0},
      {-(big + 1.0), -(big + 1.0)},
      {0x1p53 + 2.0, 0x1p53 + 2.0},
      {0x1p60, 0x1p60},
      {1e300, 1e300},
      {DBL_MAX, DBL_MAX},
      {-DBL_MAX, -DBL_MAX},
      {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()},
      {-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()},
  });
  // NaN has many bit patterns, so this asks only for some NaN, where the table would demand one
  // exact pattern.
  EXPECT_TRUE(std::isnan(RoundHalfEven(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace widmark
