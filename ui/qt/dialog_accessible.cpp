/*
 * Answers assistive technology's queries from the QAccessibleWidget base, changing only the modal
 * flag and, for message boxes, the name, value and help.
 */
#include "dialog_accessible.h"

#include <QDialog>
#include <QMessageBox>

namespace widmark {

DialogAccessible::DialogAccessible(QDialog* dialog, QAccessible::Role role)
    : QAccessibleWidget(dialog, role) {}

QAccessible::State DialogAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // A dialog embedded in another widget can have modality set, yet it blocks nothing.
  state.modal = widget()->isWindow() && widget()->isModal();
  return state;
}

QString DialogAccessible::text(QAccessible::Text kind) const {
  const auto* box = qobject_cast<const QMessageBox*>(widget());
  if (!box) return QAccessibleWidget::text(kind);
  switch (kind) {
    case QAccessible::Name: {
      const QString title = QAccessibleWidget::text(kind);
      // With an empty title, Name and Value both give the message.
      return title.isEmpty() ? box->text() : title;
    }
    case QAccessible::Value:
      return box->text();
    case QAccessible::Help:
      return box->informativeText();
    default:
      return QAccessibleWidget::text(kind);
  }
}

}  // namespace widmark
