/*
 * Tests the path from box texts to an outcome: ReadCalculationInputs turns the texts into numbers
 * without judging them, and Calculate then refuses missing input, reports an arithmetic fault or
 * computes the steps and the breath value. The tests fix which of these comes out, the order of
 * the steps and the rounding inside them. Tables of cases name just the boxes that differ from the
 * initial texts, while the cases that need a NaN set the input fields directly. Reordering the
 * arithmetic in Calculate can fail a test here through the last digits alone.
 */
#include "core/calculation.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/calculation_inputs.h"
#include "core/number_text.h"
#include "same_double.h"
#include "support/input_boxes.h"

namespace widmark {
namespace {

using namespace testing;  // the input boxes and Typed

// The edits are laid over the initial texts, so a box that a case leaves out keeps its first text:
// sake 200 at 15, beer 300 at 5, other drinks 0 at 0, 70 kg, 1 hour and 0 minutes.
CalculationOutcome CalculateTyped(const Edits& edits) {
  return Calculate(ReadCalculationInputs(Typed(edits)));
}

// Names for failure messages.
template <class Enum, std::size_t N>
const char* NameIn(Enum value, const std::pair<Enum, const char*> (&names)[N]) {
  for (const auto& [named, name] : names)
    if (named == value) return name;
  // A value without a row still gives a printable string, so streaming the name into a failure
  // message never meets a null pointer.
  return "?";
}

const char* KindName(OutcomeKind kind) {
  using enum OutcomeKind;
  // A kind added to OutcomeKind needs a row here too. Nothing checks that the table is complete:
  // without the row the tests still compile and a failure prints "?".
  static constexpr std::pair<OutcomeKind, const char*> kNames[] = {{NoDrink, "NoDrink"},
                                                                   {NoTime, "NoTime"},
                                                                   {NoWeight, "NoWeight"},
                                                                   {Computed, "Computed"},
                                                                   {Fault, "Fault"}};
  return NameIn(kind, kNames);
}

const char* FaultName(ArithmeticFault fault) {
  using enum ArithmeticFault;
  // None has a row because a case that expects a fault may get none, and the message prints the
  // fault that came out.
  static constexpr std::pair<ArithmeticFault, const char*> kNames[] = {
      {None, "None"},
      {DivisionByZero, "DivisionByZero"},
      {Overflow, "Overflow"},
      {InvalidOperation, "InvalidOperation"}};
  return NameIn(fault, kNames);
}

// The window has thirteen input boxes. The one place that writes the count
// out: the other tests take it from the tables.
static_assert(kInputCount == 13 && std::size(kAllBoxes) == kInputCount);

// Each box gets a text of its own, its number and a half, so two fields filled from each other's
// boxes cannot go unnoticed. Box 8 gets "8.5", which must arrive in ElapsedMinutes and not beside
// the hours of box 4. Halves are exact in binary, so plain EXPECT_EQ is enough.
TEST(ReadCalculationInputs, ReadsTextOneToThirteenIntoTheirFields) {
  InputTexts texts;
  for (Box box : kAllBoxes) TextOf(texts, box) = std::to_string(std::size_t{box}) + ".5";
  const CalculationInputs in = ReadCalculationInputs(texts);
  EXPECT_EQ(in.SakeVolume, 1.5);
  EXPECT_EQ(in.BeerVolume, 2.5);
  EXPECT_EQ(in.BodyWeight, 3.5);
  EXPECT_EQ(in.ElapsedHours, 4.5);
  EXPECT_EQ(in.SpecificGravity, 5.5);
  EXPECT_EQ(in.DistributionFactor, 6.5);
  EXPECT_EQ(in.EliminationRate, 7.5);
  EXPECT_EQ(in.ElapsedMinutes, 8.5);
  EXPECT_EQ(in.OtherVolume, 9.5);
  EXPECT_EQ(in.SakeStrength, 10.5);
  EXPECT_EQ(in.BeerStrength, 11.5);
  EXPECT_EQ(in.OtherStrength, 12.5);
  EXPECT_EQ(in.BreathDivisor, 13.5);
}

// BoxNameOf goes from a field to its box's name, the reverse of the reading. The pairs must agree
// with the test above: a field paired here with another box than the one it is read from would put
// the wrong name on it.
TEST(BoxNameOf, NamesTheBoxThatFillsEachField) {
  const std::pair<double CalculationInputs::*, Box> fields[] = {
      {&CalculationInputs::SakeVolume, SakeVolume},
      {&CalculationInputs::BeerVolume, BeerVolume},
      {&CalculationInputs::BodyWeight, BodyWeight},
      {&CalculationInputs::ElapsedHours, ElapsedHours},
      {&CalculationInputs::SpecificGravity, SpecificGravity},
      {&CalculationInputs::DistributionFactor, DistributionFactor},
      {&CalculationInputs::EliminationRate, EliminationRate},
      {&CalculationInputs::ElapsedMinutes, ElapsedMinutes},
      {&CalculationInputs::OtherVolume, OtherVolume},
      {&CalculationInputs::SakeStrength, SakeStrength},
      {&CalculationInputs::BeerStrength, BeerStrength},
      {&CalculationInputs::OtherStrength, OtherStrength},
      {&CalculationInputs::BreathDivisor, BreathDivisor},
  };
  for (const auto& [field, box] : fields) EXPECT_EQ(BoxNameOf(field), BoxName(box));
}

// Reading refuses nothing: empty texts, a negative zero and an infinity all pass into the fields,
// and it is left to Calculate to refuse or report them.
TEST(ReadCalculationInputs, ReadsEachTextWithReadNumberAndTestsNothing) {
  InputTexts texts;  // all empty
  // Full-width digits count as digits and the reading stops at the unit, which leaves 200.
  TextOf(texts, SakeVolume) = "２００ｃｃ";
  TextOf(texts, BodyWeight) = "-0";
  TextOf(texts, BreathDivisor) = "1e999";
  const CalculationInputs in = ReadCalculationInputs(texts);
  EXPECT_SAME_DOUBLE(200.0, in.SakeVolume);
  // EXPECT_EQ takes -0.0 and 0.0 as equal, so it would not notice a lost sign.
  EXPECT_SAME_DOUBLE(-0.0, in.BodyWeight);
  EXPECT_SAME_DOUBLE(std::numeric_limits<double>::infinity(), in.BreathDivisor);
  EXPECT_SAME_DOUBLE(0.0, in.BeerVolume);
  EXPECT_SAME_DOUBLE(0.0, in.OtherStrength);
}

TEST(Calculate, TheInitialTextsGiveTheirBreathValueStepByStep) {
  const CalculationInputs in = ReadCalculationInputs(InitialInputTexts());
  // The values stand in the order of the struct's fields, which is the order of the box numbers
  // and not the window's reading order: the second line is minutes, other volume, the sake, beer
  // and other strengths, then the divisor. A field inserted in the struct shifts the values after
  // it.
  const CalculationInputs expected_inputs{200, 300, 70, 1, 0.7947, 0.96, 0.19,
                                          0,   0,   15, 5, 0,      2000};
  EXPECT_EQ(in, expected_inputs);

  const CalculationOutcome outcome = Calculate(in);
  ASSERT_EQ(outcome.Kind, OutcomeKind::Computed) << KindName(outcome.Kind);
  EXPECT_EQ(outcome.Fault, ArithmeticFault::None);

  // 300 x 5 / 100 + 200 x 15 / 100 + 0 x 0 / 100: exact in binary.
  EXPECT_SAME_DOUBLE(45.0, outcome.Steps.ethanol_volume);
  // The expected value is the same product in double, so it carries the same rounding as the step.
  // The NumberText check beside it covers the figure that is shown, where that rounding is no
  // longer visible.
  EXPECT_SAME_DOUBLE(45.0 * 0.7947, outcome.Steps.ethanol_mass);
  EXPECT_EQ(NumberText(outcome.Steps.ethanol_mass), "35.7615");
  EXPECT_SAME_DOUBLE(0.96 * 70.0, outcome.Steps.body_water);
  EXPECT_EQ(NumberText(outcome.Steps.body_water), "67.2");
  EXPECT_SAME_DOUBLE(1.0, outcome.Steps.elapsed_time);
  // 35.7615 / 67.2 = 0.53216517857..., to ten decimals; 5321651786 / 1e10
  // is the double nearest to it.
  EXPECT_SAME_DOUBLE(0.5321651786, outcome.Steps.start_concentration);
  EXPECT_SAME_DOUBLE(0.19, outcome.Steps.eliminated);
  // This starts from C already rounded to ten decimals. The unrounded quotient, 0.53216517857...,
  // would give other last digits here and in the breath value.
  EXPECT_SAME_DOUBLE((0.5321651786 - 0.19) * 1000, outcome.Steps.blood_alcohol);
  EXPECT_SAME_DOUBLE((0.5321651786 - 0.19) * 1000 / 2000, outcome.Breath);
  EXPECT_EQ(NumberText(outcome.Breath), "0.1710825893");
}

// Rows whose steps were worked out apart from this code, in IEEE double
// (python3's float), in the order the computation fixes; each would come out
// otherwise in a near order, which its comment gives.
TEST(Calculate, KeepsItsOrderOfArithmeticToTheLastBit) {
  // The steps use designated initializers, which must keep the order in which CalculationSteps
  // declares its members. The breath value stands apart because the outcome holds it outside
  // Steps.
  struct Case {
    const char* what;
    Edits edits;
    CalculationSteps steps;
    double breath;
  };
  // The second case also ends below 0: its C of 0.1714754464 is less than the 0.19 eliminated in
  // one hour, and the negative value is kept as it is.
  const std::vector<Case> cases = {
      // (350*5.5/100 + 90*14.5/100) + 12*120/100 = 46.699999999999996;
      // summed as beer + (sake + other), or other first, 46.7.
      {"beer 350 at 5.5, sake 90 at 14.5, other 120 at 12",
       {{BeerVolume, "350"},
        {BeerStrength, "5.5"},
        {SakeVolume, "90"},
        {SakeStrength, "14.5"},
        {OtherVolume, "120"},
        {OtherStrength, "12"}},
       {.ethanol_volume = 46.699999999999996,
        .ethanol_mass = 37.112489999999994,  // 46.699999999999996*0.7947
        .body_water = 67.2,                  // 0.96*70
        .elapsed_time = 1,
        .start_concentration = 0.5522691964,  // round(37.112489999999994/67.2*1e10)/1e10
        .eliminated = 0.19,
        .blood_alcohol = 362.26919640000006},  // (0.5522691964-0.19)*1000
       0.18113459820000002},                   // 362.26919640000006/2000
      // 100*14.5/100 = 14.5; with the strength divided first,
      // 100*(14.5/100) = 14.499999999999998.
      {"sake 100 at 14.5, no beer",
       {{SakeVolume, "100"}, {SakeStrength, "14.5"}, {BeerVolume, "0"}},
       {.ethanol_volume = 14.5,
        .ethanol_mass = 11.52315,  // 14.5*0.7947
        .body_water = 67.2,
        .elapsed_time = 1,
        .start_concentration = 0.1714754464,  // round(11.52315/67.2*1e10)/1e10
        .eliminated = 0.19,
        .blood_alcohol = -18.524553599999994},  // (0.1714754464-0.19)*1000
       -0.009262276799999997},
      // round(13*1e10/60)/1e10 + 1 = 1.2166666667000001; rounding the minutes
      // together with the hours, round((1+13/60)*1e10)/1e10 = 1.2166666667.
      {"1 hour 13 minutes",
       {{ElapsedMinutes, "13"}},
       {.ethanol_volume = 45,
        .ethanol_mass = 35.7615,
        .body_water = 67.2,
        .elapsed_time = 1.2166666667000001,
        .start_concentration = 0.5321651786,
        .eliminated = 0.23116666667300004,  // 0.19*1.2166666667000001
        .blood_alcohol = 300.998511927},    // (0.5321651786-0.23116666667300004)*1000
       0.1504992559635},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CalculationOutcome outcome = CalculateTyped(c.edits);
    // ASSERT leaves the whole test and not just this turn of the loop, so the rows after a failing
    // one are not run.
    ASSERT_EQ(outcome.Kind, OutcomeKind::Computed) << KindName(outcome.Kind);
    // The steps are compared in the order they are formed. Since an error carries on into the
    // later steps, the first failure listed for a case points to the step that went wrong.
    EXPECT_SAME_DOUBLE(c.steps.ethanol_volume, outcome.Steps.ethanol_volume);
    EXPECT_SAME_DOUBLE(c.steps.ethanol_mass, outcome.Steps.ethanol_mass);
    EXPECT_SAME_DOUBLE(c.steps.body_water, outcome.Steps.body_water);
    EXPECT_SAME_DOUBLE(c.steps.elapsed_time, outcome.Steps.elapsed_time);
    EXPECT_SAME_DOUBLE(c.steps.start_concentration, outcome.Steps.start_concentration);
    EXPECT_SAME_DOUBLE(c.steps.eliminated, outcome.Steps.eliminated);
    EXPECT_SAME_DOUBLE(c.steps.blood_alcohol, outcome.Steps.blood_alcohol);
    EXPECT_SAME_DOUBLE(c.breath, outcome.Breath);
  }
}

// The zero tests look at the numbers as read, before any arithmetic. Blank texts and texts without
// digits read as 0 and so count as missing, while negative numbers go on to be computed. When
// several are missing, the drink is reported before the time, and the time before the weight.
TEST(Calculate, RefusesMissingDrinkTimeAndWeightInThatOrder) {
  struct Case {
    const char* what;
    Edits edits;
    OutcomeKind expected;
  };
  // Some rows rely on the initial texts: other drinks and minutes start at 0, so "sake -100" need
  // not clear the other volume and "no time, no weight" clears just the hours. If those initial
  // texts changed, these rows would test something else.
  const std::vector<Case> cases = {
      {"volumes 0",
       {{SakeVolume, "0"}, {BeerVolume, "0"}, {OtherVolume, "0"}},
       OutcomeKind::NoDrink},
      {"volumes blank",
       {{SakeVolume, ""}, {BeerVolume, " "}, {OtherVolume, "\u3000"}},
       OutcomeKind::NoDrink},
      {"volumes without digits",
       {{SakeVolume, "cc"}, {BeerVolume, "-"}, {OtherVolume, "."}},
       OutcomeKind::NoDrink},
      {"volumes -0",
       {{SakeVolume, "-0"}, {BeerVolume, "0"}, {OtherVolume, "－０"}},
       OutcomeKind::NoDrink},
      {"volumes 0, strengths filled",
       {{SakeVolume, "0"}, {BeerVolume, "0"}, {OtherVolume, "0"}, {OtherStrength, "12"}},
       OutcomeKind::NoDrink},
      {"only other drinks",
       {{SakeVolume, "0"}, {BeerVolume, "0"}, {OtherVolume, "100"}},
       OutcomeKind::Computed},
      {"sake -100", {{SakeVolume, "-100"}, {BeerVolume, "0"}}, OutcomeKind::Computed},
      {"hours and minutes 0", {{ElapsedHours, "0"}, {ElapsedMinutes, "0"}}, OutcomeKind::NoTime},
      {"hours and minutes blank", {{ElapsedHours, ""}, {ElapsedMinutes, ""}}, OutcomeKind::NoTime},
      {"minutes only", {{ElapsedHours, "0"}, {ElapsedMinutes, "30"}}, OutcomeKind::Computed},
      {"weight 0", {{BodyWeight, "0"}}, OutcomeKind::NoWeight},
      {"weight blank", {{BodyWeight, ""}}, OutcomeKind::NoWeight},
      {"weight -70", {{BodyWeight, "-70"}}, OutcomeKind::Computed},
      {"no drink, no time, no weight",
       {{SakeVolume, "0"}, {BeerVolume, "0"}, {ElapsedHours, "0"}, {BodyWeight, "0"}},
       OutcomeKind::NoDrink},
      {"no drink, no weight",
       {{SakeVolume, "0"}, {BeerVolume, "0"}, {BodyWeight, "0"}},
       OutcomeKind::NoDrink},
      {"no time, no weight", {{ElapsedHours, "0"}, {BodyWeight, "0"}}, OutcomeKind::NoTime},
      // Nothing but the three zero tests refuses: odd constants pass.
      {"odd constants",
       {{SpecificGravity, "-1"},
        {DistributionFactor, "-0.96"},
        {EliminationRate, "0"},
        {BreathDivisor, "-2000"},
        {SakeStrength, "0"}},
       OutcomeKind::Computed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CalculationOutcome outcome = CalculateTyped(c.edits);
    EXPECT_EQ(outcome.Kind, c.expected) << KindName(outcome.Kind);
    // A refusal is a kind of its own and not a fault, so the fault stays None here even with every
    // volume blank.
    EXPECT_EQ(outcome.Fault, ArithmeticFault::None) << FaultName(outcome.Fault);
  }
}

// The minutes become hours as round(minutes x 1e10 / 60) / 1e10, and the hours are added as typed.
// For 1 hour 20 that is 3333333333 / 1e10 + 1. The typed hours are not rounded, and negative
// minutes give a negative time.
TEST(Calculate, MinutesAreRoundedToTenDecimalsOfAnHourBeforeTheHoursAreAdded) {
  struct Case {
    std::string_view hours, minutes;
    double time;
  };
  // In the last row 1e-12 x 1e10 / 60 is about 0.00017, which rounds to 0. It still computes
  // because the refusal looks at the typed minutes, which are not 0, and not at the time formed
  // from them.
  const std::vector<Case> cases = {
      {"1", "0", 1.0},          {"1.5", "0", 1.5},         {"0", "30", 0.5},
      {"2", "30", 2.5},         {"0", "20", 0.3333333333}, {"1", "20", 0.3333333333 + 1},
      {"0", "1", 0.0166666667}, {"0", "90", 1.5},          {"0", "-30", -0.5},
      {"0", "1e-12", 0.0},  // below the tenth decimal: time 0, yet not refused
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.hours << " h " << c.minutes << " min");
    const CalculationOutcome outcome =
        CalculateTyped({{ElapsedHours, c.hours}, {ElapsedMinutes, c.minutes}});
    ASSERT_EQ(outcome.Kind, OutcomeKind::Computed) << KindName(outcome.Kind);
    EXPECT_SAME_DOUBLE(c.time, outcome.Steps.elapsed_time);
    // The elimination uses the rounded time, so for 20 minutes it is 0.19 x 0.3333333333 and not
    // 0.19 / 3.
    EXPECT_SAME_DOUBLE(0.19 * c.time, outcome.Steps.eliminated);
  }
}

// The breath value is neither held at 0 nor stripped of its sign: whoever uses it must expect a
// value at or below 0 from a Computed outcome.
TEST(Calculate, GivesNegativeZeroAndLargeResultsAsTheyCome) {
  struct Case {
    const char* what;
    Edits edits;
    double breath;
  };
  // With strengths of 0 the volumes are still 200 and 300, so the drink test passes and the
  // ethanol comes to 0. In the beer case three hours eliminate 0.57, more than the C of
  // 0.344921875, which gives -0.1125390625.
  const std::vector<Case> cases = {
      // C = 0, so only the elimination is left: -0.19 x 1000 / 2000.
      {"strengths 0",
       {{SakeStrength, "0"}, {BeerStrength, "0"}, {OtherStrength, "0"}},
       -190.0 / 2000},
      {"strengths and elimination 0",
       {{SakeStrength, "0"}, {BeerStrength, "0"}, {OtherStrength, "0"}, {EliminationRate, "0"}},
       0.0},
      // 25 CC of ethanol over 57.6: C = 0.344921875 exactly.
      {"500 CC of beer, 60 kg, 3 hours",
       {{SakeVolume, "0"}, {BeerVolume, "500"}, {BodyWeight, "60"}, {ElapsedHours, "3"}},
       (0.344921875 - 0.19 * 3) * 1000 / 2000},
      // After the clear command (r 0.78, elimination 0.15) with the first
      // four boxes typed: 35.7615 / 54.6 = 0.65497252747...
      {"cleared, then 200, 300, 70 kg, 1 hour",
       {{DistributionFactor, "0.78"}, {EliminationRate, "0.15"}},
       (0.6549725275 - 0.15) * 1000 / 2000},
      // A negative divisor turns the sign of the result.
      {"divisor -2000", {{BreathDivisor, "-2000"}}, (0.5321651786 - 0.19) * 1000 / -2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CalculationOutcome outcome = CalculateTyped(c.edits);
    ASSERT_EQ(outcome.Kind, OutcomeKind::Computed) << KindName(outcome.Kind);
    EXPECT_SAME_DOUBLE(c.breath, outcome.Breath);
  }
}

TEST(Calculate, ReportsEachArithmeticFaultAtTheStepWhereItHappens) {
  // ReadNumber never gives a NaN, so no typed text can lead to these cases. They cover callers
  // that fill CalculationInputs by themselves.
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    CalculationInputs inputs;
    ArithmeticFault expected;
  };
  const CalculationInputs initial = ReadCalculationInputs(InitialInputTexts());
  // Each edit works on a fresh copy of the initial inputs, so no case sees the change of another.
  auto with = [&](auto edit) {
    CalculationInputs in = initial;
    edit(in);
    return in;
  };
  // Finite inputs can overflow inside a step: minutes of 1e300 become 1e310 when scaled for
  // rounding, a factor of 1e-320 makes the body water so small that C passes the range, and -1e306
  // eliminated turns into 1e309 when multiplied by 1000. An infinite input counts as an overflow
  // too, even as the divisor, where plain IEEE division would quietly give 0.
  const std::vector<Case> cases = {
      {"distribution factor 0", with([](auto& in) { in.DistributionFactor = 0; }),
       ArithmeticFault::DivisionByZero},
      {"distribution factor -0", with([](auto& in) { in.DistributionFactor = -0.0; }),
       ArithmeticFault::DivisionByZero},
      {"divisor 0", with([](auto& in) { in.BreathDivisor = 0; }), ArithmeticFault::DivisionByZero},
      {"divisor blank", ReadCalculationInputs(Typed({{BreathDivisor, ""}})),
       ArithmeticFault::DivisionByZero},
      {"sake 1e999", ReadCalculationInputs(Typed({{SakeVolume, "1e999"}})),
       ArithmeticFault::Overflow},
      {"weight -1e999", ReadCalculationInputs(Typed({{BodyWeight, "-1e999"}})),
       ArithmeticFault::Overflow},
      {"divisor 1e999", ReadCalculationInputs(Typed({{BreathDivisor, "1e999"}})),
       ArithmeticFault::Overflow},
      {"minutes 1e999", ReadCalculationInputs(Typed({{ElapsedMinutes, "1e999"}})),
       ArithmeticFault::Overflow},
      {"hours 1e999", ReadCalculationInputs(Typed({{ElapsedHours, "1e999"}})),
       ArithmeticFault::Overflow},
      {"sake 1e300 at 1e10 degrees",
       ReadCalculationInputs(Typed({{SakeVolume, "1e300"}, {SakeStrength, "1e10"}})),
       ArithmeticFault::Overflow},
      {"minutes 1e300, times 1e10", ReadCalculationInputs(Typed({{ElapsedMinutes, "1e300"}})),
       ArithmeticFault::Overflow},
      {"body water subnormal", ReadCalculationInputs(Typed({{DistributionFactor, "1e-320"}})),
       ArithmeticFault::Overflow},
      {"elimination -1e306, times 1000",
       ReadCalculationInputs(Typed({{EliminationRate, "-1e306"}})), ArithmeticFault::Overflow},
      {"sake NaN", with([](auto& in) { in.SakeVolume = kNaN; }), ArithmeticFault::InvalidOperation},
      {"minutes NaN", with([](auto& in) { in.ElapsedMinutes = kNaN; }),
       ArithmeticFault::InvalidOperation},
      {"divisor NaN", with([](auto& in) { in.BreathDivisor = kNaN; }),
       ArithmeticFault::InvalidOperation},
      // The first fault in step order is the one reported.
      {"sake 1e999, factor 0", with([](auto& in) {
         // The ethanol volume is formed first, so its overflow is reported and the division by a
         // body water of 0 is never reached.
         in.SakeVolume = std::numeric_limits<double>::infinity();
         in.DistributionFactor = 0;
       }),
       ArithmeticFault::Overflow},
      {"factor 0, divisor NaN", with([](auto& in) {
         // C is divided by the body water before the breath value is divided by BreathDivisor, so
         // the zero is met before the NaN.
         in.DistributionFactor = 0;
         in.BreathDivisor = kNaN;
       }),
       ArithmeticFault::DivisionByZero},
      {"beer NaN, sake 1e999", with([](auto& in) {
         // The beer product is formed before the sake product, so the NaN is met first. Summing
         // sake first would report Overflow instead.
         in.BeerVolume = kNaN;
         in.SakeVolume = std::numeric_limits<double>::infinity();
       }),
       ArithmeticFault::InvalidOperation},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CalculationOutcome outcome = Calculate(c.inputs);
    EXPECT_EQ(outcome.Kind, OutcomeKind::Fault) << KindName(outcome.Kind);
    EXPECT_EQ(outcome.Fault, c.expected) << FaultName(outcome.Fault);
    // Breath stays 0 after a fault, even one in the last division, so no infinity or NaN leaves in
    // the outcome. A 0 therefore means a real result only when Kind is Computed.
    EXPECT_SAME_DOUBLE(0.0, outcome.Breath);
  }
}

TEST(Calculate, AnUnderflowIsNoFault) {
  // Body water 1e300 x 70: C rounds to 0 and only the elimination is left.
  const CalculationOutcome outcome = CalculateTyped({{DistributionFactor, "1e300"}});
  ASSERT_EQ(outcome.Kind, OutcomeKind::Computed) << KindName(outcome.Kind);
  // 35.7615 / 7e301 is about 5e-301, and rounding to ten decimals leaves 0. The breath value is
  // then the same as with strengths of 0.
  EXPECT_SAME_DOUBLE(0.0, outcome.Steps.start_concentration);
  EXPECT_SAME_DOUBLE(-190.0 / 2000, outcome.Breath);
}

TEST(Calculate, KeepsTheStepsBeforeAFaultAndNoneAfterIt) {
  const CalculationSteps initial = Calculate(ReadCalculationInputs(InitialInputTexts())).Steps;

  const CalculationOutcome no_divisor = CalculateTyped({{BreathDivisor, "0"}});
  // BreathDivisor enters in the last division alone, so with a divisor of 0 every member of Steps
  // is already formed and equals that of the full computation.
  EXPECT_EQ(no_divisor.Steps, initial);

  const CalculationOutcome no_factor = CalculateTyped({{DistributionFactor, "0"}});
  // The members not set below keep their defaults, and the comparison requires the same of the
  // steps that come after the fault.
  CalculationSteps expected;
  expected.ethanol_volume = initial.ethanol_volume;
  expected.ethanol_mass = initial.ethanol_mass;
  // This 0 is a formed step, 0 x 70, and not one left out: the fault comes when C is divided by
  // it.
  expected.body_water = 0;
  // The time is formed before C and so is kept. The elimination comes after C and is missing,
  // though it needs just the rate and the time; moving it ahead of C would fail this test.
  expected.elapsed_time = initial.elapsed_time;
  EXPECT_EQ(no_factor.Steps, expected);
}

}  // namespace
}  // namespace widmark
