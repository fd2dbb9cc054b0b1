#pragma once

#include "calculation_inputs.h"

namespace widmark {

enum class OutcomeKind {
  NoDrink,   // sake, beer and other volumes all 0
  NoTime,    // hours and minutes both 0
  NoWeight,  // body weight 0
  Computed,  // Breath holds the result
  Fault,     // an arithmetic fault ended the computation; see Fault
};

enum class ArithmeticFault {
  None,
  DivisionByZero,    // a divisor was 0
  Overflow,          // a step gave an infinity, or an input already was one
  InvalidOperation,  // a step gave NaN from finite operands, or an input was NaN
};

// The intermediate values of a computation, in the order they are formed.
// Filled up to the step that faulted; the rest stay 0.
struct CalculationSteps {
  double ethanol_volume = 0;       // CC
  double ethanol_mass = 0;         // g
  double body_water = 0;           // r x kg
  double elapsed_time = 0;         // T, hours, minutes rounded to ten decimals
  double start_concentration = 0;  // C, per mille, rounded to ten decimals
  double eliminated = 0;           // per mille
  double blood_alcohol = 0;        // mg per litre of blood

  friend bool operator==(const CalculationSteps&, const CalculationSteps&) = default;
};

struct CalculationOutcome {
  OutcomeKind Kind = OutcomeKind::NoDrink;
  double Breath = 0;  // mg per litre of breath; meaningful when Computed; may be negative
  ArithmeticFault Fault = ArithmeticFault::None;  // set when Kind is Fault
  CalculationSteps Steps;                         // meaningful when Computed or Fault
};

// Validates, then computes the breath alcohol by the Widmark method.
//
// Validation, first match wins, exact comparisons with 0:
//   all three volumes 0 -> NoDrink; hours and minutes 0 -> NoTime;
//   weight 0 -> NoWeight. Nothing else is refused (negatives pass).
// Computation, IEEE double, each step in this order:
//   volume = Beer*BeerStr/100 + Sake*SakeStr/100, then + OtherStr*Other/100
//   mass = volume * SpecificGravity;  water = DistributionFactor * BodyWeight
//   T = hours, or RoundHalfEven(minutes*1e10/60)/1e10 + hours
//   C = RoundHalfEven(mass/water*1e10)/1e10
//   blood = (C - EliminationRate*T) * 1000;  Breath = blood / BreathDivisor
// The initial texts give Computed with Breath 0.1710825893.
//
// Instead of trapping, a step that divides by 0, gives an infinity or NaN, or
// uses an input that is not finite ends the computation with Kind Fault and
// the fault's kind.
CalculationOutcome Calculate(const CalculationInputs& inputs);

}  // namespace widmark
