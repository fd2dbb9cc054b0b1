#pragma once

#include <cstdint>

#include "calculation_inputs.h"
#include "factor_ranges.h"

namespace widmark {

// The longest time since drinking began that the search looks at, in years
// and in minutes. A breath value that is still above a level then is reported
// as out of reach rather than searched for further.
inline constexpr std::int64_t kLongestSearchedYears = 100;
inline constexpr std::int64_t kLongestSearchedMinutes =
    std::int64_t{kMinutesPerHour} * 24 * 365 * kLongestSearchedYears;

// The typed elapsed time in minutes, ElapsedHours x 60 + ElapsedMinutes, taken
// as typed: fractions and negative values are kept. 1 h 3.5 min -> 63.5.
double TypedMinutes(const CalculationInputs& inputs);

// The inputs with the elapsed time replaced by `minutes` since drinking
// began, split as Calculate takes them: hours = minutes / 60 (whole),
// minutes = minutes % 60. 205 -> ElapsedHours 3, ElapsedMinutes 25.
CalculationInputs AtMinute(const CalculationInputs& inputs, std::int64_t minutes);

// What a search for the time at which the breath value is down to a level
// found. FirstMinuteAtOrBelow, which starts from minute 1, never gives
// AlreadyBelow: only DrivingTimeTo looks from the typed time.
enum class DrivingTimeKind {
  Found,         // the answer is there
  AlreadyBelow,  // at the typed time the value is already at or below the level
  NeverFalls,    // the value does not fall with time (下がりません)
  OutOfReach,    // still above the level after kLongestSearchedMinutes
  Unavailable,   // Calculate refused or faulted at some minute it was run at
};

struct MinuteSearch {
  DrivingTimeKind kind = DrivingTimeKind::Unavailable;
  std::int64_t minute = 0;  // when Found: 1 or more

  friend bool operator==(const MinuteSearch&, const MinuteSearch&) = default;
};

// The first whole minute M since drinking began, from 1 on, at which
// Calculate(AtMinute(inputs, M)) gives a Breath of at most `level`.
//
// Found means exactly that: at M the result is Computed and <= level, and at
// M - 1 (when M > 1) it is Computed and above it. Minute 0 cannot be run (a
// time of 0 is refused), so an answer of 1 is not confirmed a minute earlier.
// The breath value falls with time only when the elimination rate and the
// divisor are both positive or both negative; otherwise NeverFalls, without
// running anything. Computed breath values are monotonic in M, since every
// step of Calculate rounds monotonically, so the search halves the range.
//   initial texts, level 0.15 -> Found 74  (73 gives 0.150499..., 74 0.148915...)
//   initial texts, level 0    -> Found 169 (168 gives 0.0000825..., 169 -0.0015...)
//   elimination rate 0        -> NeverFalls
//   sake 1e300 CC             -> OutOfReach
MinuteSearch FirstMinuteAtOrBelow(const CalculationInputs& inputs, double level);

struct DrivingTime {
  DrivingTimeKind kind = DrivingTimeKind::Unavailable;
  std::int64_t since_start = 0;  // minutes since drinking began, when Found
  std::int64_t wait = 0;         // minutes still to wait from the typed time, when Found

  friend bool operator==(const DrivingTime&, const DrivingTime&) = default;
};

// When the breath value of `inputs` is down to `level`, seen from the typed
// elapsed time. `inputs` must give a Computed result; otherwise Unavailable.
//
// The typed time counts as TypedMinutes: fractions and negative values (a
// time before drinking began) are kept. At or below the level at the typed
// time -> AlreadyBelow. Else since_start is FirstMinuteAtOrBelow and wait is since_start minus the
// typed minutes rounded up to a whole minute, and at least 1, since the value at the typed time is
// still above the level. A wait longer than kLongestSearchedMinutes (a time typed long before
// drinking began) is OutOfReach too.
//   initial texts (1 h), level 0.15 -> Found, since_start 74, wait 14
//   initial texts with 1 h 3.5 min, level 0.15 -> Found, 74, wait 11 (10.5 up)
//   initial texts with 2 hours, level 0.15 -> AlreadyBelow
DrivingTime DrivingTimeTo(const CalculationInputs& inputs, double level);

struct RangeDrivingTime {
  DrivingTime time;
  RangeEnd end;  // the combination that gives time, when Found

  friend bool operator==(const RangeDrivingTime&, const RangeDrivingTime&) = default;
};

// DrivingTimeTo at the least favourable end of the ranges: the latest over
// the eight combinations, since the value is down to the level only once it
// is down at every one of them. Unavailable if one is, else NeverFalls if
// one is, else OutOfReach if one is; AlreadyBelow when all are; otherwise
// Found, with the first of the equally latest combinations as end.
//   initial texts, level 0.15 -> Found at (0.6, 0.11, 1900)
//   initial texts, level 0    -> Found at (0.6, 0.11, 1900): the divisor
//     does not move the time to 0, and the first combination is kept
RangeDrivingTime LeastFavourableDrivingTimeTo(const CalculationInputs& inputs, double level);

}  // namespace widmark
