#include "page_painter.h"

#include "breath_plot.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPageLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTextOption>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ui/control_table.h"

namespace widmark {
namespace {

// Beyond this, a sharper image only makes the file bigger.
constexpr int kMostPixelRatio = 4;
constexpr double kLargestBodyPoints = 9;
constexpr double kSmallestBodyPoints = 6;
constexpr double kBodyPointsStep = 0.5;
constexpr double kTitleScale = 1.3;  // the title's type over the body's
// The part of the page the worksheet and its plot may take before the type
// shrinks.
constexpr double kWorksheetShare = 0.6;
// The plot's height: a share of the page, but no taller than this share of
// its width.
constexpr double kPlotShare = 0.2;
constexpr double kPlotAspect = 0.4;

// Space in the worksheet, in points of type, or in body lines.
constexpr double kLinesAboveHeading = 0.6;
constexpr double kRuleBelowHeading = 1;    // from the heading's foot to its rule
constexpr double kRowsBelowHeading = 2.5;  // from the heading's foot to its rows
constexpr double kRuleWidth = 0.5;
constexpr double kColumnPad = 6;  // after the text of each column
constexpr double kGutter = 14;    // between the two halves of a section
constexpr double kRowGap = 1;

// The most of a cell that each column may take; the working keeps at least
// its share, wrapping, when the others need the rest.
constexpr double kNameShare = 0.45;
constexpr double kValueShare = 0.3;
constexpr double kUnitShare = 0.2;
constexpr double kLeastWorkingShare = 0.2;

// A height no worksheet reaches: text is measured in a box this tall.
constexpr double kUnboundedHeight = 1e9;

// The least distance of ink from the paper's edge: more than the border a
// printer cannot print on.
constexpr double kLeastMarginMillimetres = 10;
constexpr double kMillimetresPerInch = 25.4;

QString Q(const std::string& text) { return QString::fromStdString(text); }

QFont SheetFont(double points, bool bold) {
  QFont font;
  // The window's own face first; where it is missing, the proportional IPA
  // Gothic that the install script brings, which has every glyph used here.
  font.setFamilies({QString::fromUtf8(Form1Window().font_face),
                    QString::fromUtf8(Form1Window().substitute_face)});
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

struct Fonts {
  QFont title;
  QFont heading;
  QFont body;
};

Fonts FontsAt(double body_points) {
  return {SheetFont(body_points * kTitleScale, true), SheetFont(body_points, true),
          SheetFont(body_points, false)};
}

double PointsOn(const QPaintDevice& device, double points) {
  return points * device.logicalDpiY() / 72.0;
}

// A piece of text at its place on the page.
struct PlacedText {
  QFont font;
  QString text;
  QRectF rect;
  Qt::Alignment alignment;
};

QTextOption WrappedText(Qt::Alignment align) {
  QTextOption option(align);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return option;
}

// The worksheet laid out: what to draw, and the height it takes.
struct SheetLayout {
  std::vector<PlacedText> texts;
  std::vector<QLineF> rules;
  double height = 0;
};

// Lays the worksheet out at `width` with its top-left corner at `origin`,
// measuring with the painter's device; nothing is drawn. Draw() then puts
// exactly what was measured on the page.
class WorksheetLayout {
 public:
  WorksheetLayout(QPainter& painter, const Worksheet& sheet, const Fonts& fonts)
      : painter_(painter), sheet_(sheet), fonts_(fonts) {}

  SheetLayout Lay(double width, QPointF origin) {
    painter_.save();
    layout_ = {};
    const double line = QFontMetricsF(fonts_.body, painter_.device()).lineSpacing();
    double y = origin.y();
    y += Block(fonts_.title, Q(sheet_.Title), {origin.x(), y, width, 0}, Qt::AlignLeft);
    for (const WorksheetSection& section : sheet_.Sections) {
      y += line * kLinesAboveHeading;
      y += Block(fonts_.heading, Q(section.Heading), {origin.x(), y, width, 0}, Qt::AlignLeft);
      layout_.rules.emplace_back(QPointF(origin.x(), y + Points(kRuleBelowHeading)),
                                 QPointF(origin.x() + width, y + Points(kRuleBelowHeading)));
      y += Points(kRowsBelowHeading);
      y += Section(section, origin.x(), y, width);
    }
    painter_.restore();
    layout_.height = y - origin.y();
    return std::move(layout_);
  }

 private:
  struct Columns {
    double name, working, value, unit;
  };

  double Points(double points) const { return PointsOn(*painter_.device(), points); }

  double Advance(const QFont& font, const std::string& text) const {
    return QFontMetricsF(font, painter_.device()).horizontalAdvance(Q(text));
  }

  // Height of `text` wrapped into `rect`'s width; placed there.
  double Block(const QFont& font, const QString& text, QRectF rect, Qt::Alignment align) {
    if (text.isEmpty()) return 0;
    painter_.setFont(font);
    const QRectF needed = painter_.boundingRect(
        QRectF(rect.x(), rect.y(), rect.width(), kUnboundedHeight), text, WrappedText(align));
    layout_.texts.push_back(
        {font, text, QRectF(rect.x(), rect.y(), rect.width(), needed.height()), align});
    return needed.height();
  }

  // Figures line up in their own column; words (a verdict, a date) run on
  // to the end of the row instead, so they do not widen that column.
  static bool IsFigure(const std::string& value) {
    return std::all_of(value.begin(), value.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  }

  // A refusal or a fault has no value: its message runs over the columns.
  static bool IsMessage(const WorksheetRow& row) { return row.Value.empty() && row.Unit.empty(); }

  double Pad() const { return Points(kColumnPad); }

  // The widest text of each column in a section, padding included.
  Columns NaturalColumns(const WorksheetSection& section) const {
    Columns widest{0, 0, 0, 0};
    for (const WorksheetRow& row : section.Rows) {
      widest.name = std::max(widest.name, Advance(fonts_.body, row.Name) + Pad());
      if (IsMessage(row)) continue;
      if (!row.Working.empty())
        widest.working = std::max(widest.working, Advance(fonts_.body, row.Working) + Pad());
      if (IsFigure(row.Value))
        widest.value = std::max(widest.value, Advance(fonts_.body, row.Value) + Pad());
      if (!row.Unit.empty())
        widest.unit = std::max(widest.unit, Advance(fonts_.body, row.Unit) + Pad());
    }
    return widest;
  }

  // The columns within `cell`: each as wide as its widest text, the working
  // shrinking (and wrapping) first when they do not all fit.
  Columns ColumnsFor(const WorksheetSection& section, double cell) const {
    Columns c = NaturalColumns(section);
    c.name = std::min(c.name, cell * kNameShare);
    c.value = std::min(c.value, cell * kValueShare);
    c.unit = std::min(c.unit, cell * kUnitShare);
    c.working =
        std::max(std::min(c.working, cell - c.name - c.value - c.unit), cell * kLeastWorkingShare);
    return c;
  }

  // Where a word value starts: beside the figures if the rest of the cell
  // holds it, else right after its own working.
  double WordLeft(const WorksheetRow& row, const Columns& c, double x, double cell) const {
    const double beside = x + c.name + c.working;
    if (x + cell - beside >= Advance(fonts_.body, row.Value)) return beside;
    return x + c.name +
           std::min(c.working, row.Working.empty() ? 0 : Advance(fonts_.body, row.Working) + Pad());
  }

  bool FitsIn(const WorksheetSection& section, double cell) const {
    const Columns c = NaturalColumns(section);
    if (c.name + c.working + c.value + c.unit > cell) return false;
    for (const WorksheetRow& row : section.Rows) {
      const double text = Advance(fonts_.body, IsMessage(row) ? row.Working : row.Value);
      const double left = IsMessage(row) ? c.name : WordLeft(row, c, 0, cell);
      if ((IsMessage(row) || !IsFigure(row.Value)) && left + text > cell) return false;
    }
    return true;
  }

  double Row(const WorksheetRow& row, const Columns& c, double x, double y, double cell) {
    const double working = IsMessage(row) ? cell - c.name : c.working;
    double height = Block(fonts_.body, Q(row.Name), {x, y, c.name - Pad(), 0}, Qt::AlignLeft);
    height = std::max(height, Block(fonts_.body, Q(row.Working),
                                    {x + c.name, y, working - Pad(), 0}, Qt::AlignLeft));
    if (IsMessage(row)) return height;

    const double value_left = x + c.name + c.working;
    const bool in_column =
        IsFigure(row.Value) && Advance(fonts_.body, row.Value) <= c.value - Pad();
    if (in_column) {
      height = std::max(height, Block(fonts_.body, Q(row.Value),
                                      {value_left, y, c.value - Pad(), 0}, Qt::AlignRight));
    } else {
      const double left = WordLeft(row, c, x, cell);
      const double right = x + cell - (row.Unit.empty() ? 0 : c.unit);
      height = std::max(height, Block(fonts_.body, Q(row.Value), {left, y, right - left, 0},
                                      IsFigure(row.Value) ? Qt::AlignRight : Qt::AlignLeft));
    }
    const double unit_left = in_column ? value_left + c.value : x + cell - c.unit;
    height =
        std::max(height, Block(fonts_.body, Q(row.Unit), {unit_left, y, c.unit, 0}, Qt::AlignLeft));
    return height;
  }

  // A section of short rows goes into two columns, read downwards first.
  double Section(const WorksheetSection& section, double x, double y, double width) {
    const double gutter = Points(kGutter);
    const double half = (width - gutter) / 2;
    const bool two = section.Rows.size() > 1 && FitsIn(section, half);
    const double cell = two ? half : width;
    const Columns columns = ColumnsFor(section, cell);
    const std::size_t per_column = two ? (section.Rows.size() + 1) / 2 : section.Rows.size();

    double tallest = 0;
    for (std::size_t first = 0, column = 0; first < section.Rows.size();
         first += per_column, ++column) {
      double height = 0;
      const double left = x + static_cast<double>(column) * (half + gutter);
      for (std::size_t i = first; i < std::min(first + per_column, section.Rows.size()); ++i)
        height += Row(section.Rows[i], columns, left, y + height, cell) + Points(kRowGap);
      tallest = std::max(tallest, height);
    }
    return tallest;
  }

  QPainter& painter_;
  const Worksheet& sheet_;
  const Fonts fonts_;
  SheetLayout layout_;
};

void Draw(QPainter& painter, const SheetLayout& layout) {
  painter.save();
  painter.setPen(QPen(Qt::black, PointsOn(*painter.device(), kRuleWidth)));
  for (const QLineF& rule : layout.rules) painter.drawLine(rule);
  painter.setPen(Qt::black);
  for (const PlacedText& piece : layout.texts) {
    painter.setFont(piece.font);
    painter.drawText(piece.rect, piece.text, WrappedText(piece.alignment));
  }
  painter.restore();
}

}  // namespace

QImage RenderWindowImage(QWidget& window, int pixel_ratio) {
  pixel_ratio = std::clamp(pixel_ratio, 1, kMostPixelRatio);
  QImage image(window.size() * pixel_ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(pixel_ratio);
  image.fill(Qt::white);
  // render() paints the widget itself, not the screen: no dialog over it, no
  // frame, and no child that is hidden.
  window.render(&image);
  return image;
}

QRectF PageArea(QPageLayout layout, int resolution) {
  layout.setUnits(QPageLayout::Millimeter);  // converts the margins too
  const QMarginsF chosen = layout.margins();
  const QMarginsF least = layout.minimumMargins();
  const auto edge = [](double a, double b) { return std::max({kLeastMarginMillimetres, a, b}); };
  const QMarginsF margins(edge(chosen.left(), least.left()), edge(chosen.top(), least.top()),
                          edge(chosen.right(), least.right()),
                          edge(chosen.bottom(), least.bottom()));
  const QRectF wanted = layout.fullRect().marginsRemoved(margins);
  // The painter's origin is the corner of the paint rectangle (the paper's
  // corner in full-page mode).
  const QRectF paint = layout.paintRect();
  const QRectF area = wanted.intersected(paint).translated(-paint.topLeft());
  const double pixels_per_millimetre = resolution / kMillimetresPerInch;
  return {area.topLeft() * pixels_per_millimetre, area.size() * pixels_per_millimetre};
}

void PaintPage(QPainter& painter, const QRectF& area, QWidget& window, const Worksheet& worksheet) {
  const double plot_height =
      worksheet.Plot ? std::min(area.height() * kPlotShare, area.width() * kPlotAspect) : 0;
  // The largest type whose worksheet and plot leave the window its share of
  // the page.
  double body_points = kLargestBodyPoints;
  const auto lower_height = [&](double points) {
    const Fonts fonts = FontsAt(points);
    const double sheet =
        WorksheetLayout(painter, worksheet, fonts).Lay(area.width(), area.topLeft()).height;
    const double gap = QFontMetricsF(fonts.body, painter.device()).lineSpacing();
    return sheet + (worksheet.Plot ? gap + plot_height : 0);
  };
  double lower = lower_height(body_points);
  while (lower > area.height() * kWorksheetShare && body_points > kSmallestBodyPoints) {
    body_points -= kBodyPointsStep;
    lower = lower_height(body_points);
  }
  const Fonts fonts = FontsAt(body_points);

  const double gap = QFontMetricsF(fonts.body, painter.device()).lineSpacing();
  const QSizeF room(area.width(), std::max(0.0, area.height() - lower - gap));
  QSizeF shown = QSizeF(window.size()).scaled(room, Qt::KeepAspectRatio);
  double sheet_top = area.top();
  if (shown.width() >= 1 && shown.height() >= 1) {
    const QRectF target(area.left() + (area.width() - shown.width()) / 2, area.top(), shown.width(),
                        shown.height());
    const int ratio = static_cast<int>(std::ceil(target.width() / std::max(1, window.width())));
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Qt would otherwise put the image into a PDF as JPEG, blurring its text.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(target, RenderWindowImage(window, ratio));
    painter.setPen(QPen(Qt::black, PointsOn(*painter.device(), kRuleWidth)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(target);
    painter.restore();
    sheet_top = target.bottom() + gap;
  }
  const SheetLayout sheet =
      WorksheetLayout(painter, worksheet, fonts).Lay(area.width(), {area.left(), sheet_top});
  Draw(painter, sheet);
  if (worksheet.Plot) {
    const double plot_top = sheet_top + sheet.height + gap;
    DrawBreathPlot(painter, {area.left(), plot_top, area.width(), plot_height}, *worksheet.Plot,
                   fonts.body);
  }
}

}  // namespace widmark
