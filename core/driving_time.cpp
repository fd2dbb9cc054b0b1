#include "driving_time.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calculation.h"
#include "worksheet.h"

namespace widmark {
namespace {

constexpr std::int64_t kMinutesPerHour = 60;

// The breath value at a minute, or nothing when Calculate gives no value there.
std::optional<double> BreathAt(const CalculationInputs& inputs, std::int64_t minute) {
  const CalculationOutcome outcome = Calculate(AtMinute(inputs, minute));
  if (outcome.Kind != OutcomeKind::Computed) return std::nullopt;
  return outcome.Breath;
}

bool Falls(const CalculationInputs& in) {
  return (in.EliminationRate > 0 && in.BreathDivisor > 0) ||
         (in.EliminationRate < 0 && in.BreathDivisor < 0);
}

}  // namespace

CalculationInputs AtMinute(const CalculationInputs& inputs, std::int64_t minutes) {
  CalculationInputs at = inputs;
  at.ElapsedHours = static_cast<double>(minutes / kMinutesPerHour);
  at.ElapsedMinutes = static_cast<double>(minutes % kMinutesPerHour);
  return at;
}

MinuteSearch FirstMinuteAtOrBelow(const CalculationInputs& inputs, double level) {
  if (!Falls(inputs)) return {MinuteSearchKind::NeverFalls, 0};
  const std::optional<double> first = BreathAt(inputs, 1);
  if (!first) return {MinuteSearchKind::Unavailable, 0};
  if (*first <= level) return {MinuteSearchKind::Found, 1};
  const std::optional<double> last = BreathAt(inputs, LongestSearchedMinutes);
  if (!last) return {MinuteSearchKind::Unavailable, 0};
  if (*last > level) return {MinuteSearchKind::OutOfReach, 0};

  // Above the level at `above`, at or below it at `below`.
  std::int64_t above = 1, below = LongestSearchedMinutes;
  while (below - above > 1) {
    const std::int64_t middle = above + (below - above) / 2;
    const std::optional<double> breath = BreathAt(inputs, middle);
    if (!breath) return {MinuteSearchKind::Unavailable, 0};
    (*breath <= level ? below : above) = middle;
  }
  return {MinuteSearchKind::Found, below};
}

DrivingTime DrivingTimeTo(const CalculationInputs& inputs, double level) {
  const CalculationOutcome typed = Calculate(inputs);
  if (typed.Kind != OutcomeKind::Computed) return {DrivingTimeKind::Unavailable, 0, 0};
  if (typed.Breath <= level) return {DrivingTimeKind::AlreadyBelow, 0, 0};

  const MinuteSearch search = FirstMinuteAtOrBelow(inputs, level);
  switch (search.Kind) {
    case MinuteSearchKind::NeverFalls:
      return {DrivingTimeKind::NeverFalls, 0, 0};
    case MinuteSearchKind::OutOfReach:
      return {DrivingTimeKind::OutOfReach, 0, 0};
    case MinuteSearchKind::Unavailable:
      return {DrivingTimeKind::Unavailable, 0, 0};
    case MinuteSearchKind::Found:
      break;
  }
  const double typed_minutes =
      inputs.ElapsedHours * static_cast<double>(kMinutesPerHour) + inputs.ElapsedMinutes;
  const double wait = std::ceil(static_cast<double>(search.Minute) - typed_minutes);
  // A time typed long before drinking began waits beyond what is searched.
  if (wait > static_cast<double>(LongestSearchedMinutes))
    return {DrivingTimeKind::OutOfReach, 0, 0};
  // A typed time within a rounding error of the answer still waits a minute
  // (and the comparison also turns away an infinite or NaN difference).
  return {DrivingTimeKind::Found, search.Minute, wait >= 1 ? static_cast<std::int64_t>(wait) : 1};
}

std::array<RangeEnd, 8> RangeEnds() {
  std::array<RangeEnd, 8> ends;
  std::size_t i = 0;
  for (double r : {DistributionFactorLow, DistributionFactorHigh})
    for (double k : {EliminationRateLow, EliminationRateHigh})
      for (double d : {BreathDivisorLow, BreathDivisorHigh}) ends[i++] = {r, k, d};
  return ends;
}

CalculationInputs WithRangeEnd(const CalculationInputs& inputs, const RangeEnd& end) {
  CalculationInputs with = inputs;
  with.DistributionFactor = end.DistributionFactor;
  with.EliminationRate = end.EliminationRate;
  with.BreathDivisor = end.BreathDivisor;
  return with;
}

RangeDrivingTime LeastFavourableDrivingTimeTo(const CalculationInputs& inputs, double level) {
  std::optional<RangeDrivingTime> latest;
  bool never = false, out_of_reach = false;
  for (const RangeEnd& end : RangeEnds()) {
    const DrivingTime time = DrivingTimeTo(WithRangeEnd(inputs, end), level);
    switch (time.Kind) {
      case DrivingTimeKind::Unavailable:
        return {time, {}};
      case DrivingTimeKind::NeverFalls:
        never = true;
        break;
      case DrivingTimeKind::OutOfReach:
        out_of_reach = true;
        break;
      case DrivingTimeKind::AlreadyBelow:
        break;
      case DrivingTimeKind::Found:
        if (!latest || time.SinceStart > latest->Time.SinceStart) latest = {time, end};
        break;
    }
  }
  if (never) return {{DrivingTimeKind::NeverFalls, 0, 0}, {}};
  if (out_of_reach) return {{DrivingTimeKind::OutOfReach, 0, 0}, {}};
  if (!latest) return {{DrivingTimeKind::AlreadyBelow, 0, 0}, {}};
  return *latest;
}

std::optional<BreathPlot> MakeBreathPlot(const CalculationInputs& inputs) {
  const CalculationOutcome typed = Calculate(inputs);
  if (typed.Kind != OutcomeKind::Computed) return std::nullopt;
  const std::array<RangeEnd, 8> ends = RangeEnds();

  std::int64_t end_minute = 1;
  for (const RangeEnd& end : ends) {
    const MinuteSearch zero = FirstMinuteAtOrBelow(WithRangeEnd(inputs, end), 0);
    if (zero.Kind != MinuteSearchKind::Found) return std::nullopt;
    end_minute = std::max(end_minute, zero.Minute);
  }
  const double typed_minutes =
      inputs.ElapsedHours * static_cast<double>(kMinutesPerHour) + inputs.ElapsedMinutes;
  if (typed_minutes > static_cast<double>(end_minute) &&
      typed_minutes <= static_cast<double>(LongestSearchedMinutes))
    end_minute = static_cast<std::int64_t>(std::ceil(typed_minutes));

  BreathPlot plot;
  plot.TypedHours = typed.Steps.ElapsedTime;
  const std::int64_t step =
      std::max<std::int64_t>(1, (end_minute + BreathPlotSamples - 1) / BreathPlotSamples);
  for (std::int64_t minute = 1;; minute = std::min(end_minute, minute + step)) {
    const CalculationOutcome at = Calculate(AtMinute(inputs, minute));
    if (at.Kind != OutcomeKind::Computed) return std::nullopt;
    BreathSample sample{at.Steps.ElapsedTime, at.Breath, 0, 0};
    for (std::size_t i = 0; i < ends.size(); ++i) {
      const std::optional<double> breath = BreathAt(WithRangeEnd(inputs, ends[i]), minute);
      if (!breath) return std::nullopt;
      sample.Least = i == 0 ? *breath : std::max(sample.Least, *breath);
      sample.Most = i == 0 ? *breath : std::min(sample.Most, *breath);
    }
    plot.Samples.push_back(sample);
    if (minute == end_minute) break;
  }
  plot.EndHours = plot.Samples.back().Hours;
  return plot;
}

}  // namespace widmark
