#pragma once

#include <array>
#include <string_view>

#include "core/calculation_inputs.h"

namespace widmark {

// The text boxes that hold the inputs, in the order the calculation reads them.
inline constexpr std::array<std::string_view, InputCount> kInputTextBoxes = {
    "Text1", "Text2", "Text3",  "Text4",  "Text5",  "Text6", "Text7",
    "Text8", "Text9", "Text10", "Text11", "Text12", "Text13"};

// The boxed result field beside "ミリグラム".
inline constexpr std::string_view kResultLabel = "Label24";

}  // namespace widmark
