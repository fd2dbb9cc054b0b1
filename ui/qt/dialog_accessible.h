#pragma once

#include <QAccessibleWidget>

class QDialog;

namespace widmark {

// What a screen reader finds in a box or a dialog of the program: what Qt's
// own accessible of it offers (a message box is an alert named by its title,
// its text the value and its informative text the help; any other dialog is a
// dialog) and, while it holds the program's other windows, the modal state,
// which Qt's own does not report.
class DialogAccessible : public QAccessibleWidget {
 public:
  DialogAccessible(QDialog* dialog, QAccessible::Role role);

  QAccessible::State state() const override;
  QString text(QAccessible::Text kind) const override;
};

}  // namespace widmark
