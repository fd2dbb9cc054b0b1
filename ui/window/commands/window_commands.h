#pragma once

#include "ui/window/window_services.h"

namespace widmark {

// "入力数値抹消": writes fresh inputs into Text1 to Text12, in a fixed order,
// and "0" into the result label. Text13, the divisor, keeps what the user
// typed. Shows no message.
void ClearCommand(WindowServices& window);

// "印刷する": reads Text1 to Text13 and makes their worksheet, stamped with
// the services' clock and this program's version; hides its own button,
// prints the window with the worksheet, and shows the button again whatever
// the print gave. A print that failed is told in the print-failure box once
// the button is back; a cancelled one shows nothing.
void PrintCommand(WindowServices& window);

// "閉じる": closes the window, which ends the program. Asks nothing.
void CloseCommand(WindowServices& window);

}  // namespace widmark
