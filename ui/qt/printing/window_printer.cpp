#include "window_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <chrono>

#include "colour_choice.h"
#include "page_painter.h"
#include "print_job_check.h"
#include "printer_pages.h"
#include "printer_texts.h"
#include "ui/window/window_identity.h"
#include "waiting_print_dialog.h"
#include "whole_print.h"

namespace widmark {
namespace {

// The window's caption, also the name of the print job and of a PDF file.
const QString kDocumentName = QString::fromUtf8(kForm1Caption);

bool IsWritableFolder(const QString& folder) {
  const QFileInfo info(folder);
  return !folder.isEmpty() && info.isDir() && info.isWritable();
}

}  // namespace

QByteArray PdfDocument(const QPrinter& printer, QWidget& window, const Worksheet& worksheet) {
  // Qt's PDF printer, unlike QPdfWriter, draws in greys when asked to; it
  // writes into a file of its own, read back once complete.
  const QTemporaryDir folder;
  if (!folder.isValid()) return {};
  const QString path = folder.filePath(QStringLiteral("page.pdf"));
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(path);
  pdf.setDocName(printer.docName());
  pdf.setCreator(printer.creator());
  pdf.setResolution(printer.resolution());
  pdf.setPageLayout(printer.pageLayout());
  pdf.setColorMode(printer.colorMode());

  PrinterPages pages(pdf);
  QPainter painter;
  if (!painter.begin(&pages)) return {};
  const bool painted =
      PaintPages(painter, pdf, PageArea(pdf.pageLayout(), pdf.resolution()), window, worksheet);
  if (!painter.end() || !painted) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

bool IsCompletePdf(const QByteArray& pdf) {
  return pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF");
}

bool WritePdfFile(const QString& path, const QByteArray& pdf) {
  if (!IsCompletePdf(pdf)) return false;
  const QFileInfo target(path);
  if (target.exists() && !target.isFile() && !target.isDir()) {
    // Renaming a file over a device or a pipe would replace it.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const bool written = file.write(pdf) == pdf.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
  }
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.commit();
}

void OfferPdfFile(QPrinter& printer) {
  if (printer.outputFormat() != QPrinter::PdfFormat || !printer.outputFileName().isEmpty()) return;
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!IsWritableFolder(folder)) folder = QDir::homePath();
  if (!IsWritableFolder(folder))
    folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
  printer.setOutputFileName(QDir(folder).filePath(kDocumentName + QStringLiteral(".pdf")));
}

PrintResult PrintWindowPages(QPrinter& printer, QWidget& window, const Worksheet& worksheet,
                             std::optional<TakenJob>* taken) {
  PrintEveryPage(printer);
  if (!printer.outputFileName().isEmpty())
    return WritePdfFile(printer.outputFileName(), PdfDocument(printer, window, worksheet))
               ? PrintResult::Printed
               : PrintResult::Failed;

  PrinterPages pages(printer);
  QPainter painter;
  if (!painter.begin(&pages)) return PrintResult::Failed;
  const bool painted = PaintPages(
      painter, printer, PageArea(printer.pageLayout(), printer.resolution()), window, worksheet);
  // Qt's engine for CUPS makes the job inside end().
  const auto handed = std::chrono::steady_clock::now();
  if (!painter.end() || !painted || !PrintSystemTookTheJob(printer)) return PrintResult::Failed;
  const QPrinter::PrinterState state = printer.printerState();
  if (state == QPrinter::Error || state == QPrinter::Aborted) return PrintResult::Failed;
  if (taken && printer.outputFormat() == QPrinter::NativeFormat)
    *taken =
        TakenJob{printer.printerName().section(QLatin1Char('/'), 0, 0), printer.docName(), handed};
  return PrintResult::Printed;
}

PrintResult PrintWindowWithDialog(QWidget& window, const Worksheet& worksheet,
                                  const DialogPrint& with) {
  const PrintSystemPrinters asked = with.printers ? PrintSystemPrinters() : PrintersAsQtSeesThem();
  const PrintSystemPrinters& printers = with.printers ? *with.printers : asked;
  QPrinter printer(QPrinter::HighResolution);  // the default printer, if there is one
  printer.setDocName(kDocumentName);
  printer.setCreator(kDocumentName);
  OfferPdfFile(printer);

  // On the heap and watched: a dialog on the stack would be freed twice if
  // the window took its children with it while the dialog is open.
  const QPointer<WaitingPrintDialog> dialog =
      new WaitingPrintDialog(&printer, &window, printers.Names(), with.answer_bound);
  dialog->setWindowTitle(QStringLiteral("印刷"));
  dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  OfferOnlyWholePrints(*dialog);
  OfferColourChoice(*dialog, printers);
  ShowPrinterTextsInJapanese(*dialog);
  if (with.opened) with.opened(*dialog);
  const bool accepted = dialog->exec() == QDialog::Accepted && dialog;
  const bool unreachable = dialog && dialog->Unreachable();
  if (accepted) ApplyColourChoice(*dialog, printer);
  delete dialog;
  if (unreachable) return PrintResult::Failed;
  if (!accepted) return PrintResult::Cancelled;
  // PDF output with no file would print nothing at all.
  if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
    return PrintResult::Failed;
  return PrintWindowPages(printer, window, worksheet, with.taken);
}

}  // namespace widmark
