#pragma once

#include "ui/window/window_services.h"

namespace widmark {

// "計算する": reads Text1 to Text13, computes, and shows the report: the
// result label before the box where the report says so, the box, then the
// result label after it. A refused input or an arithmetic fault leaves the
// result label as it was.
void CalculateCommand(WindowServices& window);

}  // namespace widmark
