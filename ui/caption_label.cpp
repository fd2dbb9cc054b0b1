#include "caption_label.h"

#include <qdrawutil.h>

#include <QEvent>
#include <QPainter>

#include "ui/caption_metrics.h"

namespace widmark {
namespace {

constexpr int kSunkenBorder = 2;  // the classic two-pixel sunken edge

}  // namespace

CaptionLabel::CaptionLabel(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

CaptionLabel::~CaptionLabel() = default;

const CaptionMetrics& CaptionLabel::Metrics() const {
  if (!metrics_) metrics_ = &CaptionMetrics::For(font());
  return *metrics_;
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
  // A hidden label gets its resize event only when shown: compare the width.
  const int width = this->width() - 2 * Inset();
  if (!lines_valid_ || lines_width_ != width) {
    lines_ = Metrics().Break(caption_, width);
    lines_width_ = width;
    lines_valid_ = true;
  }
  return lines_;
}

void CaptionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), BackColour());
  if (sunken_) qDrawWinPanel(&painter, rect(), palette(), true);
  if (caption_.isEmpty()) return;

  const CaptionMetrics& metrics = Metrics();
  const int inset = Inset();
  const QRect inside = rect().adjusted(inset, inset, -inset, -inset);
  // The widget's own clip already keeps the caption inside the label; a clip
  // set over it, even the same rectangle, sends glyphs down the raster
  // engine's slower clipped blit. Only the border needs one of its own.
  if (inset) painter.setClipRect(inside);
  painter.setPen(TextColour());
  double top = inside.top();
  for (const QString& line : Lines()) {
    if (top >= inside.bottom() + 1) break;
    double left = inside.left();
    if (alignment_ & Qt::AlignRight) left += inside.width() - metrics.Width(line);
    if (alignment_ & Qt::AlignHCenter) left += (inside.width() - metrics.Width(line)) / 2;
    metrics.DrawLine(painter, QPointF(left, top + metrics.Ascent()), line);
    top += metrics.LineHeight();
  }
}

void CaptionLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    metrics_ = nullptr;
    Relayout();
  }
  QWidget::changeEvent(event);
}

void CaptionLabel::resizeEvent(QResizeEvent* event) {
  Relayout();
  QWidget::resizeEvent(event);
}

}  // namespace widmark
