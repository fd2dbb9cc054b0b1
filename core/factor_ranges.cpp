/*
 * Runs the calculation at every combination of the low and high ends of three factors. RangeEnds
 * lists the combinations, WithRangeEnd puts one into the inputs, and FavourableEndsOf compares the
 * results.
 */
#include "factor_ranges.h"

#include <cstddef>

namespace widmark {

std::array<RangeEnd, 8> RangeEnds() {
  std::array<RangeEnd, 8> ends;
  // The divisor changes fastest and the distribution factor slowest. LeastFavourableDrivingTimeTo
  // settles ties by this order.
  std::size_t i = 0;
  for (double r : {kDistributionFactorLow, kDistributionFactorHigh})
    for (double k : {kEliminationRateLow, kEliminationRateHigh})
      for (double d : {kBreathDivisorLow, kBreathDivisorHigh}) ends[i++] = {r, k, d};
  return ends;
}

CalculationInputs WithRangeEnd(const CalculationInputs& inputs, const RangeEnd& end) {
  CalculationInputs with = inputs;
  with.DistributionFactor = end.distribution_factor;
  with.EliminationRate = end.elimination_rate;
  with.BreathDivisor = end.breath_divisor;
  return with;
}

FavourableEnds FavourableEndsOf(const CalculationInputs& inputs) {
  FavourableEnds ends;
  bool first = true;
  for (const RangeEnd& end : RangeEnds()) {
    const RangeEndOutcome at{end, Calculate(WithRangeEnd(inputs, end))};
    if (at.outcome.Kind != OutcomeKind::Computed) return {at, {}, {}};
    // The first result is taken unconditionally: Breath may be negative, and would lose to the
    // initial 0.
    if (first || at.outcome.Breath > ends.least_favourable.outcome.Breath)
      ends.least_favourable = at;
    if (first || at.outcome.Breath < ends.most_favourable.outcome.Breath) ends.most_favourable = at;
    first = false;
  }
  return ends;
}

}  // namespace widmark
