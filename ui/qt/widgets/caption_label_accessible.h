#pragma once

#include <QAccessibleWidget>

namespace widmark {

class CaptionLabel;

// What a screen reader finds in a painted label: static text named by its
// caption as read (a blank spacer by nothing); a label with a name of its own
// (the result) keeps it, offers what it shows as its value and text, and is
// described by what it shows followed by its unit (its own accessible
// description: "0.25" and "ミリグラム" give "0.25ミリグラム").
class CaptionLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit CaptionLabelAccessible(CaptionLabel* label);

  QString text(QAccessible::Text kind) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTextInterface: static text, with no caret, no selection and
  // nothing to scroll.
  void selection(int index, int* start, int* end) const override;
  int selectionCount() const override;
  void addSelection(int start, int end) override;
  void removeSelection(int index) override;
  void setSelection(int index, int start, int end) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  void scrollToSubstring(int start, int end) override;
  QString text(int start, int end) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  QString attributes(int offset, int* start, int* end) const override;

 private:
  CaptionLabel* Label() const;
};

}  // namespace widmark
