#include "colour_choice.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>

#include "cups_job_options.h"
#include "printer_list.h"

namespace widmark {
namespace {

// The widgets of Qt's dialog, by the names its form gives them.
QGroupBox* ColourGroup(const QPrintDialog& dialog) {
  return dialog.findChild<QGroupBox*>(QStringLiteral("colorMode"));
}
QRadioButton* GreysButton(const QPrintDialog& dialog) {
  return dialog.findChild<QRadioButton*>(QStringLiteral("grayscale"));
}

// Qt hides the choice whenever a printer of the print system is chosen; it is
// shown again after Qt, as the dialog shows and when the printer changes.
class ShowColourChoice : public QObject {
 public:
  ShowColourChoice(QPrintDialog& dialog, const PrintSystemPrinters& printers)
      : QObject(&dialog), dialog_(dialog), printers_(printers) {
    dialog.installEventFilter(this);
    list_ = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    if (list_) connect(list_, &QComboBox::currentIndexChanged, this, &ShowColourChoice::Update);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_ && event->type() == QEvent::Show) Update();
    return false;
  }

 private:
  void Update() {
    QGroupBox* group = ColourGroup(dialog_);
    QRadioButton* greys = GreysButton(dialog_);
    auto* colour = dialog_.findChild<QRadioButton*>(QStringLiteral("color"));
    // A PDF file, the list's last entry: Qt's own choice, as Qt sets it.
    const PrintSystemPrinter* printer = list_ ? printers_.Find(list_->currentText()) : nullptr;
    if (!group || !greys || !colour || !printer) return;
    group->setVisible(printer->colour);
    if (printer->colour) (printer->greys_by_default ? greys : colour)->setChecked(true);
  }

  QPrintDialog& dialog_;
  const PrintSystemPrinters& printers_;
  QComboBox* list_ = nullptr;
};

}  // namespace

void OfferColourChoice(QPrintDialog& dialog, const PrintSystemPrinters& printers) {
  new ShowColourChoice(dialog, printers);
}

void ApplyColourChoice(const QPrintDialog& dialog, QPrinter& printer) {
  if (printer.outputFormat() != QPrinter::NativeFormat) return;
  // Shown only for a printer that prints both.
  const QGroupBox* group = ColourGroup(dialog);
  const QRadioButton* greys_button = GreysButton(dialog);
  if (!group || group->isHidden() || !greys_button) return;
  // After Qt's accept(): the printer is in greys where プロパティ chose them.
  const bool greys = greys_button->isChecked() || printer.colorMode() == QPrinter::GrayScale;
  printer.setColorMode(greys ? QPrinter::GrayScale : QPrinter::Color);
  SetJobOption(printer, QStringLiteral("print-color-mode"),
               greys ? QStringLiteral("monochrome") : QStringLiteral("color"));
}

}  // namespace widmark
