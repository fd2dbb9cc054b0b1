#include "caption_label.h"

#include <qdrawutil.h>

#include <QEvent>
#include <QPainter>

#include "ui/caption_metrics.h"

namespace widmark {
namespace {

constexpr int kSunkenBorder = 2;  // the classic two-pixel sunken edge

// Draws one line from `left`, each run of blanks at the caption's own blank
// width rather than the font's.
void DrawLine(QPainter& painter, const CaptionMetrics& metrics, QPointF at, const QString& line) {
  qsizetype run = 0;
  while (run < line.size()) {
    const bool blanks = line[run] == QLatin1Char(' ');
    qsizetype end = run;
    while (end < line.size() && (line[end] == QLatin1Char(' ')) == blanks) ++end;
    const QString piece = line.mid(run, end - run);
    if (!blanks) painter.drawText(at, piece);
    at.rx() += metrics.Width(piece);
    run = end;
  }
}

}  // namespace

CaptionLabel::CaptionLabel(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CaptionLabel::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Relayout();
}

void CaptionLabel::SetColours(const QColor& text, const QColor& back) {
  text_colour_ = text;
  back_colour_ = back;
  update();
}

QColor CaptionLabel::TextColour() const {
  return text_colour_.isValid() ? text_colour_ : palette().color(QPalette::ButtonText);
}

QColor CaptionLabel::BackColour() const {
  return back_colour_.isValid() ? back_colour_ : palette().color(QPalette::Button);
}

void CaptionLabel::SetAlignment(Qt::Alignment alignment) {
  alignment_ = alignment & Qt::AlignHorizontal_Mask;
  update();
}

void CaptionLabel::SetSunken(bool sunken) {
  sunken_ = sunken;
  Relayout();
}

int CaptionLabel::Inset() const { return sunken_ ? kSunkenBorder : 0; }

void CaptionLabel::Relayout() {
  lines_valid_ = false;
  update();
}

const QStringList& CaptionLabel::Lines() const {
  if (!lines_valid_) {
    lines_ = CaptionMetrics(font()).Break(caption_, width() - 2 * Inset());
    lines_valid_ = true;
  }
  return lines_;
}

void CaptionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), BackColour());
  if (sunken_) qDrawWinPanel(&painter, rect(), palette(), true);
  if (caption_.isEmpty()) return;

  const CaptionMetrics metrics(font());
  const int inset = Inset();
  const QRect inside = rect().adjusted(inset, inset, -inset, -inset);
  painter.setClipRect(inside);
  painter.setPen(TextColour());
  double top = inside.top();
  for (const QString& line : Lines()) {
    if (top >= inside.bottom() + 1) break;
    double left = inside.left();
    if (alignment_ & Qt::AlignRight) left += inside.width() - metrics.Width(line);
    if (alignment_ & Qt::AlignHCenter) left += (inside.width() - metrics.Width(line)) / 2;
    DrawLine(painter, metrics, QPointF(left, top + metrics.Ascent()), line);
    top += metrics.LineHeight();
  }
}

void CaptionLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) Relayout();
  QWidget::changeEvent(event);
}

void CaptionLabel::resizeEvent(QResizeEvent* event) {
  Relayout();
  QWidget::resizeEvent(event);
}

}  // namespace widmark
