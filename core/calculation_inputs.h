#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace widmark {

// The thirteen numbers of one calculation, one per text box.
struct CalculationInputs {
  double SakeVolume = 0;          // Text1, CC
  double BeerVolume = 0;          // Text2, CC
  double BodyWeight = 0;          // Text3, kg
  double ElapsedHours = 0;        // Text4, whole hours since drinking began
  double SpecificGravity = 0;     // Text5, grams of ethanol per CC
  double DistributionFactor = 0;  // Text6, Widmark r
  double EliminationRate = 0;     // Text7, per mille per hour
  double ElapsedMinutes = 0;      // Text8, minutes beyond the hours
  double OtherVolume = 0;         // Text9, CC
  double SakeStrength = 0;        // Text10, degrees (percent by volume)
  double BeerStrength = 0;        // Text11, degrees
  double OtherStrength = 0;       // Text12, degrees
  double BreathDivisor = 0;       // Text13, blood mg/L divided by this gives breath mg/L

  friend bool operator==(const CalculationInputs&, const CalculationInputs&) = default;
};

inline constexpr std::size_t InputCount = 13;

// The texts of Text1 to Text13, in that order (UTF-8).
using InputTexts = std::array<std::string, InputCount>;

// The texts that a fresh window shows in Text1 to Text13.
inline const InputTexts& InitialInputTexts() {
  static const InputTexts texts = {"200", "300", "70", "1", "0.7947", "0.96", "0.19",
                                   "0",   "0",   "15", "5", "0",      "2000"};
  return texts;
}

// Reads every text with ReadNumber, Text1 first and Text13 last; nothing is
// tested yet.
//   texts[0] "200" -> SakeVolume 200,  texts[12] "" -> BreathDivisor 0
CalculationInputs ReadCalculationInputs(const InputTexts& texts);

}  // namespace widmark
