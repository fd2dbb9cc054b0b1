#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace widmark {

// The thirteen numbers of one calculation, one per text box; kInputBoxes
// says which box fills which field.
struct CalculationInputs {
  double SakeVolume = 0;          // CC
  double BeerVolume = 0;          // CC
  double BodyWeight = 0;          // kg
  double ElapsedHours = 0;        // whole hours since drinking began
  double SpecificGravity = 0;     // grams of ethanol per CC
  double DistributionFactor = 0;  // Widmark r
  double EliminationRate = 0;     // per mille per hour
  double ElapsedMinutes = 0;      // minutes beyond the hours
  double OtherVolume = 0;         // CC
  double SakeStrength = 0;        // degrees (percent by volume)
  double BeerStrength = 0;        // degrees
  double OtherStrength = 0;       // degrees
  double BreathDivisor = 0;       // blood mg/L divided by this gives breath mg/L

  friend bool operator==(const CalculationInputs&, const CalculationInputs&) = default;
};

// How ElapsedMinutes count towards ElapsedHours.
inline constexpr int kMinutesPerHour = 60;

inline constexpr std::size_t kInputCount = 13;

// One text box of the inputs: its designed name, the field it fills and what
// the worksheet calls it.
struct InputBox {
  std::string_view name;  // "Text1" to "Text13"
  double CalculationInputs::*field;
  std::string_view title;  // UTF-8
  std::string_view unit;   // may be empty
};

// Every input box once, in the window's reading order: top to bottom, and on
// one line the volume before its strength. The worksheet lists them so.
inline constexpr std::array<InputBox, kInputCount> kInputBoxes = {{
    {"Text1", &CalculationInputs::SakeVolume, "日本酒の量", "CC"},
    {"Text10", &CalculationInputs::SakeStrength, "日本酒の度数", "度"},
    {"Text2", &CalculationInputs::BeerVolume, "ビールの量", "CC"},
    {"Text11", &CalculationInputs::BeerStrength, "ビールの度数", "度"},
    {"Text9", &CalculationInputs::OtherVolume, "ワインその他の量", "CC"},
    {"Text12", &CalculationInputs::OtherStrength, "ワインその他の度数", "度"},
    {"Text3", &CalculationInputs::BodyWeight, "体重", "kg"},
    {"Text4", &CalculationInputs::ElapsedHours, "飲酒開始後の経過時間", "時間"},
    {"Text8", &CalculationInputs::ElapsedMinutes, "経過時間の分", "分"},
    {"Text5", &CalculationInputs::SpecificGravity, "エタノールの比重", ""},
    {"Text6", &CalculationInputs::DistributionFactor, "アルコール体内分布係数", ""},
    {"Text7", &CalculationInputs::EliminationRate, "体内アルコール減少率", "g/kg/時間"},
    {"Text13", &CalculationInputs::BreathDivisor, "血中量の呼気量への換算率", ""},
}};

// Where a box's text stands in InputTexts: its number less one.
//   "Text1" -> 0, "Text13" -> 12
constexpr std::size_t TextIndex(std::string_view box_name) {
  std::size_t number = 0;
  for (char c : box_name.substr(std::string_view("Text").size()))
    number = number * 10 + static_cast<std::size_t>(c - '0');
  return number - 1;
}

// The name of the box that fills `field`; empty for none, which the table
// does not leave.
//   &CalculationInputs::SpecificGravity -> "Text5"
constexpr std::string_view BoxNameOf(double CalculationInputs::*field) {
  for (const InputBox& box : kInputBoxes)
    if (box.field == field) return box.name;
  return {};
}

// The names of the input boxes in the order of their numbers, Text1 first:
// the order the calculate command reads them in.
inline constexpr std::array<std::string_view, kInputCount> kInputBoxNamesByNumber = [] {
  std::array<std::string_view, kInputCount> names{};
  for (const InputBox& box : kInputBoxes) names[TextIndex(box.name)] = box.name;
  return names;
}();

// The texts of Text1 to Text13, in that order (UTF-8).
using InputTexts = std::array<std::string, kInputCount>;

// Reads every text with ReadNumber into the field of its box; nothing is
// tested yet.
//   texts[0] "200" -> SakeVolume 200,  texts[12] "" -> BreathDivisor 0
CalculationInputs ReadCalculationInputs(const InputTexts& texts);

}  // namespace widmark
