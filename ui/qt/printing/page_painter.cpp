#include "page_painter.h"

#include "breath_plot.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "paper_units.h"
#include "ui/qt/widgets/keyboard_marks.h"
#include "worksheet_layout.h"

namespace widmark {
namespace {

// Beyond this, a sharper image only makes the file bigger.
constexpr int kMostPixelRatio = 4;
constexpr double kLargestBodyPoints = 9;
constexpr double kSmallestBodyPoints = 6;
constexpr double kBodyPointsStep = 0.5;
// The part of the page the worksheet and its plot may take before the type
// shrinks.
constexpr double kWorksheetShare = 0.6;
// The plot's height: a share of the page, but no taller than this share of
// its width.
constexpr double kPlotShare = 0.2;
constexpr double kPlotAspect = 0.4;

// The least distance of ink from the paper's edge: more than the border a
// printer cannot print on.
constexpr double kLeastMarginMillimetres = 10;
// Narrower, the window's smallest captions cannot be read.
constexpr double kLeastWindowMillimetres = 60;
constexpr double kColumnGutterMillimetres = 6;
constexpr double kLeastPlotMillimetres = 50;
// The worksheet's type in columns: a point for so many mm of column width.
constexpr double kColumnMillimetresPerPoint = 12;
constexpr double kLeastColumnPoints = 7;

// One thing on a page: the window, a piece of the worksheet, or the plot.
struct Placed {
  enum class Kind { Window, Sheet, Plot } kind;
  QRectF rect;
  SheetDrawing sheet;  // for a piece of the worksheet, laid at (0, 0)
  QFont font;          // for the plot: the worksheet's body type
};
using Page = std::vector<Placed>;

// A piece of the worksheet with the space it wants above it, unless it
// heads a column.
struct Piece {
  SheetDrawing sheet;
  double lead = 0;
};

// Fills columns top to bottom, left to right, page after page: the first
// page has `first_columns` side by side, every later page one across the
// whole area.
class Flow {
  static constexpr double kRounding = 0.5;  // device pixels

 public:
  Flow(const QRectF& area, int first_columns, double gutter)
      : area_(area), columns_(first_columns), gutter_(gutter), y_(area.top()) {
    pages_.emplace_back();
  }

  double ColumnWidth() const { return (area_.width() - gutter_ * (columns_ - 1)) / columns_; }
  double ColumnHeight() const { return area_.height(); }
  bool AtColumnTop() const { return y_ == area_.top(); }
  // Less a hair, so that what was measured to fill the column exactly
  // stays in it.
  double Room(double lead) const {
    return area_.bottom() - y_ - (AtColumnTop() ? 0 : lead) + kRounding;
  }

  void NextColumn() {
    if (++column_ == columns_) {
      column_ = 0;
      columns_ = 1;
      pages_.emplace_back();
    }
    y_ = area_.top();
  }

  // Puts something `size` large, centred in the column, into this column
  // when it fits there (or heads it), else at the top of the next.
  Placed& Put(Placed::Kind kind, QSizeF size, double lead, SheetDrawing sheet = {}) {
    if (size.height() > Room(lead) && !AtColumnTop()) NextColumn();
    if (!AtColumnTop()) y_ += lead;
    const double width = ColumnWidth();
    const double left = area_.left() + column_ * (width + gutter_) + (width - size.width()) / 2;
    pages_.back().push_back({kind, QRectF(QPointF(left, y_), size), std::move(sheet), {}});
    y_ += size.height();
    return pages_.back().back();
  }

  void Put(Piece piece) {
    const QSizeF size(ColumnWidth(), piece.sheet.height);
    Put(Placed::Kind::Sheet, size, piece.lead, std::move(piece.sheet));
  }

  std::vector<Page> Pages() && { return std::move(pages_); }

