#include "text_box.h"

#include <QtWidgets/private/qlineedit_p.h>
#include <QtWidgets/private/qwidgetlinecontrol_p.h>

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QList>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "drawn_text.h"
#include "keyboard_marks.h"

namespace widmark {
namespace {

// Code units measured either side of the visible part, so that a glyph cut
// by the edge and the marks that combine with it are measured too.
constexpr int kMeasuredBeyondEdge = 8;

// QLineEdit's fixed margins around its line, which its library keeps to itself.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

// Draws the code units [first, last) of the line control's text, selected as
// it is, where its own layout puts them, from a layout of those alone: the
// glyphs outside the box would only be clipped, and a megabyte of them takes
// tens of milliseconds to go through. Declines, drawing nothing, where a part
// could be ordered or placed unlike the whole: a preedit, an input mask, text
// that runs right to left.
bool DrawPart(QPainter& painter, const QWidgetLineControl& control, const QPointF& origin,
              int first, int last, bool selection) {
  if (!control.preeditAreaText().isEmpty() || !control.inputMask().isEmpty() ||
      control.layoutDirection() != Qt::LeftToRight)
    return false;
  const QString& text = control.displayText();
  // Whole characters at both ends.
  if (first > 0 && first < text.size() && text[first].isLowSurrogate()) --first;
  if (last < text.size() && text[last].isLowSurrogate()) ++last;
  const QString part = text.mid(first, last - first);
  for (const QChar c : part) {
    switch (c.direction()) {
      case QChar::DirR:
      case QChar::DirAL:
      case QChar::DirAN:
      case QChar::DirRLE:
      case QChar::DirRLO:
      case QChar::DirRLI:
      case QChar::DirFSI:
        return false;
      default:
        break;
    }
  }

  const QTextLayout& whole = *control.textLayout();
  QTextLayout layout(part, whole.font());
  layout.setTextOption(whole.textOption());
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();

  QList<QTextLayout::FormatRange> selections;
  const int start = std::max(control.selectionStart(), first);
  const int end = std::min(control.selectionEnd(), last);
  if (selection && control.hasSelectedText() && start < end) {
    QTextLayout::FormatRange range;
    range.start = start - first;
    range.length = end - start;
    range.format.setBackground(control.palette().brush(QPalette::Highlight));
    range.format.setForeground(control.palette().brush(QPalette::HighlightedText));
    selections.append(range);
  }
  // On the whole line's baseline, at the whole line's place of `first`.
  const QTextLine whole_line = whole.lineAt(0);
  layout.draw(&painter,
              origin + QPointF(whole_line.cursorToX(first), whole_line.ascent() - line.ascent()),
              selections);
  return true;
}

// The clipboard a paste key reads: Ctrl+Shift+Insert pastes the X11
// selection, as the line control does.
QClipboard::Mode PastedClipboard(const QKeyEvent& event) {
  return event.key() == Qt::Key_Insert &&
                 event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                 QGuiApplication::clipboard()->supportsSelection()
             ? QClipboard::Selection
             : QClipboard::Clipboard;
}

// Ends the line control's current undo step, as its own paste does before
// and after it inserts, so that a paste is undone alone. Its separate() is
// its own; looking for an input mask's blank past the end ends the step as
// well, and in a box without a mask does nothing else.
void EndUndoStep(QWidgetLineControl& control) { control.nextMaskBlank(control.maxLength()); }

// `position` of a text that becomes Drawn(text) once inserted at `at`.
int PositionAfterInsert(const QString& text, int at, int position) {
  if (position <= at) return position;
  const qsizetype into = std::min<qsizetype>(position - at, text.size());
  return position - static_cast<int>(into - DrawnPosition(text, into));
}

}  // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, &TextBox::KeepDrawn);
}

void TextBox::KeepDrawn(const QString& text) {
  if (AllDrawn(text)) return;
  const auto cursor = static_cast<int>(DrawnPosition(text, cursorPosition()));
  setText(Drawn(text));
  setCursorPosition(cursor);
}

