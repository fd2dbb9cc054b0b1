/*
 * Prints the window and its worksheet on one page. The dialog path prepares a printer, lets the
 * user change it, and only then builds the worksheet and hands both to the painting step. That
 * step needs no dialog and reports its outcome as a PrintResult.
 */
#include "window_printer.h"

#include <QDateTime>
#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QWidget>

#include "page_painter.h"
#include "ui/control_table.h"

namespace widmark {
namespace {

// The window's caption, also the name of the print job and of a PDF file.
const QString kDocumentName = QString::fromUtf8(Form1Window().caption);

PrintTime Now() {
  // The clock is read once: separate readings around midnight could join 23:59:59 to the next
  // day's date.
  const QDateTime now = QDateTime::currentDateTime();
  return {now.date().year(), now.date().month(),  now.date().day(),
          now.time().hour(), now.time().minute(), now.time().second()};
}

}  // namespace

Worksheet WorksheetToPrint(const InputTexts& texts) {
  return MakeWorksheet(texts, Now(), WIDMARK_VERSION);
}

void OfferPdfFile(QPrinter& printer) {
  if (printer.outputFormat() != QPrinter::PdfFormat || !printer.outputFileName().isEmpty()) return;
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The standard path may name a folder that was never created, so its existence is tested too.
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  printer.setOutputFileName(QDir(folder).filePath(kDocumentName + QStringLiteral(".pdf")));
}

PrintResult PrintWindowPage(QPrinter& printer, QWidget& window, const Worksheet& worksheet) {
  QPainter painter;
  if (!painter.begin(&printer)) return PrintResult::Failed;
  PaintPage(painter, PageArea(printer), window, worksheet);
  // Ending the painter finishes the print job, so the printer's state is read only afterwards,
  // when a late error can show.
  if (!painter.end()) return PrintResult::Failed;
  const QPrinter::PrinterState state = printer.printerState();
  return state == QPrinter::Error || state == QPrinter::Aborted ? PrintResult::Failed
                                                                : PrintResult::Printed;
}

PrintResult PrintWindowWithDialog(QWidget& window, const InputTexts& texts) {
  QPrinter printer(QPrinter::HighResolution);  // the default printer, if there is one
  printer.setDocName(kDocumentName);
  OfferPdfFile(printer);

  // The dialog writes the user's choices into `printer`, so the format and file name may differ
  // afterwards from those offered.
  QPrintDialog dialog(&printer, &window);
  dialog.setWindowTitle(QStringLiteral("印刷"));
  // One page: no ranges, no selection.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  if (dialog.exec() != QDialog::Accepted) return PrintResult::Cancelled;
  // PDF output with no file would print nothing at all.
  if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
    return PrintResult::Failed;
  // The worksheet is made after the dialog closes, so its time stamp is that of printing, not of
  // opening the dialog.
  return PrintWindowPage(printer, window, WorksheetToPrint(texts));
}

}  // namespace widmark
