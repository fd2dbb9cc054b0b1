#include "command_button.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionButton>

#include "keyboard_marks.h"

namespace widmark {
namespace {

bool IsEnter(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// The same press or release, as of Space. QPushButton takes Enter only as a
// default or auto-default button, and an auto-default one is drawn with room
// for the default frame.
QKeyEvent AsSpace(const QKeyEvent& event) {
  return QKeyEvent(event.type(), Qt::Key_Space, event.modifiers(), QStringLiteral(" "),
                   event.isAutoRepeat(), quint16(event.count()));
}

}  // namespace

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
  if (!IsEnter(*event)) return QPushButton::keyPressEvent(event);
  QKeyEvent space = AsSpace(*event);
  QPushButton::keyPressEvent(&space);
  event->setAccepted(space.isAccepted());
}

void CommandButton::initStyleOption(QStyleOptionButton* option) const {
  QPushButton::initStyleOption(option);
  if (DrawnForPaper(*this)) option->state &= ~QStyle::State_HasFocus;
}

void CommandButton::keyReleaseEvent(QKeyEvent* event) {
  if (!IsEnter(*event)) return QPushButton::keyReleaseEvent(event);
  QKeyEvent space = AsSpace(*event);
  QPushButton::keyReleaseEvent(&space);
  event->setAccepted(space.isAccepted());
}

}  // namespace widmark
