#pragma once

#include "core/calculation_inputs.h"
#include "core/worksheet.h"
#include "ui/window_services.h"

class QPrinter;
class QWidget;

namespace widmark {

// Opens the standard print dialog with the default printer chosen, where the
// user may also pick another printer or a PDF file, and prints one page: an
// image of `window` as it is currently shown, scaled to the page with its
// proportions kept, and under it the worksheet of the calculation that
// `texts` (the window's Text1 to Text13) give.
// Cancelled when the dialog is cancelled; Failed when the printer or the
// file refused the page; Printed once the page has been handed over.
PrintResult PrintWindowWithDialog(QWidget& window, const InputTexts& texts);

// Prints the page onto a printer that is set up already, a real one or a PDF
// file, without a dialog. Failed when it cannot begin or ends in error.
PrintResult PrintWindowPage(QPrinter& printer, QWidget& window, const Worksheet& worksheet);

// A machine without printers gives QPrinter PDF output with no file, which
// refuses to begin; this names a file (in the documents folder, else the home
// folder) so that the dialog offers it. Any other printer is left as it is.
void OfferPdfFile(QPrinter& printer);

// The worksheet of `texts`, stamped with this program's version and the
// local time now.
Worksheet WorksheetToPrint(const InputTexts& texts);

}  // namespace widmark
