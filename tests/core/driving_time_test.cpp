#include "core/driving_time.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/calculation.h"
#include "core/verdict.h"
#include "same_double.h"
#include "support/input_boxes.h"
#include "ui/window/control_table.h"

namespace widmark {

// gtest finds these beside the types, in their namespace.
static std::string KindName(DrivingTimeKind kind) {
  switch (kind) {
    case DrivingTimeKind::Found:
      return "Found";
    case DrivingTimeKind::AlreadyBelow:
      return "AlreadyBelow";
    case DrivingTimeKind::NeverFalls:
      return "NeverFalls";
    case DrivingTimeKind::OutOfReach:
      return "OutOfReach";
    case DrivingTimeKind::Unavailable:
      break;
  }
  return "Unavailable";
}

void PrintTo(const DrivingTime& t, std::ostream* os) {
  *os << KindName(t.kind) << " " << t.since_start << " min, wait " << t.wait;
}

void PrintTo(const RangeDrivingTime& t, std::ostream* os) {
  PrintTo(t.time, os);
  *os << " at " << t.end.distribution_factor << ", " << t.end.elimination_rate << ", "
      << t.end.breath_divisor;
}

namespace {

using namespace testing;

// The expected figures below come from a separate model of the calculation
// in Python floats (the same order of operations, IEEE doubles), searched
// minute by minute from minute 1, not from the code under test. With the
// initial texts C = 35.7615 / 67.2 rounded = 0.5321651786, so the value is
// (0.5321651786 - 0.19 T) / 2; 0.15 is reached at T = 1.2219... h, i.e. the
// 74th minute (73 gives 0.1504992559635, 74 gives 0.1489159226365), and 0 at
// T = 2.8008... h, the 169th minute.

CalculationInputs Read(const InputTexts& texts) { return ReadCalculationInputs(texts); }

constexpr RangeEnd kWorstEnd{0.6, 0.11, 1900};

constexpr DrivingTime Found(std::int64_t since_start, std::int64_t wait) {
  return {DrivingTimeKind::Found, since_start, wait};
}
constexpr DrivingTime kAlready{DrivingTimeKind::AlreadyBelow, 0, 0};
constexpr DrivingTime kNever{DrivingTimeKind::NeverFalls, 0, 0};
constexpr DrivingTime kOutOfReach{DrivingTimeKind::OutOfReach, 0, 0};
constexpr DrivingTime kUnavailable{DrivingTimeKind::Unavailable, 0, 0};

RangeDrivingTime AtWorst(DrivingTime time) { return {time, kWorstEnd}; }
RangeDrivingTime NoEnd(DrivingTime time) { return {time, {}}; }

struct TimeCase {
  const char* name;
  InputTexts texts;
  DrivingTime limit;  // to 0.15, at the typed values
  DrivingTime zero;   // to 0
  RangeDrivingTime least_limit;
  RangeDrivingTime least_zero;
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

class DrivingTimes : public ::testing::TestWithParam<TimeCase> {};

TEST_P(DrivingTimes, MatchTheMinuteByMinuteModel) {
  const CalculationInputs in = Read(GetParam().texts);
  EXPECT_EQ(DrivingTimeTo(in, kLegalLimit), GetParam().limit);
  EXPECT_EQ(DrivingTimeTo(in, 0), GetParam().zero);
  EXPECT_EQ(LeastFavourableDrivingTimeTo(in, kLegalLimit), GetParam().least_limit);
  EXPECT_EQ(LeastFavourableDrivingTimeTo(in, 0), GetParam().least_zero);
}

// The least favourable end is the latest of the eight: 0.6, 0.11, 1900 for
// 0.15 (C = 35.7615 / 42 = 0.8514642857, 0.11 T = 0.8514642857 - 0.285 at
// 309 minutes) and for 0 (7.74 h, the 465th minute; the divisor does not
// move a time to 0, so the first of the tied ends is kept).
INSTANTIATE_TEST_SUITE_P(
    Cases, DrivingTimes,
    ::testing::Values(TimeCase{"InitialTexts", InitialInputTexts(), Found(74, 14), Found(169, 109),
                               AtWorst(Found(309, 249)), AtWorst(Found(465, 405))},
                      // 2 hours: 0.0760825893, under the line but not yet 0.
                      TimeCase{"AlreadyUnderTheLine", Typed({{ElapsedHours, "2"}}), kAlready,
                               Found(169, 49), AtWorst(Found(309, 189)), AtWorst(Found(465, 345))},
                      // 63.5 minutes typed: 74 - 63.5 = 10.5 waits 11, not 10.
                      TimeCase{"RoundsTheWaitUp", Typed({{ElapsedMinutes, "3.5"}}), Found(74, 11),
                               Found(169, 106), AtWorst(Found(309, 246)), AtWorst(Found(465, 402))},
                      // 1 hour and -30 minutes count as 30 minutes.
                      TimeCase{"NegativeMinutes", Typed({{ElapsedMinutes, "-30"}}), Found(74, 44),
                               Found(169, 139), AtWorst(Found(309, 279)), AtWorst(Found(465, 435))},
                      // A time an hour before drinking began waits that hour as well.
                      TimeCase{"BeforeDrinkingBegan", Typed({{ElapsedHours, "-1"}}), Found(74, 134),
                               Found(169, 229), AtWorst(Found(309, 369)), AtWorst(Found(465, 525))},
                      TimeCase{"MuchSake", Typed({{SakeVolume, "720"}, {ElapsedHours, "2"}}),
                               Found(365, 245), Found(460, 340), AtWorst(Found(1115, 995)),
                               AtWorst(Found(1270, 1150))},
                      // The range ends replace the typed rate, so they still come down.
                      TimeCase{"NoElimination", Typed({{EliminationRate, "0"}}), kNever, kNever,
                               AtWorst(Found(309, 249)), AtWorst(Found(465, 405))},
                      TimeCase{"NegativeElimination", Typed({{EliminationRate, "-0.1"}}), kNever,
                               kNever, AtWorst(Found(309, 249)), AtWorst(Found(465, 405))},
                      // A negative divisor puts the value below 0 at once.
                      TimeCase{"NegativeDivisor", Typed({{BreathDivisor, "-2000"}}), kAlready,
                               kAlready, AtWorst(Found(309, 249)), AtWorst(Found(465, 405))},
                      // 1 CC of sake an hour before drinking began: 0.0959 at the typed
                      // time, and already under 0 at minute 1 for the typed values.
                      TimeCase{"DownAtTheFirstMinute",
                               Typed({{SakeVolume, "1"}, {BeerVolume, "0"}, {ElapsedHours, "-1"}}),
                               kAlready, Found(1, 61), NoEnd(kAlready), AtWorst(Found(2, 62))},
                      // No strength: C = 0 and every value is below 0 from the start.
                      TimeCase{"NoAlcohol", Typed({{SakeStrength, "0"}, {BeerStrength, "0"}}),
                               kAlready, kAlready, NoEnd(kAlready), NoEnd(kAlready)},
                      TimeCase{"NotWithinAHundredYears", Typed({{SakeVolume, "1e300"}}),
                               kOutOfReach, kOutOfReach, NoEnd(kOutOfReach), NoEnd(kOutOfReach)},
                      TimeCase{"Refused", Typed({{SakeVolume, "0"}, {BeerVolume, "0"}}),
                               kUnavailable, kUnavailable, NoEnd(kUnavailable),
                               NoEnd(kUnavailable)},
                      // A body water of 0 faults at the typed values; the range ends
                      // bring their own distribution factor.
                      TimeCase{"Fault", Typed({{DistributionFactor, "0"}}), kUnavailable,
                               kUnavailable, AtWorst(Found(309, 249)), AtWorst(Found(465, 405))},
                      // Computed at the typed time (342 / 1e-305 is finite), but the
                      // search overflows far out: -1.66e8 / 1e-305.
                      TimeCase{"FaultOnTheWay", Typed({{BreathDivisor, "1e-305"}}), kUnavailable,
                               kUnavailable, AtWorst(Found(309, 249)), AtWorst(Found(465, 405))}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(AtMinute, SplitsMinutesAsCalculateTakesThem) {
  struct Split {
    std::int64_t minutes;
    double hours, rest;
  };
  for (const Split& s : {Split{1, 0, 1}, Split{59, 0, 59}, Split{60, 1, 0}, Split{205, 3, 25},
                         Split{kLongestSearchedMinutes, 876000, 0}}) {
    SCOPED_TRACE(s.minutes);
    const CalculationInputs at = AtMinute(Read(InitialInputTexts()), s.minutes);
    EXPECT_SAME_DOUBLE(s.hours, at.ElapsedHours);
    EXPECT_SAME_DOUBLE(s.rest, at.ElapsedMinutes);
    EXPECT_SAME_DOUBLE(0.19, at.EliminationRate);
  }
}

// The search itself, independent of the typed time.
TEST(FirstMinuteAtOrBelow, FindsTheMinuteOrSaysWhyNot) {
  const CalculationInputs initial = Read(InitialInputTexts());
  EXPECT_EQ(FirstMinuteAtOrBelow(initial, 0.15), (MinuteSearch{DrivingTimeKind::Found, 74}));
  EXPECT_EQ(FirstMinuteAtOrBelow(initial, 0), (MinuteSearch{DrivingTimeKind::Found, 169}));
  // Already under 0.15 at minute 1 when hardly anything was drunk.
  EXPECT_EQ(FirstMinuteAtOrBelow(Read(Typed({{SakeVolume, "1"}, {BeerVolume, "0"}})), 0.15),
            (MinuteSearch{DrivingTimeKind::Found, 1}));
  EXPECT_EQ(FirstMinuteAtOrBelow(Read(Typed({{EliminationRate, "0"}})), 0.15).kind,
            DrivingTimeKind::NeverFalls);
  EXPECT_EQ(FirstMinuteAtOrBelow(Read(Typed({{SakeVolume, "1e300"}})), 0).kind,
            DrivingTimeKind::OutOfReach);
  // Every sign turned round gives (-C + 0.19 T) / -2000, the initial
  // values again, and they fall.
  EXPECT_EQ(FirstMinuteAtOrBelow(Read(Typed({{SakeVolume, "-200"},
                                             {BeerVolume, "-300"},
                                             {EliminationRate, "-0.19"},
                                             {BreathDivisor, "-2000"}})),
                                 0.15),
            (MinuteSearch{DrivingTimeKind::Found, 74}));
}

// Random valid inputs: at every answer the verdict (or the sign) changes
// between the minute before and the minute given, and the wait is the
// rounded-up distance from the typed time.
TEST(DrivingTimeProperty, VerdictChangesAtTheMinuteGiven) {
  std::mt19937_64 random(20261220);
  const auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  const auto whole = [&](int low, int high) {
    return static_cast<double>(std::uniform_int_distribution<int>(low, high)(random));
  };
  int found = 0;
  for (int i = 0; i < 400; ++i) {
    CalculationInputs in;
    in.SakeVolume = whole(0, 900);
    in.BeerVolume = whole(1, 3000);
    in.OtherVolume = whole(0, 750);
    in.SakeStrength = uniform(10, 20);
    in.BeerStrength = uniform(3, 9);
    in.OtherStrength = uniform(0, 40);
    in.BodyWeight = uniform(35, 140);
    in.ElapsedHours = whole(0, 12);
    in.ElapsedMinutes = i % 3 == 0 ? uniform(0, 60) : whole(1, 59);
    in.SpecificGravity = 0.7947;
    in.DistributionFactor = uniform(0.5, 1.1);
    in.EliminationRate = uniform(0.05, 0.3);
    in.BreathDivisor = uniform(1800, 2500);
    ASSERT_EQ(Calculate(in).Kind, OutcomeKind::Computed);
    const double typed_minutes = in.ElapsedHours * 60 + in.ElapsedMinutes;

    for (const double level : {kLegalLimit, 0.0}) {
      SCOPED_TRACE("case " + std::to_string(i) + " level " + std::to_string(level));
      const DrivingTime time = DrivingTimeTo(in, level);
      if (time.kind == DrivingTimeKind::AlreadyBelow) {
        EXPECT_LE(Calculate(in).Breath, level);
        continue;
      }
      ASSERT_EQ(time.kind, DrivingTimeKind::Found);
      ++found;
      const CalculationOutcome at = Calculate(AtMinute(in, time.since_start));
      ASSERT_EQ(at.Kind, OutcomeKind::Computed);
      EXPECT_LE(at.Breath, level);
      if (level == kLegalLimit) {
        EXPECT_NE(Classify(at.Breath), Verdict::Guilty);
      }
      if (time.since_start > 1) {
        const CalculationOutcome before = Calculate(AtMinute(in, time.since_start - 1));
        ASSERT_EQ(before.Kind, OutcomeKind::Computed);
        EXPECT_GT(before.Breath, level);
        if (level == kLegalLimit) {
          EXPECT_EQ(Classify(before.Breath), Verdict::Guilty);
        }
      }
      const double distance = static_cast<double>(time.since_start) - typed_minutes;
      EXPECT_GE(static_cast<double>(time.wait), distance);
      EXPECT_LT(static_cast<double>(time.wait) - 1, distance);
      EXPECT_GE(time.wait, 1);

      // At the least favourable end every range end is down by then, and
      // the one named was not a minute earlier. The typed factors may lie
      // outside the ranges, so that end may be down already.
      const RangeDrivingTime least = LeastFavourableDrivingTimeTo(in, level);
      if (least.time.kind == DrivingTimeKind::AlreadyBelow) {
        for (const RangeEnd& end : RangeEnds())
          EXPECT_LE(Calculate(WithRangeEnd(in, end)).Breath, level);
        continue;
      }
      ASSERT_EQ(least.time.kind, DrivingTimeKind::Found);
      for (const RangeEnd& end : RangeEnds())
        EXPECT_LE(Calculate(AtMinute(WithRangeEnd(in, end), least.time.since_start)).Breath, level);
      if (least.time.since_start > 1) {
        EXPECT_GT(
            Calculate(AtMinute(WithRangeEnd(in, least.end), least.time.since_start - 1)).Breath,
            level);
      }
    }
  }
  // The inputs are drawn so that most cases need a wait at all.
  EXPECT_GT(found, 400);
}

}  // namespace
}  // namespace widmark
