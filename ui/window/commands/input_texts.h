#pragma once

#include "core/calculation_inputs.h"
#include "ui/window/window_services.h"

namespace widmark {

// The texts of Text1 to Text13 as the user left them, read in that order;
// what the calculation and the worksheet of a print start from.
InputTexts ReadInputTexts(WindowServices& window);

}  // namespace widmark
