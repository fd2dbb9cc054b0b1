#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include "core/worksheet.h"
#include "printer_list.h"
#include "taken_job.h"
#include "ui/window/printing/print_times.h"
#include "ui/window/window_services.h"

class QDialog;
class QPrinter;
class QWidget;

namespace widmark {

// What a print through the dialog may be given, and what it hands back.
struct DialogPrint {
  // What the print system said of its printers just before (see
  // PrinterListQuestion); null: the dialog asks Qt for them, on this thread.
  const PrintSystemPrinters* printers = nullptr;
  // Hears of the dialog before it shows.
  std::function<void(QDialog&)> opened;
  // Where a job that the print system took is told.
  std::optional<TakenJob>* taken = nullptr;
  // How long 印刷 waits for the scheduler to answer for the chosen printer.
  std::chrono::milliseconds answer_bound = PrintTimes().printer_list_bound;
};

// Opens the standard print dialog with the default printer chosen, where the
// user may also pick another printer or a PDF file, and prints `window` as
// it is currently shown, scaled with its proportions kept, and `worksheet`
// with its plot, on as many pages as the paper needs (see PaintPages).
// Cancelled when the dialog is cancelled; Failed when the printer or the
// file refused the pages, or the scheduler gave no answer (the dialog waits
// for it without freezing the window, see WaitingPrintDialog); Printed once
// the pages have been handed over.
PrintResult PrintWindowWithDialog(QWidget& window, const Worksheet& worksheet,
                                  const DialogPrint& with = {});

// Prints the pages onto a printer that is set up already, without a dialog.
// A printer with an output file gets a PDF file that is either complete or
// not written at all (see WritePdfFile); any other printer is Failed when it
// cannot begin, cannot end, or reports an error or an abort, or when the
// print system did not take the job. A job that the print system took is
// told in `taken`, if given.
PrintResult PrintWindowPages(QPrinter& printer, QWidget& window, const Worksheet& worksheet,
                             std::optional<TakenJob>* taken = nullptr);

// The pages as a PDF document in memory, laid out as `printer` would lay
// them out (paper, orientation, margins, resolution, title, colour or
// greys). Empty when the PDF engine refused them.
QByteArray PdfDocument(const QPrinter& printer, QWidget& window, const Worksheet& worksheet);

// Whether `pdf` is a whole PDF document: a header first and the end-of-file
// marker last. A document cut short by a full disk has no marker at its end.
bool IsCompletePdf(const QByteArray& pdf);

// Puts `pdf` at `path`, but only a complete document, and only once it has
// been written in full: a regular file (or a new one) is replaced at once
// by a fully written file beside it, so that an earlier file of that name is
// left as it was when anything fails. A device or a pipe is written directly.
// False when nothing complete arrived there.
bool WritePdfFile(const QString& path, const QByteArray& pdf);

// A machine without printers gives QPrinter PDF output with no file, which
// refuses to begin; this names a file in a folder that can be written (the
// documents folder, else the home folder, else the temporary folder) so that
// the dialog offers it. Any other printer is left as it is.
void OfferPdfFile(QPrinter& printer);

}  // namespace widmark
