/*
 * Carries out requests that name controls in UTF-8 on a real Qt window. Each call looks its
 * control up afresh by name and class and converts text between UTF-8 and QString. Where none is
 * found a warning is logged, a read gives an empty string and a write does nothing. The window is
 * held by reference and must outlive this object.
 */
#include "qt_window_services.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "core/calculation_inputs.h"
#include "ui/caption_label.h"
#include "ui/printing/window_printer.h"

namespace widmark {

QString PromptText(std::string_view prompt) {
  return QString::fromUtf8(prompt).replace(QString::fromUtf8(LineBreak), QStringLiteral("\n"));
}

template <class Control>
Control* QtWindowServices::Find(std::string_view name) const {
  // Controls nested in a container are not found; one of a class derived from Control is.
  auto* control = window_.findChild<Control*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
  if (!control)
    qWarning("The window has no control %.*s of that kind", int(name.size()), name.data());
  return control;
}

MessageReply QtWindowServices::ShowMessage(const MessageRequest& request) {
  QMessageBox box(&window_);
  box.setWindowTitle(QString::fromUtf8(request.Title));
  box.setFont(window_.font());  // the window's Japanese face, not the desktop's
  box.setIcon(QMessageBox::NoIcon);
  // Otherwise a prompt that looks like markup would be rendered as such.
  box.setTextFormat(Qt::PlainText);
  box.setText(PromptText(request.Prompt));

  // Buttons of one role keep the order they were added in every platform's
  // layout; Yes and No roles would be swapped by some.
  const bool yes_no = request.Buttons == ButtonSet::YesNo;
  QPushButton* first = box.addButton(yes_no ? QStringLiteral("はい") : QStringLiteral("OK"),
                                     QMessageBox::ActionRole);
  QPushButton* last =
      yes_no ? box.addButton(QStringLiteral("いいえ"), QMessageBox::ActionRole) : first;
  box.setDefaultButton(first);
  // Qt picks an escape button by role, and two action buttons give it none to pick, so Escape
  // would do nothing.
  box.setEscapeButton(last);
  box.exec();

  if (!yes_no) return MessageReply::Ok;
  // The buttons are custom ones, for which exec() returns no standard code, so the button itself
  // is compared.
  return box.clickedButton() == first ? MessageReply::Yes : MessageReply::No;
}

std::string QtWindowServices::GetText(std::string_view text_box) {
  const auto* edit = Find<QLineEdit>(text_box);
  return edit ? edit->text().toStdString() : std::string();
}

void QtWindowServices::SetText(std::string_view text_box, std::string_view text) {
  if (auto* edit = Find<QLineEdit>(text_box)) edit->setText(QString::fromUtf8(text));
}

void QtWindowServices::SetCaption(std::string_view label, std::string_view caption) {
  if (auto* control = Find<CaptionLabel>(label)) control->SetCaption(QString::fromUtf8(caption));
}

void QtWindowServices::SetVisible(std::string_view button, bool visible) {
  if (auto* control = Find<QPushButton>(button)) control->setVisible(visible);
}

PrintResult QtWindowServices::PrintWindow() {
  InputTexts texts;
  // texts[i] belongs to the box named by kInputTextBoxes[i]. All are read before printing starts,
  // and a box not found leaves its entry empty.
  for (std::size_t i = 0; i < InputCount; ++i) texts[i] = GetText(kInputTextBoxes[i]);
  return PrintWindowWithDialog(window_, texts);
}

void QtWindowServices::CloseWindow() { window_.close(); }

}  // namespace widmark
