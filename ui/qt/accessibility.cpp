#include "accessibility.h"

#include <QAccessible>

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

}  // namespace

void InstallAccessibility() {
  static const bool kInstalled = [] {
    QAccessible::installFactory(PaintedControlFactory);
    return true;
  }();
  (void)kInstalled;
}

}  // namespace widmark
