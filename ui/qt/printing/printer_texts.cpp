#include "printer_texts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>

namespace widmark {
namespace {

constexpr const char* kContext = "PrinterDescription";

// The Japanese of a text of the printer's description, or the text itself.
QString Japanese(const QString& text) {
  const QByteArray source = text.toUtf8();
  const QString translated = QCoreApplication::translate(kContext, source.constData());
  if (translated != text) return translated;
  // A paper size without margins: "4x6.Borderless".
  const QString borderless = QStringLiteral(".Borderless");
  if (text.endsWith(borderless) && text.size() > borderless.size())
    return QCoreApplication::translate(kContext, "%1 borderless")
        .arg(Japanese(text.chopped(borderless.size())));
  return text;
}

void TranslateTexts(QDialog& properties) {
  for (auto* label : properties.findChildren<QLabel*>()) {
    const QString text = Japanese(label->text());
    if (text != label->text()) label->setText(text);
  }
  for (auto* group : properties.findChildren<QGroupBox*>()) {
    const QString title = Japanese(group->title());
    if (title != group->title()) group->setTitle(title);
  }
  for (auto* choices : properties.findChildren<QComboBox*>())
    for (int i = 0; i < choices->count(); ++i) {
      const QString text = Japanese(choices->itemText(i));
      if (text != choices->itemText(i)) choices->setItemText(i, text);
    }
}

// The properties dialog is made, and made anew for another printer, as a
// child of the print dialog; its texts are in place by the time it shows.
class PropertiesWatch : public QObject {
 public:
  explicit PropertiesWatch(QPrintDialog& dialog) : QObject(&dialog), dialog_(dialog) {
    dialog.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_ && event->type() == QEvent::ChildAdded) {
      QObject* child = static_cast<QChildEvent*>(event)->child();
      if (child->isWidgetType()) child->installEventFilter(this);
    } else if (watched != &dialog_ && event->type() == QEvent::Show) {
      if (auto* properties = qobject_cast<QDialog*>(watched)) TranslateTexts(*properties);
    }
    return false;
  }

 private:
  QPrintDialog& dialog_;
};

}  // namespace

void ShowPrinterTextsInJapanese(QPrintDialog& dialog) { new PropertiesWatch(dialog); }

}  // namespace widmark
