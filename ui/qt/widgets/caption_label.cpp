#include "caption_label.h"

#include <qdrawutil.h>

#include <QAccessible>
#include <QEvent>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/qt/widgets/caption_metrics.h"
#include "ui/qt/widgets/qt_caption_reading.h"
#include "ui/qt/widgets/window_colours.h"
#include "ui/window/caption_characters.h"
#include "ui/window/twips.h"

namespace widmark {
namespace {

constexpr int kSunkenBorder = 2;  // the classic two-pixel sunken edge

// Condensed further, a word of the window's captions stops being easy to read.
constexpr double kLeastStretch = 0.75;
// So many of one character in a row, alone on their line, draw a rule.
constexpr qsizetype kLeastRule = 8;

// A device of the logical density the design counts its pixels at.
const QImage& DesignDensity() {
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    constexpr double kMetresPerInch = 0.0254;
    image.setDotsPerMeterX(qRound(kDesignDpi / kMetresPerInch));
    image.setDotsPerMeterY(qRound(kDesignDpi / kMetresPerInch));
    return image;
  }();
  return device;
}

QStringView WithoutTrailingBlanks(const QString& line) {
  qsizetype end = line.size();
  while (end > 0 && IsCaptionBlank(line[end - 1].unicode())) --end;
  return QStringView(line).left(end);
}

bool IsRule(QStringView ink) {
  return ink.size() >= kLeastRule && !IsCaptionBlank(ink[0].unicode()) && !ink[0].isSurrogate() &&
         std::all_of(ink.begin(), ink.end(), [&](QChar c) { return c == ink[0]; });
}

// How wide to draw `line` against its measure in a room `room` pixels wide.
double Stretch(const CaptionMetrics& metrics, const QString& line, double room) {
  const QStringView ink = WithoutTrailingBlanks(line);
  const double width = metrics.Width(ink.toString());
  if (width <= 0 || room <= 0) return 1;
  if (width > room) return std::max(kLeastStretch, room / width);
  if (IsRule(ink)) return room / width;
  return 1;
}

}  // namespace

CaptionLabel::CaptionLabel(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

CaptionLabel::~CaptionLabel() = default;

const CaptionMetrics& CaptionLabel::Metrics() const {
  if (!metrics_) metrics_ = &CaptionMetrics::For(font(), *this);
  return *metrics_;
}

void CaptionLabel::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  const QString before = caption_;
  caption_ = caption;
  Relayout();
  Announce(before);
}

