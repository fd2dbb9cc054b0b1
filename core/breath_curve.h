#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "calculation_inputs.h"

namespace widmark {

// The breath value over the time since drinking began, for the typed inputs
// and the pointwise largest and smallest over the ends of the ranges.
struct BreathSample {
  double hours = 0;             // T as Calculate forms it
  double typed = 0;             // mg/L
  double least_favourable = 0;  // the largest over the range ends
  double most_favourable = 0;   // the smallest over the range ends

  friend bool operator==(const BreathSample&, const BreathSample&) = default;
};

struct BreathPlot {
  double typed_hours = 0;             // the typed elapsed time T
  double end_hours = 0;               // where the samples end
  std::vector<BreathSample> samples;  // in rising hours, the last one at end_hours

  friend bool operator==(const BreathPlot&, const BreathPlot&) = default;
};

// About this many samples; a sample falls on whole minutes, so short times
// have fewer.
inline constexpr std::int64_t kBreathPlotSamples = 240;

// The samples from minute 1 (a time of 0 is refused) until the least
// favourable value is at or below 0 (FirstMinuteAtOrBelow at level 0, the
// latest over the range ends), or until the typed time if that is later and
// within kLongestSearchedMinutes. Every sample is a run of Calculate at whole
// minutes, the step between them ceil(end / kBreathPlotSamples) minutes, and
// the last falls on the end. Nothing when the typed inputs give no Computed
// result, or when some range end does not come down to 0 or faults.
std::optional<BreathPlot> MakeBreathPlot(const CalculationInputs& inputs);

}  // namespace widmark
