#pragma once

// The thirteen input boxes by the numbers of their names, as the window's
// design numbers them, for every test that types into them. Written out here
// apart from the program's own box table, so that a slip in either shows.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/calculation_inputs.h"
#include "ui/window/control_table.h"

namespace widmark::testing {

// Each named as the field it fills.
enum Box : std::size_t {
  SakeVolume = 1,      // Text1, CC
  BeerVolume,          // Text2, CC
  BodyWeight,          // Text3, kg
  ElapsedHours,        // Text4
  SpecificGravity,     // Text5
  DistributionFactor,  // Text6
  EliminationRate,     // Text7
  ElapsedMinutes,      // Text8
  OtherVolume,         // Text9, CC
  SakeStrength,        // Text10, degrees
  BeerStrength,        // Text11, degrees
  OtherStrength,       // Text12, degrees
  BreathDivisor,       // Text13
};

inline constexpr Box kAllBoxes[] = {
    SakeVolume,         BeerVolume,      BodyWeight,     ElapsedHours, SpecificGravity,
    DistributionFactor, EliminationRate, ElapsedMinutes, OtherVolume,  SakeStrength,
    BeerStrength,       OtherStrength,   BreathDivisor};

// "Text1" for SakeVolume.
inline std::string BoxName(Box box) { return "Text" + std::to_string(std::size_t{box}); }

// The box's text in InputTexts: Text1 first.
inline std::string& TextOf(InputTexts& texts, Box box) { return texts[box - 1]; }

// The text a fresh window shows in the box.
inline const std::string& InitialTextOf(Box box) { return InitialInputTexts()[box - 1]; }

using Edits = std::vector<std::pair<Box, std::string_view>>;

// The initial texts with some boxes retyped.
inline InputTexts Typed(const Edits& edits, InputTexts texts = InitialInputTexts()) {
  for (const auto& [box, text] : edits) TextOf(texts, box) = std::string(text);
  return texts;
}

}  // namespace widmark::testing
