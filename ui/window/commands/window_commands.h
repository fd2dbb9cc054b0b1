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
// the button is back; a cancelled one shows nothing. While a job of an
// earlier print has not yet come out of its printer, asks first whether to
// print another copy, and prints nothing unless the answer is Yes.
void PrintCommand(WindowServices& window);

// What became of a print after the print system took it, once the window
// is free to tell it: the notice's box; where it asks whether to cancel the
// job and the answer is Yes, the job is cancelled.
void PrintNewsCommand(WindowServices& window, const PrintNews& news);

// "閉じる": closes the window, which ends the program. Asks nothing.
void CloseCommand(WindowServices& window);

}  // namespace widmark
