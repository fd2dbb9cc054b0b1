#include "core/factor_ranges.h"

#include <gtest/gtest.h>

#include "core/calculation_inputs.h"
#include "same_double.h"
#include "support/input_boxes.h"

namespace widmark {
namespace {

using namespace testing;

TEST(RangeEnds, AreTheEightCombinationsInOrder) {
  const std::array<RangeEnd, 8> expected = {{{0.6, 0.11, 1900},
                                             {0.6, 0.11, 2300},
                                             {0.6, 0.19, 1900},
                                             {0.6, 0.19, 2300},
                                             {0.96, 0.11, 1900},
                                             {0.96, 0.11, 2300},
                                             {0.96, 0.19, 1900},
                                             {0.96, 0.19, 2300}}};
  EXPECT_EQ(RangeEnds(), expected);
}

TEST(RangeEnds, ReplaceOnlyTheThreeFactors) {
  const CalculationInputs typed = ReadCalculationInputs(InitialInputTexts());
  CalculationInputs expected = typed;
  expected.DistributionFactor = 0.6;
  expected.EliminationRate = 0.19;
  expected.BreathDivisor = 2300;
  EXPECT_EQ(WithRangeEnd(typed, {0.6, 0.19, 2300}), expected);
}

// The figures come from the same Python model as the driving times: at 1 hour
// C = 35.7615 / (r x 70) rounded to ten decimals.
TEST(FavourableEnds, AreTheLargestAndSmallestBreathValues) {
  const FavourableEnds ends = FavourableEndsOf(ReadCalculationInputs(InitialInputTexts()));
  ASSERT_FALSE(ends.failed);
  EXPECT_EQ(ends.least_favourable.end, (RangeEnd{0.6, 0.11, 1900}));
  EXPECT_SAME_DOUBLE(0.39024436089473685, ends.least_favourable.outcome.Breath);
  EXPECT_EQ(ends.most_favourable.end, (RangeEnd{0.96, 0.19, 2300}));
  EXPECT_SAME_DOUBLE(0.14876746895652174, ends.most_favourable.outcome.Breath);
}

TEST(FavourableEnds, BelowZeroTheLargerDivisorIsLeastFavourable) {
  // Sake and beer strengths 0: C = 0, so the value is -1000 k / d.
  const FavourableEnds ends =
      FavourableEndsOf(ReadCalculationInputs(Typed({{SakeStrength, "0"}, {BeerStrength, "0"}})));
  ASSERT_FALSE(ends.failed);
  EXPECT_EQ(ends.least_favourable.end, (RangeEnd{0.6, 0.11, 2300}));
  EXPECT_SAME_DOUBLE(-0.04782608695652174, ends.least_favourable.outcome.Breath);
  EXPECT_EQ(ends.most_favourable.end, (RangeEnd{0.6, 0.19, 1900}));
  EXPECT_SAME_DOUBLE(-0.1, ends.most_favourable.outcome.Breath);
}

// 8e300 CC of sake give C near 1.4e298 with r 0.96, but 2.3e298 with r 0.6,
// which the ten-decimal scaling takes beyond the largest double.
TEST(FavourableEnds, StopAtTheFirstEndThatGivesNoValue) {
  const FavourableEnds ends =
      FavourableEndsOf(ReadCalculationInputs(Typed({{SakeVolume, "8e300"}})));
  ASSERT_TRUE(ends.failed);
  EXPECT_EQ(ends.failed->end, (RangeEnd{0.6, 0.11, 1900}));
  EXPECT_EQ(ends.failed->outcome.Kind, OutcomeKind::Fault);
  EXPECT_EQ(ends.failed->outcome.Fault, ArithmeticFault::Overflow);
}

}  // namespace
}  // namespace widmark
