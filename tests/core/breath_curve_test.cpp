/*
 * Pins down the times MakeBreathPlot samples and the three breath values it gives at each one.
 * Texts go through ReadCalculationInputs into the plot, and the tests check its end, its step and
 * the order of its curves. The last test holds the inputs that give no plot.
 */
#include "core/breath_curve.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/calculation_inputs.h"
#include "same_double.h"
#include "support/input_boxes.h"

namespace widmark {
namespace {

using namespace testing;

TEST(BreathPlot, InitialTextsRunUntilTheLeastFavourableValueIsDown) {
  const std::optional<BreathPlot> plot = MakeBreathPlot(ReadCalculationInputs(InitialInputTexts()));
  ASSERT_TRUE(plot);
  EXPECT_SAME_DOUBLE(1.0, plot->typed_hours);
  // 465 minutes, every second one from minute 1: ceil(465 / 240) = 2.
  ASSERT_EQ(plot->samples.size(), 233u);
  // The least favourable C is 35.7615 / 42 = 0.8514642857, which 0.11 an hour uses up after 7.7406
  // hours, or 464.4 minutes; the next whole minute is 465.
  EXPECT_SAME_DOUBLE(7.75, plot->end_hours);

  const BreathSample& first = plot->samples.front();
  EXPECT_SAME_DOUBLE(0.0166666667, first.hours);
  EXPECT_SAME_DOUBLE(0.2644992559635, first.typed);
  EXPECT_SAME_DOUBLE(0.4471741854542105, first.least_favourable);  // 0.6, 0.11, 1900
  EXPECT_SAME_DOUBLE(0.22999935301173913, first.most_favourable);  // 0.96, 0.19, 2300

  const BreathSample& last = plot->samples.back();
  EXPECT_SAME_DOUBLE(7.75, last.hours);
  EXPECT_SAME_DOUBLE(-0.47016741069999995, last.typed);
  // Below 0 the larger divisor gives the larger value.
  EXPECT_SAME_DOUBLE(-0.00045031056521741117, last.least_favourable);  // 0.6, 0.11, 2300
  EXPECT_SAME_DOUBLE(-0.49491306389473677, last.most_favourable);      // 0.96, 0.19, 1900

  for (std::size_t i = 1; i < plot->samples.size(); ++i) {
    const BreathSample& s = plot->samples[i];
    EXPECT_LT(plot->samples[i - 1].hours, s.hours);
    EXPECT_LE(s.most_favourable, s.typed);
    EXPECT_LE(s.typed, s.least_favourable);
  }
  // The sample before the last, at 463 minutes, is still above 0, so the plot runs no further than
  // it must.
  EXPECT_GT(plot->samples[plot->samples.size() - 2].least_favourable, 0);
}

TEST(BreathPlot, ReachesATypedTimeLaterThanTheEnd) {
  const std::optional<BreathPlot> plot =
      MakeBreathPlot(ReadCalculationInputs(Typed({{ElapsedHours, "10"}})));
  ASSERT_TRUE(plot);
  EXPECT_SAME_DOUBLE(10.0, plot->typed_hours);
  EXPECT_SAME_DOUBLE(10.0, plot->end_hours);
  // 600 minutes at a step of 3: 1, 4, ... 598, then 600.
  EXPECT_EQ(plot->samples.size(), 201u);
}

TEST(BreathPlot, NothingWithoutAComputedValueOrAnEnd) {
  EXPECT_FALSE(
      MakeBreathPlot(ReadCalculationInputs(Typed({{SakeVolume, "0"}, {BeerVolume, "0"}}))));
  EXPECT_FALSE(MakeBreathPlot(ReadCalculationInputs(Typed({{DistributionFactor, "0"}}))));
  // This one does compute, to about 8.9e296, but elimination cannot bring such a value down in a
  // time a plot could show.
  EXPECT_FALSE(MakeBreathPlot(ReadCalculationInputs(Typed({{SakeVolume, "1e300"}}))));
}

}  // namespace
}  // namespace widmark
