#pragma once

#include <array>
#include <optional>

#include "calculation.h"
#include "calculation_inputs.h"

namespace widmark {

// The ranges named in the explanation of the default values. Their ends give
// the breath value least and most favourable to the person examined.
inline constexpr double kDistributionFactorLow = 0.6;
inline constexpr double kDistributionFactorHigh = 0.96;
inline constexpr double kEliminationRateLow = 0.11;
inline constexpr double kEliminationRateHigh = 0.19;
inline constexpr double kBreathDivisorLow = 1900;
inline constexpr double kBreathDivisorHigh = 2300;

// One combination of the ends of the three ranges.
struct RangeEnd {
  double distribution_factor = 0;
  double elimination_rate = 0;
  double breath_divisor = 0;

  friend bool operator==(const RangeEnd&, const RangeEnd&) = default;
};

// The eight combinations, the distribution factor changing slowest:
// (0.6, 0.11, 1900), (0.6, 0.11, 2300), (0.6, 0.19, 1900), ... (0.96, 0.19, 2300).
std::array<RangeEnd, 8> RangeEnds();

// `inputs` with the three factors of `end` in place of the typed ones.
CalculationInputs WithRangeEnd(const CalculationInputs& inputs, const RangeEnd& end);

// What Calculate gives at one combination of ends.
struct RangeEndOutcome {
  RangeEnd end;
  CalculationOutcome outcome;
};

struct FavourableEnds {
  // The first combination, in the order of RangeEnds(), at which Calculate
  // gave no Computed result; the other two are then left empty.
  std::optional<RangeEndOutcome> failed;
  RangeEndOutcome least_favourable;  // to the person examined: the largest breath value
  RangeEndOutcome most_favourable;   // the smallest breath value
};

// The breath value is monotonic in each of the three factors, so its largest
// and smallest over the ranges lie among the eight combinations of ends;
// which combination gives which depends on the signs of the other inputs.
// Of equal values the first combination is kept.
//   initial texts -> least favourable at (0.6, 0.11, 1900) Guilty,
//                    most favourable at (0.96, 0.19, 2300) NotApplicable
//   sake 8e300 CC -> failed at (0.6, 0.11, 1900), Overflow (fine at r 0.96)
FavourableEnds FavourableEndsOf(const CalculationInputs& inputs);

}  // namespace widmark
