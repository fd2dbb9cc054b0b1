#include "factor_ranges.h"

#include <cstddef>

namespace widmark {

std::array<RangeEnd, 8> RangeEnds() {
  std::array<RangeEnd, 8> ends;
  std::size_t i = 0;
  for (double r : {kDistributionFactorLow, kDistributionFactorHigh})
    for (double k : {kEliminationRateLow, kEliminationRateHigh})
      for (double d : {kBreathDivisorLow, kBreathDivisorHigh}) ends[i++] = {r, k, d};
  return ends;
}

CalculationInputs WithRangeEnd(const CalculationInputs& inputs, const RangeEnd& end) {
  CalculationInputs with = inputs;
  with.DistributionFactor = end.DistributionFactor;
  with.EliminationRate = end.EliminationRate;
  with.BreathDivisor = end.BreathDivisor;
  return with;
}

FavourableEnds FavourableEndsOf(const CalculationInputs& inputs) {
  FavourableEnds ends;
  bool first = true;
  for (const RangeEnd& end : RangeEnds()) {
    const RangeEndOutcome at{end, Calculate(WithRangeEnd(inputs, end))};
    if (at.Outcome.Kind != OutcomeKind::Computed) return {at, {}, {}};
    if (first || at.Outcome.Breath > ends.Least.Outcome.Breath) ends.Least = at;
    if (first || at.Outcome.Breath < ends.Most.Outcome.Breath) ends.Most = at;
    first = false;
  }
  return ends;
}

}  // namespace widmark
