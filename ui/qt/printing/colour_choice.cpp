#include "colour_choice.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>

#include "cups_job_options.h"

namespace widmark {
namespace {

// The widgets of Qt's dialog, by the names its form gives them.
QGroupBox* ColourGroup(const QPrintDialog& dialog) {
  return dialog.findChild<QGroupBox*>(QStringLiteral("colorMode"));
}
QRadioButton* GreysButton(const QPrintDialog& dialog) {
  return dialog.findChild<QRadioButton*>(QStringLiteral("grayscale"));
}

bool PrintsColourAndGreys(const QPrinterInfo& printer) {
  const QList<QPrinter::ColorMode> modes = printer.supportedColorModes();
  return modes.contains(QPrinter::Color) && modes.contains(QPrinter::GrayScale);
}

// Qt hides the choice whenever a printer of the print system is chosen; it is
// shown again after Qt, as the dialog shows and when the printer changes.
class ShowColourChoice : public QObject {
 public:
  explicit ShowColourChoice(QPrintDialog& dialog) : QObject(&dialog), dialog_(dialog) {
    dialog.installEventFilter(this);
    if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
      connect(printers, &QComboBox::currentIndexChanged, this, &ShowColourChoice::Update);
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
    const QPrinter& printer = *dialog_.printer();
    // A PDF file: Qt's own choice, as Qt sets it.
    if (!group || !greys || !colour || printer.outputFormat() != QPrinter::NativeFormat) return;
    const QPrinterInfo info(printer);
    const bool both = PrintsColourAndGreys(info);
    group->setVisible(both);
    if (both) (info.defaultColorMode() == QPrinter::GrayScale ? greys : colour)->setChecked(true);
  }

  QPrintDialog& dialog_;
};

}  // namespace

void OfferColourChoice(QPrintDialog& dialog) { new ShowColourChoice(dialog); }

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