void TextBox::Paste(QClipboard::Mode mode) {
  QWidgetLineControl& control = *QLineEditPrivate::get(this)->control;
  if (control.isReadOnly()) return;
  const QString clip = QGuiApplication::clipboard()->text(mode);
  if (AllDrawn(clip)) {
    control.paste(mode);
    return;
  }
  // Over the selection, if any, in an undo step of its own.
  const QString drawn = Drawn(clip);
  if (drawn.isEmpty() && !control.hasSelectedText()) return;
  EndUndoStep(control);
  control.insert(drawn);
  EndUndoStep(control);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste) && !isReadOnly() &&
      !AllDrawn(QGuiApplication::clipboard()->text(PastedClipboard(*event)))) {
    Paste(PastedClipboard(*event));
    event->accept();
    QLineEditPrivate::get(this)->control->updateCursorBlinking();
    return;
  }
  // A key's text goes in without what draws nothing (the line edit takes a
  // format character typed alone); the key still does what it does
  // (Backspace, whose text is a control character, still deletes).
  if (!AllDrawn(event->text())) {
    QKeyEvent key(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                  event->nativeVirtualKey(), event->nativeModifiers(), Drawn(event->text()),
                  event->isAutoRepeat(), static_cast<quint16>(event->count()), event->device());
    QLineEdit::keyPressEvent(&key);
    event->setAccepted(key.isAccepted());
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
  const QString& commit = event->commitString();
  const QString& preedit = event->preeditString();
  if (AllDrawn(commit) && AllDrawn(preedit)) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  // The attributes' places in the preedit, and the selection's in the text
  // with the commit string in it, as they fall once what draws nothing is out.
  const int at = hasSelectedText() ? selectionStart() : cursorPosition();
  QList<QInputMethodEvent::Attribute> attributes;
  for (QInputMethodEvent::Attribute attribute : event->attributes()) {
    if (attribute.type == QInputMethodEvent::Selection) {
      const int end = attribute.start + attribute.length;
      attribute.start = PositionAfterInsert(commit, at, attribute.start);
      attribute.length = PositionAfterInsert(commit, at, end) - attribute.start;
    } else {
      const int end = attribute.start + attribute.length;
      attribute.start = static_cast<int>(DrawnPosition(preedit, attribute.start));
      // A cursor's length says whether it shows.
      if (attribute.type != QInputMethodEvent::Cursor)
        attribute.length = static_cast<int>(DrawnPosition(preedit, end)) - attribute.start;
    }
    attributes.append(attribute);
  }
  QInputMethodEvent drawn(Drawn(preedit), attributes);
  drawn.setCommitString(Drawn(commit), event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&drawn);
  event->setAccepted(drawn.isAccepted());
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the X11 selection.
  QClipboard& clipboard = *QGuiApplication::clipboard();
  if (event->button() == Qt::MiddleButton && clipboard.supportsSelection() && !isReadOnly() &&
      !AllDrawn(clipboard.text(QClipboard::Selection))) {
    deselect();
    Paste(QClipboard::Selection);
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  if (!menu) return;
  // The menu's paste action is the one tied to the line edit's paste.
  for (QAction* action : menu->actions())
    if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
        disconnect(action, &QAction::triggered, this, &QLineEdit::paste))
      connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void TextBox::dropEvent(QDropEvent* event) {
  const QMimeData* dropped = event->mimeData();
  if (!dropped || AllDrawn(dropped->text())) {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData drawn;
  drawn.setText(Drawn(dropped->text()));
  QDropEvent drop(event->position(), event->possibleActions(), &drawn, event->buttons(),
                  event->modifiers(), event->type());
  drop.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&drop);
  event->setDropAction(drop.dropAction());
  event->setAccepted(drop.isAccepted());
}

int TextBox::Scrolled(const QRect& contents) {
  const QLineEditPrivate& d = *QLineEditPrivate::get(this);
  const QWidgetLineControl& control = *d.control;
  // Scroll so that the cursor shows, as QLineEdit does; a text that fits is
  // placed as it aligns.
  const int line_width = contents.width() - 2 * kHorizontalMargin;
  const int cursor_x = qRound(control.cursorToX());
  const int width_used = qRound(control.naturalTextWidth()) + 1;
  const int hscroll = d.hscroll;
  if (width_used <= line_width) {
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(control.layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignRight) return width_used - line_width + 1;
    if (horizontal & Qt::AlignHCenter) return (width_used - line_width) / 2;
    return 0;
  }
  if (cursor_x - hscroll >= line_width) return cursor_x - line_width + 1;
  if (cursor_x - hscroll < 0 && hscroll < width_used) return cursor_x;
  if (width_used - hscroll < line_width) return width_used - line_width + 1;
  return std::max(0, hscroll);
}

QRect TextBox::Contents() {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  return style()
      ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
      .marginsRemoved(textMargins());
}

QRect TextBox::CharacterRect(int offset) {
  QLineEditPrivate& d = *QLineEditPrivate::get(this);
  const QWidgetLineControl& control = *d.control;
  const QString& shown = control.displayText();
  if (offset < 0 || offset >= shown.size()) return QRect();
  // The line's origin as both paints place it: scrolled as the next paint
  // will scroll it, and moved into the contents by the fixed margin.
  const QRect contents = Contents();
  const qreal left = control.cursorToX(offset), right = control.cursorToX(offset + 1);
  const int x =
      contents.x() + kHorizontalMargin - Scrolled(contents) + qRound(std::min(left, right));
  return QRect(x, d.vscroll, std::max(1, qRound(std::abs(right - left))), fontMetrics().height());
}

void TextBox::paintEvent(QPaintEvent* event) {
  QLineEditPrivate& d = *QLineEditPrivate::get(this);
  const QWidgetLineControl& control = *d.control;
  // On paper no cursor, wherever its blink stands: both paints draw it only
  // while it is shown.
  const bool cursor_visible = d.cursorVisible;
  if (DrawnForPaper(*this)) d.cursorVisible = false;
  if (control.displayText().size() + control.preeditAreaText().size() <= kWholeTextMeasured)
    QLineEdit::paintEvent(event);
  else
    PaintLongText();
  d.cursorVisible = cursor_visible;
}

void TextBox::initStyleOption(QStyleOptionFrame* option) const {
  QLineEdit::initStyleOption(option);
  if (DrawnForPaper(*this)) option->state &= ~QStyle::State_HasFocus;
}

// QLineEdit's own paint, step by step, except that the height of the line is
// measured, and the text drawn, on the part that shows rather than on all.
void TextBox::PaintLongText() {
  QLineEditPrivate& d = *QLineEditPrivate::get(this);
  QWidgetLineControl& control = *d.control;

  QPainter painter(this);
  const QPalette palette = this->palette();
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  const QRect contents = Contents();
  // The boxes carry no actions, whose icons would take room as well.
  painter.setClipRect(contents);

  const int line_width = contents.width() - 2 * kHorizontalMargin;
  // Kept in QLineEdit's own state, which its mouse, input method and cursor
  // handling read.
  const int hscroll = d.hscroll = Scrolled(contents);

  // The line's height: the font's, or the ink of the glyphs in view where
  // they reach further.
  const QString& shown = control.displayText();
  const int first = std::max(0, control.xToPos(hscroll) - kMeasuredBeyondEdge);
  const int last = std::min(static_cast<int>(shown.size()),
                            control.xToPos(hscroll + line_width) + kMeasuredBeyondEdge);
  const QFontMetrics metrics = fontMetrics();
  const int line_height = std::max(
      metrics.height(),
      metrics.boundingRect(shown.mid(first, last - first) + control.preeditAreaText()).height());

  const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
  if (vertical & Qt::AlignBottom)
    d.vscroll = contents.y() + contents.height() - line_height - kVerticalMargin;
  else if (vertical & Qt::AlignTop)
    d.vscroll = contents.y() + kVerticalMargin;
  else
    d.vscroll = contents.y() + (contents.height() - line_height + 1) / 2;

  // Keep the baseline where the font puts it, whatever script the text has.
  const QPoint top_left(contents.x() + kHorizontalMargin - hscroll,
                        d.vscroll - (control.ascent() - metrics.ascent()));

  painter.setPen(palette.text().color());
  int flags = QWidgetLineControl::DrawText;
  if (control.hasSelectedText() ||
      (d.cursorVisible && !control.inputMask().isEmpty() && !control.isReadOnly())) {
    flags |= QWidgetLineControl::DrawSelections;
    // The line control paints selections in its own palette.
    if (control.palette() != palette ||
        control.palette().currentColorGroup() != palette.currentColorGroup())
      control.setPalette(palette);
  }
  // A masked box shows its cursor as the selection drawn above.
  if (d.cursorVisible && !control.isReadOnly() && control.inputMask().isEmpty())
    flags |= QWidgetLineControl::DrawCursor;
  control.setCursorWidth(style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel));
  // The line control still draws the cursor, whose blink only it knows.
  if (DrawPart(painter, control, top_left, first, last, flags & QWidgetLineControl::DrawSelections))
    flags &= ~(QWidgetLineControl::DrawText | QWidgetLineControl::DrawSelections);
  control.draw(&painter, top_left, contents, flags);
}

}  // namespace widmark
