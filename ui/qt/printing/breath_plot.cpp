#include "breath_plot.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/number_text.h"
#include "core/verdict.h"
#include "paper_units.h"

namespace widmark {
namespace {

// Line widths, in points.
constexpr double kFrameWidth = 0.5;
constexpr double kAxisWidth = 0.75;
constexpr double kTypedWidth = 1.2;
constexpr double kMarkWidth = 0.75;
constexpr double kTickPoints = 3;
// The band between the range ends: a light grey that prints as a tone.
const QColor kBandGrey(205, 205, 205);

// About this many intervals on an axis before the step is made a round one.
constexpr double kYIntervals = 5;
constexpr double kXIntervals = 8;
// Headroom above the highest value, as a share of it.
constexpr double kHeadroom = 0.08;
// Space around the plot inside its frame, in lines of its type.
constexpr double kPadLines = 0.5;
// A legend's line sample, in lines of type.
constexpr double kSampleLines = 2.5;
// Above the axes: the y axis's name and a half line. Below them: the tick
// labels, the x axis's name and the legend, a line each.
constexpr double kLinesAboveAxes = 1.5;
constexpr double kLinesBelowAxes = 3;
// The box a tick label is centred in, in lines of type.
constexpr double kTickLabelLines = 4;
// The grey swatch of the legend fills this share of a line's height.
constexpr double kSwatchHeight = 0.6;

const QString kYLabel = QStringLiteral("呼気中アルコール濃度（mg/L）");
const QString kXLabel = QStringLiteral("飲酒開始からの時間（時間）");
const QString kTypedName = QStringLiteral("入力値");
const QString kBandName = QStringLiteral("既定値の範囲の両端の間");
const QString kLimitName =
    QString::fromStdString(NumberText(kLegalLimit)) + QStringLiteral("（法定数値）");
const QString kElapsedName = QStringLiteral("入力された経過時間");

// A round step (1, 2, 2.5 or 5 times a power of ten) near `span / intervals`.
double RoundStep(double span, double intervals) {
  const double rough = span / intervals;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 2.5, 5.0})
    if (factor * power >= rough) return factor * power;
  return 10 * power;
}

class PlotPainter {
 public:
  PlotPainter(QPainter& painter, const QRectF& frame, const BreathPlot& plot, const QFont& font)
      : painter_(painter), frame_(frame), plot_(plot), metrics_(font, painter.device()) {
    painter_.setFont(font);
    double highest = kLegalLimit;
    for (const BreathSample& s : plot.samples)
      highest = std::max({highest, s.least_favourable, s.typed});
    y_step_ = RoundStep(highest * (1 + kHeadroom), kYIntervals);
    y_top_ = std::ceil(highest * (1 + kHeadroom) / y_step_) * y_step_;
    x_end_ = std::max(plot.end_hours, 1.0 / kMinutesPerHour);
    x_step_ = RoundStep(x_end_, kXIntervals);

    const double line = metrics_.lineSpacing();
    const double pad = line * kPadLines;
    double widest_label = 0;
    for (int i = 0; i <= YTicks(); ++i)
      widest_label =
          std::max(widest_label, metrics_.horizontalAdvance(PaperText(NumberText(i * y_step_))));
    const double last_label = metrics_.horizontalAdvance(PaperText(NumberText(x_end_)));
    area_ = QRectF(QPointF(frame.left() + pad + widest_label + Points(kTickPoints) * 2,
                           frame.top() + pad + line * kLinesAboveAxes),
                   QPointF(frame.right() - pad - std::max(last_label / 2, pad),
                           frame.bottom() - pad - line * kLinesBelowAxes - Points(kTickPoints)));
  }

  void Paint() {
    if (area_.width() <= 0 || area_.height() <= 0) return;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    Frame();
    painter_.save();
    painter_.setClipRect(area_);
    Band();
    LimitLine();
    TypedLine();
    painter_.restore();
    ElapsedMark();
    Axes();
    Legend();
    painter_.restore();
  }

 private:
  // The ticks after the one at 0; y_top_ is a whole number of steps, and a
  // step that divides the end up to rounding gives a tick at the end too.
  int YTicks() const { return static_cast<int>(std::lround(y_top_ / y_step_)); }
  int XTicks() const { return static_cast<int>(std::floor(x_end_ / x_step_ + 1e-9)); }

  double Points(double points) const { return PointsOn(*painter_.device(), points); }
  QPointF At(double hours, double breath) const {
    return {area_.left() + hours / x_end_ * area_.width(),
            area_.bottom() - breath / y_top_ * area_.height()};
  }
  QPen Pen(double points, Qt::PenStyle style = Qt::SolidLine) const {
    QPen pen(Qt::black, Points(points), style);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
  }

  void Frame() {
    painter_.setPen(Pen(kFrameWidth));
    painter_.setBrush(Qt::NoBrush);
    // Half the stroke inside, and a hairline is drawn a device pixel wide.
    const double inset = std::max(Points(kFrameWidth), 1.0) / 2;
    painter_.drawRect(frame_.adjusted(inset, inset, -inset, -inset));
  }

