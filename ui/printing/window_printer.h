#pragma once

#include "core/calculation_inputs.h"
#include "ui/window_services.h"

class QWidget;

namespace widmark {

// Opens the standard print dialog with the default printer chosen and prints
// an image of `window` as it is currently shown, scaled to the page with its
// proportions kept. `texts` are the window's inputs, Text1 to Text13.
PrintResult PrintWindowWithDialog(QWidget& window, const InputTexts& texts);

}  // namespace widmark
