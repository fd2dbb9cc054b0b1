#include "command_button.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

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

// Whether the style draws `option`'s caption without a clip of its own: Qt
// clips a caption whose text runs out of its rectangle. Measured as Qt lays
// the caption out, within a rectangle a pixel smaller on every side, so that
// a caption that just fits counts as clipped.
bool CaptionDrawnUnclipped(const QPushButton& button, const QStyleOptionButton& option) {
  const QRectF contents =
      button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  const QRectF room = contents.adjusted(1, 1, -1, -1);
  return room.contains(
      QFontMetricsF(button.font())
          .boundingRect(room, Qt::AlignCenter | Qt::TextShowMnemonic, option.text));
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

// QPushButton's own paint, and on paper (whose engine knows nothing of the
// clip that the widgets keep each other to) a clip at the window's edge, as
// a label sets (see CaptionLabel): the bevel of a button at the edge would
// reach a hair past it. Not where Qt clips the caption: on paper, taking its
// clip back re-emits every clip set before it wrongly (see DrawWindow).
void CommandButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  if (painter.paintEngine()->type() != QPaintEngine::Raster && parentWidget() &&
      CaptionDrawnUnclipped(*this, option))
    painter.setClipRect(QRect(mapFromParent(QPoint(0, 0)), parentWidget()->size()));
  painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace widmark