void CaptionLabel::Announce(const QString& before) {
  // A label not yet shown has nothing to announce, unless a screen reader is
  // already listening; this keeps the window from making an accessible
  // interface for every label while it is built.
  if (!isVisible() && !QAccessible::isActive()) return;
  const QString was = ReadableCaption(before).text, now = ReadableCaption(caption_).text;
  if (was == now) return;
  // A label named by its caption is renamed; the result, which keeps its
  // name, is described anew. It has no value interface, which a value change
  // would need to reach a screen reader.
  QAccessibleEvent changed(this, accessibleName().isEmpty() ? QAccessible::NameChanged
                                                            : QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
  QAccessibleTextUpdateEvent replaced(this, 0, was, now);
  QAccessible::updateAccessibility(&replaced);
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

QColor CaptionLabel::InkColour() const {
  return ReadableOn(TextColour(), BackColour(), LeastContrast(font()));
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

QRect CaptionLabel::Inside() const {
  const int inset = Inset();
  return rect().adjusted(inset, inset, -inset, -inset);
}

void CaptionLabel::Relayout() {
  lines_valid_ = false;
  update();
}

const QStringList& CaptionLabel::Lines() const {
  // A hidden label gets its resize event only when shown: compare the width.
  const int room = width() - 2 * Inset();
  if (!lines_valid_ || lines_width_ != room) {
    const CaptionMetrics& metrics = Metrics();
    lines_ = metrics.Break(caption_, room);
    lines_width_ = room;
    line_begins_.clear();
    stretches_.clear();
    qsizetype from = 0;
    for (const QString& line : lines_) {
      const qsizetype begin = caption_.indexOf(line, from);
      line_begins_.append(begin);
      from = begin + line.size();
      stretches_.append(Stretch(metrics, line, room));
    }
    // One line's top below the other's as far as at the design's density,
    // scaled to this one: the type's own line height, rounded at each
    // density apart, would take a larger share of a tight label at one
    // density than at another and cut its last line there.
    const int dpi = logicalDpiY();
    pitch_ = dpi == kDesignDpi
                 ? metrics.LineHeight()
                 : CaptionMetrics::For(font(), DesignDensity()).LineHeight() * dpi / kDesignDpi;
    // Glyph by glyph: the face's own boxes, without shaping the line. In
    // whole pixels at the design's density, where the window has always
    // been drawn so; at any other exactly as far as the glyphs need, which
    // leaves the lines below as much room.
    drop_ = 0;
    if (!lines_.isEmpty()) {
      const double rise = metrics.Rise(lines_.first()) - metrics.Ascent();
      drop_ = std::max(0.0, dpi == kDesignDpi ? std::ceil(rise) : rise);
    }
    lines_valid_ = true;
  }
  return lines_;
}

const QList<double>& CaptionLabel::LineStretches() const {
  Lines();
  return stretches_;
}

double CaptionLabel::LineLeft(qsizetype line) const {
  const QRect inside = Inside();
  const double width = stretches_[line] * Metrics().Width(lines_[line]);
  double left = inside.left();
  if (alignment_ & Qt::AlignRight) left += inside.width() - width;
  if (alignment_ & Qt::AlignHCenter) left += (inside.width() - width) / 2;
  return left;
}

QRect CaptionLabel::CharacterRect(qsizetype index) const {
  const QStringList& lines = Lines();
  const CaptionMetrics& metrics = Metrics();
  const QRect inside = Inside();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const qsizetype begin = line_begins_[i];
    if (index < begin || index >= begin + lines[i].size()) continue;
    const double top = inside.top() + drop_ + static_cast<double>(i) * pitch_;
    if (top >= inside.bottom() + 1) return QRect();
    const qsizetype units =
        index + 1 < caption_.size() && caption_[index].isHighSurrogate() ? 2 : 1;
    const double left = LineLeft(i) + stretches_[i] * metrics.Width(lines[i].left(index - begin));
    const double width = stretches_[i] * metrics.Width(caption_.mid(index, units));
    return QRectF(left, top, width, pitch_).toAlignedRect();
  }
  return QRect();
}

void CaptionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // On paper, whose engine knows nothing of the clip that the widgets keep
  // each other to, the label is cut at its window's edge as on the screen:
  // the lowest labels reach past the window's bottom, and a glyph at its
  // edge a hair past it. On the screen that clip is there already.
  if (painter.paintEngine()->type() != QPaintEngine::Raster && parentWidget())
    painter.setClipRect(QRect(mapFromParent(QPoint(0, 0)), parentWidget()->size()));
  painter.fillRect(rect(), BackColour());
  if (sunken_) qDrawWinPanel(&painter, rect(), palette(), true);
  if (caption_.isEmpty()) return;

  const CaptionMetrics& metrics = Metrics();
  const int inset = Inset();
  const QRect inside = Inside();
  // The widget's own clip already keeps the caption inside the label; a clip
  // set over it, even the same rectangle, sends glyphs down the raster
  // engine's slower clipped blit. Only the border needs one of its own.
  if (inset) painter.setClipRect(inside, Qt::IntersectClip);
  painter.setPen(InkColour());
  const QStringList& lines = Lines();
  double top = inside.top() + drop_;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (top >= inside.bottom() + 1) break;
    const QPointF origin(LineLeft(i), top + metrics.Ascent());
    if (stretches_[i] == 1) {
      metrics.DrawLine(painter, origin, lines[i]);
    } else {
      painter.save();
      painter.translate(origin);
      painter.scale(stretches_[i], 1);
      metrics.DrawLine(painter, QPointF(0, 0), lines[i]);
      painter.restore();
    }
    top += pitch_;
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
