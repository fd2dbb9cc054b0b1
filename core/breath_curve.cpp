/*
 * Turns one set of inputs into the sample points of a breath curve. The end is settled first, from
 * the latest time to 0 over the range ends, and a loop then runs Calculate and FavourableEndsOf at
 * whole minutes up to it. A failed search or run discards the whole plot.
 */
#include "breath_curve.h"

#include <algorithm>
#include <cmath>

#include "calculation.h"
#include "driving_time.h"
#include "factor_ranges.h"

namespace widmark {

std::optional<BreathPlot> MakeBreathPlot(const CalculationInputs& inputs) {
  const CalculationOutcome typed = Calculate(inputs);
  if (typed.Kind != OutcomeKind::Computed) return std::nullopt;

  std::int64_t end_minute = 1;
  for (const RangeEnd& end : RangeEnds()) {
    const MinuteSearch zero = FirstMinuteAtOrBelow(WithRangeEnd(inputs, end), 0);
    if (zero.kind != DrivingTimeKind::Found) return std::nullopt;
    end_minute = std::max(end_minute, zero.minute);
  }
  const double typed_minutes = TypedMinutes(inputs);
  // The upper bound keeps the cast in range, and a NaN fails the comparison. With an end of 169, a
  // typed 200.5 minutes moves it to 201.
  if (typed_minutes > static_cast<double>(end_minute) &&
      typed_minutes <= static_cast<double>(kLongestSearchedMinutes))
    end_minute = static_cast<std::int64_t>(std::ceil(typed_minutes));

  BreathPlot plot;
  plot.typed_hours = typed.Steps.elapsed_time;
  // An end of 500 gives a step of 739 / 240 = 3, so the minutes run 1, 4 and so on to 499, then
  // 500: the clamp in the loop makes its exit test come true.
  const std::int64_t step =
      std::max<std::int64_t>(1, (end_minute + kBreathPlotSamples - 1) / kBreathPlotSamples);
  for (std::int64_t minute = 1;; minute = std::min(end_minute, minute + step)) {
    const CalculationInputs at_minute = AtMinute(inputs, minute);
    const CalculationOutcome at = Calculate(at_minute);
    if (at.Kind != OutcomeKind::Computed) return std::nullopt;
    const FavourableEnds ends = FavourableEndsOf(at_minute);
    if (ends.failed) return std::nullopt;
    plot.samples.push_back({at.Steps.elapsed_time, at.Breath, ends.least_favourable.outcome.Breath,
                            ends.most_favourable.outcome.Breath});
    if (minute == end_minute) break;
  }
  plot.end_hours = plot.samples.back().hours;
  return plot;
}

}  // namespace widmark
