/*
 * Answers an assistive tool's questions and orders from the text box's own state; nothing is
 * stored here. Reading goes by displayText(), what the box shows, and the offsets exchanged with
 * the tool count in that text. Editing starts from text(), the real contents, and puts the whole
 * changed string back with setText(). Text the tool brings in passes through Drawn() first, so
 * that this way into the box keeps the same rule as typing.
 */
#include "text_box_accessible.h"

#include <QValidator>

#include "ui/qt/widgets/drawn_text.h"
#include "ui/qt/widgets/text_box.h"

namespace widmark {

TextBoxAccessible::TextBoxAccessible(TextBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {
  // An object connected to one of these signals is reported as controlled by the box.
  addControllingSignal(QStringLiteral("textChanged(const QString&)"));
  addControllingSignal(QStringLiteral("returnPressed()"));
}

// The constructor takes nothing but a TextBox, so the unchecked cast holds.
TextBox* TextBoxAccessible::Box() const { return static_cast<TextBox*>(widget()); }

QString TextBoxAccessible::text(QAccessible::Text kind) const {
  QString text;
  // The displayed text, so that a password box gives its mask characters and not the password.
  if (kind == QAccessible::Value) text = Box()->displayText();
  // The base class answers for the name and the other kinds. The placeholder serves only as a
  // description, and only where the base finds none.
  if (text.isEmpty()) text = QAccessibleWidget::text(kind);
  if (text.isEmpty() && kind == QAccessible::Description) text = Box()->placeholderText();
  return text;
}

void TextBoxAccessible::setText(QAccessible::Text kind, const QString& text) {
  if (kind != QAccessible::Value) {
    QAccessibleWidget::setText(kind, text);
    return;
  }
  // What draws nothing stays out of the box, however the text comes.
  const QString drawn = Drawn(text);
  // validate() may change the string and position it is handed, so it gets a copy. Only Acceptable
  // passes: a text that is merely on the way to being valid leaves the box as it was.
  if (const QValidator* validator = Box()->validator()) {
    QString checked = drawn;
    int position = 0;
    if (validator->validate(checked, position) != QValidator::Acceptable) return;
  }
  Box()->setText(drawn);
}

QAccessible::State TextBoxAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = true;
  if (Box()->isReadOnly()) state.readOnly = true;
  if (Box()->echoMode() != QLineEdit::Normal) state.passwordEdit = true;
  state.selectableText = true;
  return state;
}

// Each base lies at its own address inside the object, so the pointer must be cast to the exact
// interface before it becomes void*; a plain `this` would point at the wrong part.
void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface)
    return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// A line edit has one selection, so adding one replaces it.
void TextBoxAccessible::addSelection(int start, int end) { setSelection(0, start, end); }

QString TextBoxAccessible::attributes(int offset, int* start, int* end) const {
  // The box draws its whole text in one font and colour: one run, also at the
  // offset just past the end, where the caret stands after typing.
  const int length = characterCount();
  // With "abc" in the box, offsets 0 to 3 give the run 0 to 3, while -1 and 4 give 0 to 0.
  if (offset < 0 || offset > length) {
    *start = *end = 0;
    return QString();
  }
  *start = 0;
  *end = length;
  return QString();
}

int TextBoxAccessible::cursorPosition() const { return Box()->cursorPosition(); }

QRect TextBoxAccessible::characterRect(int offset) const {
  const QRect local = Box()->CharacterRect(offset);
  // The box answers in its own coordinates, the tool expects the screen's. A null rectangle stays
  // null and is given no position.
  return local.isNull() ? QRect() : QRect(Box()->mapToGlobal(local.topLeft()), local.size());
}

int TextBoxAccessible::selectionCount() const { return Box()->hasSelectedText() ? 1 : 0; }

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const {
  return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
}

void TextBoxAccessible::selection(int index, int* start, int* end) const {
  *start = *end = 0;
  if (index != 0 || !Box()->hasSelectedText()) return;
  *start = Box()->selectionStart();
  *end = Box()->selectionEnd();
}

QString TextBoxAccessible::text(int start, int end) const {
  // Without this, text(3, 2) would ask mid() for -1 characters, which means all the rest of the
  // text.
  if (start > end) return QString();
  return Box()->displayText().mid(start, end - start);
}

// Offset -2 stands for the caret.
QString TextBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                            int* start, int* end) const {
  if (offset == -2) offset = cursorPosition();
  return QAccessibleTextInterface::textBeforeOffset(offset, boundary, start, end);
}

QString TextBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                           int* start, int* end) const {
  if (offset == -2) offset = cursorPosition();
  return QAccessibleTextInterface::textAfterOffset(offset, boundary, start, end);
}

QString TextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                        int* start, int* end) const {
  if (offset == -2) offset = cursorPosition();
  return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
}

void TextBoxAccessible::removeSelection(int index) {
  if (index == 0) Box()->deselect();
}

void TextBoxAccessible::setCursorPosition(int position) { Box()->setCursorPosition(position); }

void TextBoxAccessible::setSelection(int index, int start, int end) {
  // The line edit wants a start and a length: 2 to 5 becomes 3 characters from 2. An end before
  // the start gives a negative length, which selects backwards.
  if (index == 0) Box()->setSelection(start, end - start);
}

int TextBoxAccessible::characterCount() const { return int(Box()->displayText().size()); }

void TextBoxAccessible::scrollToSubstring(int start, int end) {
  // The box scrolls to keep its cursor in view, so the cursor is what moves; the order leaves it
  // at `start`.
  Box()->setCursorPosition(end);
  Box()->setCursorPosition(start);
}

void TextBoxAccessible::deleteText(int start, int end) {
  // Taken from text(), since writing displayText() back would turn a password into its mask
  // characters. Removing 1 to 3 from "abcd" leaves "ad".
  Box()->setText(Box()->text().remove(start, end - start));
}

void TextBoxAccessible::insertText(int offset, const QString& text) {
  Box()->setText(Box()->text().insert(offset, Drawn(text)));
}

void TextBoxAccessible::replaceText(int start, int end, const QString& text) {
  Box()->setText(Box()->text().replace(start, end - start, Drawn(text)));
}

}  // namespace widmark
