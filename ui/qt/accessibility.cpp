#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QMessageBox>

#include "ui/qt/dialog_accessible.h"
#include "ui/qt/form1.h"
#include "ui/qt/widgets/caption_label.h"
#include "ui/qt/widgets/caption_label_accessible.h"
#include "ui/qt/widgets/text_box.h"
#include "ui/qt/widgets/text_box_accessible.h"

namespace widmark {
namespace {

QAccessibleInterface* PaintedControlFactory(const QString&, QObject* object) {
  if (auto* label = qobject_cast<CaptionLabel*>(object)) return new CaptionLabelAccessible(label);
  if (auto* box = dynamic_cast<TextBox*>(object)) return new TextBoxAccessible(box);
  return nullptr;
}

// A plain widget is a filler to a screen reader; the window is a frame,
// which it announces by its title.
QAccessibleInterface* Form1Frame(const QString&, QObject* object) {
  if (auto* form = dynamic_cast<Form1*>(object))
    return new QAccessibleWidget(form, QAccessible::Window);
  return nullptr;
}

// Asked with each class name of an object in turn, from its own up, as Qt's
// own factory is: a message box gets its alert, any other dialog a dialog,
// as from Qt.
QAccessibleInterface* DialogFactory(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("QMessageBox"))
    if (auto* box = qobject_cast<QMessageBox*>(object))
      return new DialogAccessible(box, QAccessible::AlertMessage);
  if (class_name == QLatin1String("QDialog"))
    if (auto* dialog = qobject_cast<QDialog*>(object))
      return new DialogAccessible(dialog, QAccessible::Dialog);
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static const bool kInstalled = [] {
    QAccessible::installFactory(DialogFactory);
    QAccessible::installFactory(PaintedControlFactory);
    QAccessible::installFactory(Form1Frame);
    return true;
  }();
  (void)kInstalled;
}

}  // namespace widmark