  void Band() {
    QPolygonF band;
    for (const BreathSample& s : plot_.samples) band << At(s.hours, s.least_favourable);
    for (auto s = plot_.samples.rbegin(); s != plot_.samples.rend(); ++s)
      band << At(s->hours, s->most_favourable);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(kBandGrey);
    painter_.drawPolygon(band);
  }

  void LimitLine() {
    painter_.setPen(Pen(kMarkWidth, Qt::DashLine));
    painter_.drawLine(At(0, kLegalLimit), At(x_end_, kLegalLimit));
  }

  void TypedLine() {
    QPolygonF line;
    for (const BreathSample& s : plot_.samples) line << At(s.hours, s.typed);
    QPen pen = Pen(kTypedWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolyline(line);
  }

  // Only where the typed time lies on the axis; a time before drinking
  // began or past the end has no place there.
  void ElapsedMark() {
    if (!(plot_.typed_hours >= 0 && plot_.typed_hours <= x_end_)) return;
    painter_.setPen(Pen(kMarkWidth, Qt::DashDotLine));
    painter_.drawLine(At(plot_.typed_hours, 0), At(plot_.typed_hours, y_top_));
  }

  void Axes() {
    painter_.setPen(Pen(kAxisWidth));
    painter_.drawLine(area_.bottomLeft(), area_.topLeft());
    painter_.drawLine(area_.bottomLeft(), area_.bottomRight());
    const double tick = Points(kTickPoints);
    const double line = metrics_.lineSpacing();
    for (int i = 0; i <= YTicks(); ++i) {
      const double v = i * y_step_;
      const QPointF p = At(0, v);
      painter_.drawLine(p, p - QPointF(tick, 0));
      painter_.drawText(
          QRectF(frame_.left(), p.y() - line / 2, p.x() - tick * 2 - frame_.left(), line),
          Qt::AlignRight | Qt::AlignVCenter, PaperText(NumberText(v)));
    }
    for (int i = 0; i <= XTicks(); ++i) {
      const double h = i * x_step_;
      const QPointF p = At(h, 0);
      painter_.drawLine(p, p + QPointF(0, tick));
      painter_.drawText(
          QRectF(p.x() - line * kTickLabelLines / 2, p.y() + tick, line * kTickLabelLines, line),
          Qt::AlignCenter, PaperText(NumberText(h)));
    }
    painter_.drawText(QRectF(area_.left(), area_.bottom() + tick + line, area_.width(), line),
                      Qt::AlignCenter, kXLabel);
    painter_.drawText(QRectF(frame_.left() + line * kPadLines, frame_.top() + line * kPadLines,
                             frame_.width() - line, line),
                      Qt::AlignLeft | Qt::AlignVCenter, kYLabel);
  }

  // One row under the axes: a sample of each mark and its name.
  void Legend() {
    const double line = metrics_.lineSpacing();
    const double sample = line * kSampleLines;
    const double gap = line;
    const QString names[] = {kTypedName, kBandName, kLimitName, kElapsedName};
    double width = 0;
    for (const QString& name : names) width += sample + line / 2 + metrics_.horizontalAdvance(name);
    width += gap * 3;
    double x = frame_.center().x() - width / 2;
    const double top = area_.bottom() + Points(kTickPoints) + line * 2;
    const double middle = top + line / 2;
    // On narrow paper the legend is set smaller rather than run off it.
    painter_.save();
    if (width > frame_.width()) {
      const double scale = frame_.width() / width;
      painter_.translate(frame_.center().x(), top);
      painter_.scale(scale, scale);
      painter_.translate(-frame_.center().x(), -top);
    }
    for (int i = 0; i < 4; ++i) {
      const QRectF swatch(x, top + line * (1 - kSwatchHeight) / 2, sample, line * kSwatchHeight);
      switch (i) {
        case 0:
          painter_.setPen(Pen(kTypedWidth));
          painter_.drawLine(QPointF(x, middle), QPointF(x + sample, middle));
          break;
        case 1:
          painter_.setPen(Qt::NoPen);
          painter_.setBrush(kBandGrey);
          painter_.drawRect(swatch);
          break;
        case 2:
          painter_.setPen(Pen(kMarkWidth, Qt::DashLine));
          painter_.drawLine(QPointF(x, middle), QPointF(x + sample, middle));
          break;
        default:
          painter_.setPen(Pen(kMarkWidth, Qt::DashDotLine));
          painter_.drawLine(QPointF(x + sample / 2, top), QPointF(x + sample / 2, top + line));
          break;
      }
      x += sample + line / 2;
      painter_.setPen(Qt::black);
      const double advance = metrics_.horizontalAdvance(names[i]);
      painter_.drawText(QRectF(x, top, advance + 1, line), Qt::AlignLeft | Qt::AlignVCenter,
                        names[i]);
      x += advance + gap;
    }
    painter_.restore();
  }

  QPainter& painter_;
  const QRectF frame_;
  const BreathPlot& plot_;
  const QFontMetricsF metrics_;
  double y_step_ = 0, y_top_ = 0, x_end_ = 0, x_step_ = 0;
  QRectF area_;
};

}  // namespace

void DrawBreathPlot(QPainter& painter, const QRectF& frame, const BreathPlot& plot,
                    const QFont& font) {
  if (plot.samples.empty()) return;
  painter.save();
  PlotPainter(painter, frame, plot, font).Paint();
  painter.restore();
}

}  // namespace widmark
