#pragma once

#include "core/message.h"
#include "ui/window/window_services.h"

namespace widmark {

// "計算する": reads Text1 to Text13, computes, and shows the report: the
// result label before the box where the report says so, the box, then the
// result label after it. A refused input or an arithmetic fault leaves the
// result label as it was.
void CalculateCommand(WindowServices& window);

// The box that CalculateCommand would show for the texts as they stand,
// without showing it or changing any control.
MessageRequest CalculateCommandMessage(WindowServices& window);

}  // namespace widmark
