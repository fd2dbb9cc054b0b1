#include "whole_print.h"

#include <QComboBox>
#include <QEvent>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>

#include "cups_job_options.h"

namespace widmark {
namespace {

// Qt's dialog decides what its range widgets show each time it is shown,
// after anything done before: they are taken away as it shows.
class HidePagePicking : public QObject {
 public:
  explicit HidePagePicking(QPrintDialog& dialog) : QObject(&dialog), dialog_(dialog) {
    dialog.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_ && event->type() == QEvent::Show) Hide();
    return false;
  }

 private:
  // The widgets of Qt's dialog, by the names its form gives them.
  void Hide() {
    if (auto* all = dialog_.findChild<QRadioButton*>(QStringLiteral("printAll")))
      all->setChecked(true);
    if (auto* page_set = dialog_.findChild<QComboBox*>(QStringLiteral("pageSetCombo")))
      page_set->setCurrentIndex(0);  // all pages
    for (const char* name : {"gbPrintRange", "pageSetLabel", "pageSetCombo"})
      if (auto* widget = dialog_.findChild<QWidget*>(QString::fromLatin1(name))) widget->hide();
  }

  QPrintDialog& dialog_;
};

}  // namespace

void OfferOnlyWholePrints(QPrintDialog& dialog) {
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  new HidePagePicking(dialog);
}

void PrintEveryPage(QPrinter& printer) {
  printer.setPrintRange(QPrinter::AllPages);
  printer.setPageRanges(QPageRanges());
  ClearJobOption(printer, QStringLiteral("page-set"));
  ClearJobOption(printer, QStringLiteral("page-ranges"));
}

}  // namespace widmark
