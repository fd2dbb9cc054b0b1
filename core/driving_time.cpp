/*
 * Finds when the breath value comes down to a level by running Calculate at whole minutes rather
 * than solving for the time. FirstMinuteAtOrBelow searches the minutes since drinking began,
 * DrivingTimeTo sets its answer against the typed time, and LeastFavourableDrivingTimeTo repeats
 * that over the range ends and keeps the latest. Nothing is stored between calls.
 */
#include "driving_time.h"

#include <cmath>
#include <optional>

#include "calculation.h"

namespace widmark {
namespace {

// The breath value at a minute, or nothing when Calculate gives no value there.
std::optional<double> BreathAt(const CalculationInputs& inputs, std::int64_t minute) {
  const CalculationOutcome outcome = Calculate(AtMinute(inputs, minute));
  if (outcome.Kind != OutcomeKind::Computed) return std::nullopt;
  return outcome.Breath;
}

// Breath changes by -1000 * rate / divisor per hour, so it falls only when both have the same
// sign. A 0 or NaN in either gives false.
bool Falls(const CalculationInputs& in) {
  return (in.EliminationRate > 0 && in.BreathDivisor > 0) ||
         (in.EliminationRate < 0 && in.BreathDivisor < 0);
}

}  // namespace

double TypedMinutes(const CalculationInputs& inputs) {
  return inputs.ElapsedHours * kMinutesPerHour + inputs.ElapsedMinutes;
}

CalculationInputs AtMinute(const CalculationInputs& inputs, std::int64_t minutes) {
  CalculationInputs at = inputs;
  at.ElapsedHours = static_cast<double>(minutes / kMinutesPerHour);
  at.ElapsedMinutes = static_cast<double>(minutes % kMinutesPerHour);
  return at;
}

MinuteSearch FirstMinuteAtOrBelow(const CalculationInputs& inputs, double level) {
  if (!Falls(inputs)) return {DrivingTimeKind::NeverFalls, 0};
  // Both ends of the range are run before the halving, which needs one minute known to be above
  // the level and one known to be at or below it.
  const std::optional<double> first = BreathAt(inputs, 1);
  if (!first) return {DrivingTimeKind::Unavailable, 0};
  if (*first <= level) return {DrivingTimeKind::Found, 1};
  const std::optional<double> last = BreathAt(inputs, kLongestSearchedMinutes);
  if (!last) return {DrivingTimeKind::Unavailable, 0};
  if (*last > level) return {DrivingTimeKind::OutOfReach, 0};

  // Above the level at `above`, at or below it at `below`.
  std::int64_t above = 1, below = kLongestSearchedMinutes;
  // Each pass moves one bound to a minute that was run, so both stay confirmed. The 52560000
  // minutes take at most 26 passes, and the loop stops with the bounds one minute apart.
  while (below - above > 1) {
    const std::int64_t middle = above + (below - above) / 2;
    const std::optional<double> breath = BreathAt(inputs, middle);
    if (!breath) return {DrivingTimeKind::Unavailable, 0};
    (*breath <= level ? below : above) = middle;
  }
  return {DrivingTimeKind::Found, below};
}

DrivingTime DrivingTimeTo(const CalculationInputs& inputs, double level) {
  const CalculationOutcome typed = Calculate(inputs);
  if (typed.Kind != OutcomeKind::Computed) return {DrivingTimeKind::Unavailable, 0, 0};
  if (typed.Breath <= level) return {DrivingTimeKind::AlreadyBelow, 0, 0};

  // The search replaces the typed time, so its minute does not depend on it; only the wait does.
  const MinuteSearch search = FirstMinuteAtOrBelow(inputs, level);
  if (search.kind != DrivingTimeKind::Found) return {search.kind, 0, 0};
  const double wait = std::ceil(static_cast<double>(search.minute) - TypedMinutes(inputs));
  // A time typed long before drinking began waits beyond what is searched.
  if (wait > static_cast<double>(kLongestSearchedMinutes))
    return {DrivingTimeKind::OutOfReach, 0, 0};
  // A typed time within a rounding error of the answer still waits a minute
  // (and the comparison also turns away an infinite or NaN difference).
  return {DrivingTimeKind::Found, search.minute, wait >= 1 ? static_cast<std::int64_t>(wait) : 1};
}

RangeDrivingTime LeastFavourableDrivingTimeTo(const CalculationInputs& inputs, double level) {
  std::optional<RangeDrivingTime> latest;
  bool never = false, out_of_reach = false;
  for (const RangeEnd& end : RangeEnds()) {
    const DrivingTime time = DrivingTimeTo(WithRangeEnd(inputs, end), level);
    switch (time.kind) {
      case DrivingTimeKind::Unavailable:
        // Returns at once, whatever the earlier ends gave. The other kinds are only noted, because
        // a later end may still be Unavailable.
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
        // The strict comparison keeps the first of equal times. The typed time is the same for
        // every end, so the latest since_start also has the longest wait.
        if (!latest || time.since_start > latest->time.since_start) latest = {time, end};
        break;
    }
  }
  // Tested before latest, so one end that never falls outweighs any times found at the others.
  if (never) return {{DrivingTimeKind::NeverFalls, 0, 0}, {}};
  if (out_of_reach) return {{DrivingTimeKind::OutOfReach, 0, 0}, {}};
  if (!latest) return {{DrivingTimeKind::AlreadyBelow, 0, 0}, {}};
  return *latest;
}

}  // namespace widmark
