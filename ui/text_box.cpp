#include "text_box.h"

#include <QtWidgets/private/qlineedit_p.h>
#include <QtWidgets/private/qwidgetlinecontrol_p.h>

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace widmark {
namespace {

// Code units measured either side of the visible part, so that a glyph cut
// by the edge and the marks that combine with it are measured too.
constexpr int kMeasuredBeyondEdge = 8;

// QLineEdit's fixed margins around its line, which its library keeps to itself.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

}  // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::paintEvent(QPaintEvent* event) {
  const QWidgetLineControl& control = *QLineEditPrivate::get(this)->control;
  if (control.displayText().size() + control.preeditAreaText().size() <= kWholeTextMeasured)
    QLineEdit::paintEvent(event);
  else
    PaintLongText();
}

// QLineEdit's own paint, step by step, except that the height of the line is
// measured on the part of the text that shows rather than on all of it. The
// horizontal scroll is kept in QLineEdit's own state, which its mouse, input
// method and cursor handling read.
void TextBox::PaintLongText() {
  QLineEditPrivate& d = *QLineEditPrivate::get(this);
  QWidgetLineControl& control = *d.control;

  QPainter painter(this);
  const QPalette palette = this->palette();
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  const QRect contents = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                             .marginsRemoved(textMargins());
  // The boxes carry no actions, whose icons would take room as well.
  painter.setClipRect(contents);

  // Scroll so that the cursor shows, as QLineEdit does; a long text never
  // fits, so its alignment plays no part.
  const int line_width = contents.width() - 2 * kHorizontalMargin;
  const int cursor_x = qRound(control.cursorToX());
  const int width_used = qRound(control.naturalTextWidth()) + 1;
  int& hscroll = d.hscroll;
  if (width_used <= line_width) {
    // Only a text of very narrow glyphs gets here; it is placed as it aligns.
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(control.layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignRight)
      hscroll = width_used - line_width + 1;
    else if (horizontal & Qt::AlignHCenter)
      hscroll = (width_used - line_width) / 2;
    else
      hscroll = 0;
  } else if (cursor_x - hscroll >= line_width) {
    hscroll = cursor_x - line_width + 1;
  } else if (cursor_x - hscroll < 0 && hscroll < width_used) {
    hscroll = cursor_x;
  } else if (width_used - hscroll < line_width) {
    hscroll = width_used - line_width + 1;
  } else {
    hscroll = std::max(0, hscroll);
  }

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
  control.draw(&painter, top_left, contents, flags);
}

}  // namespace widmark
