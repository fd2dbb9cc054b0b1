#pragma once

#include <QAccessibleWidget>

namespace widmark {

class TextBox;

// What a screen reader finds in a text box: what Qt's own accessible of a line
// edit offers (editable text named by the box's name, the text as its value,
// caret, selection, editing and the events the line edit sends itself), but
// with one run of text attributes over the whole text. Qt's reports an empty
// run at each offset, from which a screen reader joining the runs speaks all
// but the last character.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
 public:
  explicit TextBoxAccessible(TextBox* box);

  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text kind, const QString& text) override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTextInterface
  void addSelection(int start, int end) override;
  QString attributes(int offset, int* start, int* end) const override;
  int cursorPosition() const override;
  QRect characterRect(int offset) const override;
  int selectionCount() const override;
  int offsetAtPoint(const QPoint& point) const override;
  void selection(int index, int* start, int* end) const override;
  QString text(int start, int end) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override;
  void removeSelection(int index) override;
  void setCursorPosition(int position) override;
  void setSelection(int index, int start, int end) override;
  int characterCount() const override;
  void scrollToSubstring(int start, int end) override;

  // QAccessibleEditableTextInterface
  void deleteText(int start, int end) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int start, int end, const QString& text) override;

 private:
  TextBox* Box() const;
};

}  // namespace widmark