 private:
  QRectF area_;
  int columns_;
  double gutter_;
  int column_ = 0;
  double y_;
  std::vector<Page> pages_;
};

// The worksheet's pieces at `width`: its title, then its sections, each
// whole, in order.
std::vector<Piece> SheetPieces(WorksheetLayout& layout, const Worksheet& sheet, double width) {
  std::vector<Piece> pieces;
  pieces.push_back({layout.Title(width), 0});
  for (const WorksheetSection& section : sheet.sections)
    pieces.push_back({layout.Section(section, true, width), layout.SectionLead()});
  return pieces;
}

// Puts a section into the flow at the width of the column it lands in:
// whole where it fits in a column, else as many of its rows as fill the
// column, the rest in the columns after.
void PutSection(Flow& flow, WorksheetLayout& layout, const WorksheetSection& section) {
  const double lead = layout.SectionLead();
  WorksheetSection rest = section;
  bool heading = true;
  while (!rest.rows.empty()) {
    SheetDrawing whole = layout.Section(rest, heading, flow.ColumnWidth());
    if (whole.height <= flow.Room(lead)) {
      flow.Put({std::move(whole), lead});
      return;
    }
    if (!flow.AtColumnTop() && whole.height <= flow.ColumnHeight()) {
      flow.NextColumn();
      continue;
    }
    // Taller than a column: the most rows that fit the room left here.
    std::size_t rows = rest.rows.size() - 1;
    SheetDrawing part;
    for (; rows > 0; --rows) {
      const WorksheetSection head{
          rest.heading, {rest.rows.begin(), rest.rows.begin() + static_cast<std::ptrdiff_t>(rows)}};
      part = layout.Section(head, heading, flow.ColumnWidth());
      if (part.height <= flow.Room(lead)) break;
    }
    if (rows == 0) {
      if (!flow.AtColumnTop()) {
        flow.NextColumn();
        continue;
      }
      // A single row taller than a column: it goes alone.
      rows = 1;
      part = layout.Section({rest.heading, {rest.rows.front()}}, heading, flow.ColumnWidth());
    }
    flow.Put({std::move(part), lead});
    flow.NextColumn();
    rest.rows.erase(rest.rows.begin(), rest.rows.begin() + static_cast<std::ptrdiff_t>(rows));
    heading = false;
  }
}

// The one page of old, when it holds everything with the window readable:
// the window at the top, as large as the room allows, and under it the
// worksheet and its plot, in type that shrinks (down to a floor) before the
// worksheet and plot would take more than their share.
std::optional<std::vector<Page>> OnePage(QPainter& painter, const QRectF& area, QSizeF window,
                                         const Worksheet& worksheet) {
  const double plot_height =
      worksheet.plot ? std::min(area.height() * kPlotShare, area.width() * kPlotAspect) : 0;
  double body_points = kLargestBodyPoints;
  std::vector<Piece> pieces;
  double gap = 0;
  double lower = 0;
  for (;; body_points -= kBodyPointsStep) {
    const SheetFonts fonts = SheetFontsAt(body_points);
    WorksheetLayout layout(painter, worksheet, fonts);
    pieces = SheetPieces(layout, worksheet, area.width());
    gap = QFontMetricsF(fonts.body, painter.device()).lineSpacing();
    lower = worksheet.plot ? gap + plot_height : 0;
    for (const Piece& piece : pieces) lower += piece.lead + piece.sheet.height;
    if (lower <= area.height() * kWorksheetShare || body_points <= kSmallestBodyPoints) break;
  }
  const QSizeF room(area.width(), area.height() - lower - gap);
  if (room.height() <= 0) return std::nullopt;
  const QSizeF shown = window.scaled(room, Qt::KeepAspectRatio);
  if (shown.width() < MillimetresOn(*painter.device(), kLeastWindowMillimetres))
    return std::nullopt;

  Flow flow(area, 1, 0);
  flow.Put(Placed::Kind::Window, shown, 0);
  for (std::size_t i = 0; i < pieces.size(); ++i)
    flow.Put({std::move(pieces[i].sheet), i == 0 ? gap : pieces[i].lead});
  if (worksheet.plot)
    flow.Put(Placed::Kind::Plot, {area.width(), plot_height}, gap).font =
        SheetFontsAt(body_points).body;
  return std::move(flow).Pages();
}

// Pages in columns: the window heads the first column at its width, in one
// of two side by side on the first page where the paper is wide enough for
// that, and the worksheet follows in the body type, the plot after it.
std::vector<Page> InColumns(QPainter& painter, const QRectF& area, QSizeF window,
                            const Worksheet& worksheet) {
  const QPaintDevice& device = *painter.device();
  const double gutter = MillimetresOn(device, kColumnGutterMillimetres);
  const bool two = area.width() > area.height() &&
                   (area.width() - gutter) / 2 >= MillimetresOn(device, kLeastWindowMillimetres);
  Flow flow(area, two ? 2 : 1, gutter);
  // Type in proportion to the narrowest column, within bounds.
  const double column_millimetres = flow.ColumnWidth() / MillimetresOn(device, 1);
  const SheetFonts fonts = SheetFontsAt(std::clamp(column_millimetres / kColumnMillimetresPerPoint,
                                                   kLeastColumnPoints, kLargestBodyPoints));
  const double gap = QFontMetricsF(fonts.body, &device).lineSpacing();
  flow.Put(Placed::Kind::Window,
           window.scaled(QSizeF(flow.ColumnWidth(), flow.ColumnHeight()), Qt::KeepAspectRatio), 0);

  WorksheetLayout layout(painter, worksheet, fonts);
  // The title stays with the first section, unless that needs a column of
  // its own anyway.
  if (!worksheet.sections.empty()) {
    const double width = flow.ColumnWidth();
    const double first = layout.Section(worksheet.sections.front(), true, width).height;
    if (layout.Title(width).height + layout.SectionLead() + first > flow.Room(gap) &&
        first <= flow.ColumnHeight())
      flow.NextColumn();
  }
  flow.Put({layout.Title(flow.ColumnWidth()), gap});
  for (const WorksheetSection& section : worksheet.sections) PutSection(flow, layout, section);
  if (worksheet.plot) {
    // As tall as its width asks for, but never too low for its axes.
    const auto height = [&] {
      return std::min(flow.ColumnHeight(), std::max(flow.ColumnWidth() * kPlotAspect,
                                                    MillimetresOn(device, kLeastPlotMillimetres)));
    };
    if (height() > flow.Room(gap) && !flow.AtColumnTop()) flow.NextColumn();
    flow.Put(Placed::Kind::Plot, {flow.ColumnWidth(), height()}, gap).font = fonts.body;
  }
  return std::move(flow).Pages();
}

}  // namespace

QImage RenderWindowImage(QWidget& window, int pixel_ratio) {
  pixel_ratio = std::clamp(pixel_ratio, 1, kMostPixelRatio);
  QImage image(window.size() * pixel_ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(pixel_ratio);
  image.fill(Qt::white);
  const DrawingForPaper for_paper(window);
  // render() paints the widget itself, not the screen: no dialog over it, no
  // frame, and no child that is hidden.
  window.render(&image);
  return image;
}

void DrawWindow(QPainter& painter, const QRectF& target, QWidget& window) {
  if (window.width() <= 0 || window.height() <= 0) return;
  window.ensurePolished();
  // No cursor, no focus frame: the page is the same however the print began.
  const DrawingForPaper for_paper(window);
  painter.save();
  // The style paints some parts from pixmaps; Qt would put them into a PDF
  // as JPEG, which blurs and stains them.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  painter.translate(target.topLeft());
  painter.scale(target.width() / window.width(), target.height() / window.height());
  // No clip here. The widgets paint through a painter that Qt redirects onto
  // this one, and on the paper's engine QPainter::restore() re-emits every
  // clip set before the matching save() with the redirection applied again:
  // after a caption that Qt clipped (one too large for its button), the
  // window's clip would come back scaled and moved twice, off the paper, and
  // take the controls painted next with it. What reaches past the window's
  // edge is cut by the label itself, at the part of it it is asked to paint.
  // As on the screen: no dialog over it, no frame, no hidden child.
  window.render(&painter, QPoint(), QRegion(window.rect()),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
  painter.restore();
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

bool PaintPages(QPainter& painter, QPagedPaintDevice& device, const QRectF& area, QWidget& window,
                const Worksheet& worksheet) {
  const QSizeF window_size = window.size();
  // On paper wider than tall the window gets a column of its own.
  std::optional<std::vector<Page>> pages;
  if (area.width() <= area.height()) pages = OnePage(painter, area, window_size, worksheet);
  if (!pages) pages = InColumns(painter, area, window_size, worksheet);
  for (std::size_t i = 0; i < pages->size(); ++i) {
    if (i > 0 && !device.newPage()) return false;
    for (const Placed& placed : (*pages)[i]) {
      switch (placed.kind) {
        case Placed::Kind::Window:
          DrawWindow(painter, placed.rect, window);
          painter.save();
          {
            // The frame inside the window's place, which ends at the margin.
            const double width = PointsOn(*painter.device(), kRuleWidth);
            painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(placed.rect.adjusted(width / 2, width / 2, -width / 2, -width / 2));
          }
          painter.restore();
          break;
        case Placed::Kind::Sheet:
          DrawSheet(painter, placed.sheet, placed.rect.topLeft());
          break;
        case Placed::Kind::Plot:
          DrawBreathPlot(painter, placed.rect, *worksheet.plot, placed.font);
          break;
      }
    }
  }
  return true;
}

}  // namespace widmark
