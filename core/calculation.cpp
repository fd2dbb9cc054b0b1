/*
 * Computes a breath alcohol value from the inputs in one fixed chain of double operations. Three
 * tests for zero inputs come first and return early. After them every operation goes through one
 * CheckedArithmetic object, whose stored fault is looked at once, at the end. The intermediate
 * values are written into the outcome as they are formed, so a faulted run still shows how far it
 * came.
 */
#include "calculation.h"

#include <cmath>

#include "rounding.h"

namespace widmark {
namespace {

constexpr double kPercent = 100;
constexpr double kTenDecimals = 1e10;
constexpr double kMilligramsPerGram = 1000;

// Double arithmetic that stops at the first fault rather than trapping or
// carrying an infinity on. Once it has failed, every further operation gives
// 0 and the first fault is kept. Faults are found by looking at operands,
// divisors and results: GCC does not promise the floating-point status flags.
class CheckedArithmetic {
 public:
  double Value(double a) { return Accept(a) ? a : 0; }
  double Add(double a, double b) { return Accept(a) && Accept(b) ? Result(a + b) : 0; }
  double Subtract(double a, double b) { return Accept(a) && Accept(b) ? Result(a - b) : 0; }
  double Multiply(double a, double b) { return Accept(a) && Accept(b) ? Result(a * b) : 0; }
  double Divide(double a, double b) {
    // The operands are tested before the divisor, so NaN / 0 is an InvalidOperation, while 0 / 0
    // is a DivisionByZero.
    if (!Accept(a) || !Accept(b)) return 0;
    if (b == 0) return Fail(ArithmeticFault::DivisionByZero);
    return Result(a / b);
  }
  double Round(double a) { return Accept(a) ? Result(RoundHalfEven(a)) : 0; }

  ArithmeticFault Fault() const { return fault_; }

 private:
  // An operand that is already infinite counts as an overflow, NaN as an
  // invalid operation.
  bool Accept(double operand) {
    // This refusal is what keeps the first fault: no later operation gets as far as Fail.
    if (fault_ != ArithmeticFault::None) return false;
    if (std::isnan(operand)) return Fail(ArithmeticFault::InvalidOperation), false;
    if (std::isinf(operand)) return Fail(ArithmeticFault::Overflow), false;
    return true;
  }
  double Result(double result) {
    if (std::isnan(result)) return Fail(ArithmeticFault::InvalidOperation);
    if (std::isinf(result)) return Fail(ArithmeticFault::Overflow);
    return result;
  }
  // Returns 0 as a double so that Result and Divide can pass it straight on; Accept drops it with
  // the comma operator.
  double Fail(ArithmeticFault fault) {
    fault_ = fault;
    return 0;
  }

  ArithmeticFault fault_ = ArithmeticFault::None;
};

}  // namespace

CalculationOutcome Calculate(const CalculationInputs& in) {
  CalculationOutcome outcome;
  // A NaN is not equal to 0, so it passes these three tests and turns into a fault at its first
  // use below.
  if (in.SakeVolume == 0 && in.BeerVolume == 0 && in.OtherVolume == 0) {
    outcome.Kind = OutcomeKind::NoDrink;
    return outcome;
  }
  if (in.ElapsedHours == 0 && in.ElapsedMinutes == 0) {
    outcome.Kind = OutcomeKind::NoTime;
    return outcome;
  }
  if (in.BodyWeight == 0) {
    outcome.Kind = OutcomeKind::NoWeight;
    return outcome;
  }

  CheckedArithmetic math;
  CalculationSteps& steps = outcome.Steps;

  const double beer = math.Divide(math.Multiply(in.BeerVolume, in.BeerStrength), kPercent);
  const double sake = math.Divide(math.Multiply(in.SakeVolume, in.SakeStrength), kPercent);
  const double other = math.Divide(math.Multiply(in.OtherStrength, in.OtherVolume), kPercent);
  steps.ethanol_volume = math.Add(math.Add(beer, sake), other);

  steps.ethanol_mass = math.Multiply(steps.ethanol_volume, in.SpecificGravity);
  steps.body_water = math.Multiply(in.DistributionFactor, in.BodyWeight);

  if (in.ElapsedMinutes == 0) {
    steps.elapsed_time = math.Value(in.ElapsedHours);
  } else {
    // Only the minutes are rounded, before the hours are added. For 3 h 25 min, 25 * 1e10 / 60
    // rounds to 4166666667, which gives 0.4166666667 and then 3.4166666667.
    const double scaled =
        math.Divide(math.Multiply(in.ElapsedMinutes, kTenDecimals), kMinutesPerHour);
    steps.elapsed_time = math.Add(math.Divide(math.Round(scaled), kTenDecimals), in.ElapsedHours);
  }

  // A distribution factor of 0 is not refused earlier; it makes the water 0 and ends here as a
  // DivisionByZero.
  const double quotient = math.Divide(steps.ethanol_mass, steps.body_water);
  // A quotient of 24 / 42 = 0.571428571428... becomes 0.5714285714.
  steps.start_concentration =
      math.Divide(math.Round(math.Multiply(quotient, kTenDecimals)), kTenDecimals);

  steps.eliminated = math.Multiply(in.EliminationRate, steps.elapsed_time);
  // The difference is not held at 0. FirstMinuteAtOrBelow relies on values that go on falling past
  // it.
  steps.blood_alcohol =
      math.Multiply(math.Subtract(steps.start_concentration, steps.eliminated), kMilligramsPerGram);
  const double breath = math.Divide(steps.blood_alcohol, in.BreathDivisor);

  // One test covers the whole chain, since a fault sticks. Breath is assigned only after it, so it
  // stays 0 in a faulted outcome.
  if (math.Fault() != ArithmeticFault::None) {
    outcome.Kind = OutcomeKind::Fault;
    outcome.Fault = math.Fault();
    return outcome;
  }
  outcome.Kind = OutcomeKind::Computed;
  outcome.Breath = breath;
  return outcome;
}

}  // namespace widmark
