#include "text_box.h"

#include <QtWidgets/private/qlineedit_p.h>
#include <QtWidgets/private/qwidgetlinecontrol_p.h>

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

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

}  // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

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
  const QWidgetLineControl& control = *QLineEditPrivate::get(this)->control;
  if (control.displayText().size() + control.preeditAreaText().size() <= kWholeTextMeasured)
    QLineEdit::paintEvent(event);
  else
    PaintLongText();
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
