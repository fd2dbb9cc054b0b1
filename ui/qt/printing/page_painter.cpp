#include "page_painter.h"

#include <QtWidgets/private/qwidget_p.h>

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
#include <QString>
#include <QTextOption>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/window/control_table.h"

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
// Narrower, the window's smallest captions cannot be read.
constexpr double kLeastWindowMillimetres = 60;
constexpr double kColumnGutterMillimetres = 6;
constexpr double kLeastPlotMillimetres = 50;
// The worksheet's type in columns: a point for so many mm of column width.
constexpr double kColumnMillimetresPerPoint = 12;
constexpr double kLeastColumnPoints = 7;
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

// Lays the pieces of the worksheet out at a width, each with its top-left
// corner at (0, 0), measuring with the painter's device; nothing is drawn.
// Draw() then puts exactly what was measured on the page.
class WorksheetLayout {
 public:
  WorksheetLayout(QPainter& painter, const Worksheet& sheet, const Fonts& fonts)
      : painter_(painter), sheet_(sheet), fonts_(fonts) {}

  // The title alone, its top-left corner at (0, 0).
  SheetLayout Title(double width) {
    return Laid([&] {
      return Block(fonts_.title, Q(sheet_.Title), {0, 0, width, 0}, Qt::AlignLeft);
    });
  }

  // A section, its top-left corner at (0, 0): its heading and rule, unless
  // `heading` is false (a section continued from an earlier column), and
  // its rows.
  SheetLayout Section(const WorksheetSection& section, bool heading, double width) {
    return Laid([&] {
      double y = 0;
      if (heading) {
        y += Block(fonts_.heading, Q(section.Heading), {0, y, width, 0}, Qt::AlignLeft);
        layout_.rules.emplace_back(QPointF(0, y + Points(kRuleBelowHeading)),
                                   QPointF(width, y + Points(kRuleBelowHeading)));
        y += Points(kRowsBelowHeading);
      }
      return y + Rows(section, 0, y, width);
    });
  }

  // The space above a heading, unless it heads a column.
  double SectionLead() const {
    return QFontMetricsF(fonts_.body, painter_.device()).lineSpacing() * kLinesAboveHeading;
  }

 private:
  template <typename Lay>
  SheetLayout Laid(const Lay& lay) {
    painter_.save();
    layout_ = {};
    const double height = lay();
    painter_.restore();
    layout_.height = height;
    return std::move(layout_);
  }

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
    // In a narrow cell the others give up room too, so that none runs out.
    const double others = c.name + c.value + c.unit;
    if (others > cell - c.working) {
      const double scale = (cell - c.working) / others;
      c.name *= scale;
      c.value *= scale;
      c.unit *= scale;
    }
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
      double left = WordLeft(row, c, x, cell);
      const double right = x + cell - (row.Unit.empty() ? 0 : c.unit);
      double top = y;
      // No room beside its working: on a line of its own under it.
      if (right - left < std::min(Advance(fonts_.body, row.Value), right - x - c.name)) {
        left = x + c.name;
        top = y + height;
      }
      height = std::max(height, top - y +
                                    Block(fonts_.body, Q(row.Value), {left, top, right - left, 0},
                                          IsFigure(row.Value) ? Qt::AlignRight : Qt::AlignLeft));
    }
    const double unit_left = in_column ? value_left + c.value : x + cell - c.unit;
    height =
        std::max(height, Block(fonts_.body, Q(row.Unit), {unit_left, y, c.unit, 0}, Qt::AlignLeft));
    return height;
  }

  // A section of short rows goes into two columns, read downwards first.
  double Rows(const WorksheetSection& section, double x, double y, double width) {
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

void Draw(QPainter& painter, const SheetLayout& layout, QPointF at) {
  painter.save();
  painter.translate(at);
  // Flat ends: a rule ends where the text's room ends, not half its width on.
  painter.setPen(
      QPen(Qt::black, PointsOn(*painter.device(), kRuleWidth), Qt::SolidLine, Qt::FlatCap));
  for (const QLineF& rule : layout.rules) painter.drawLine(rule);
  painter.setPen(Qt::black);
  for (const PlacedText& piece : layout.texts) {
    painter.setFont(piece.font);
    painter.drawText(piece.rect, piece.text, WrappedText(piece.alignment));
  }
  painter.restore();
}

// One thing on a page: the window, a piece of the worksheet, or the plot.
struct Placed {
  enum class Kind { Window, Sheet, Plot } kind;
  QRectF rect;
  SheetLayout sheet;  // for a piece of the worksheet, laid at (0, 0)
  QFont font;         // for the plot: the worksheet's body type
};
using Page = std::vector<Placed>;

// A piece of the worksheet with the space it wants above it, unless it
// heads a column.
struct Piece {
  SheetLayout sheet;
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
  Placed& Put(Placed::Kind kind, QSizeF size, double lead, SheetLayout sheet = {}) {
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
  for (const WorksheetSection& section : sheet.Sections)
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
  while (!rest.Rows.empty()) {
    SheetLayout whole = layout.Section(rest, heading, flow.ColumnWidth());
    if (whole.height <= flow.Room(lead)) {
      flow.Put({std::move(whole), lead});
      return;
    }
    if (!flow.AtColumnTop() && whole.height <= flow.ColumnHeight()) {
      flow.NextColumn();
      continue;
    }
    // Taller than a column: the most rows that fit the room left here.
    std::size_t rows = rest.Rows.size() - 1;
    SheetLayout part;
    for (; rows > 0; --rows) {
      const WorksheetSection head{
          rest.Heading, {rest.Rows.begin(), rest.Rows.begin() + static_cast<std::ptrdiff_t>(rows)}};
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
      part = layout.Section({rest.Heading, {rest.Rows.front()}}, heading, flow.ColumnWidth());
    }
    flow.Put({std::move(part), lead});
    flow.NextColumn();
    rest.Rows.erase(rest.Rows.begin(), rest.Rows.begin() + static_cast<std::ptrdiff_t>(rows));
    heading = false;
  }
}

double Millimetres(const QPaintDevice& device, double millimetres) {
  return millimetres * device.logicalDpiX() / kMillimetresPerInch;
}

// The one page of old, when it holds everything with the window readable:
// the window at the top, as large as the room allows, and under it the
// worksheet and its plot, in type that shrinks (down to a floor) before the
// worksheet and plot would take more than their share.
std::optional<std::vector<Page>> OnePage(QPainter& painter, const QRectF& area, QSizeF window,
                                         const Worksheet& worksheet) {
  const double plot_height =
      worksheet.Plot ? std::min(area.height() * kPlotShare, area.width() * kPlotAspect) : 0;
  double body_points = kLargestBodyPoints;
  std::vector<Piece> pieces;
  double gap = 0;
  double lower = 0;
  for (;; body_points -= kBodyPointsStep) {
    const Fonts fonts = FontsAt(body_points);
    WorksheetLayout layout(painter, worksheet, fonts);
    pieces = SheetPieces(layout, worksheet, area.width());
    gap = QFontMetricsF(fonts.body, painter.device()).lineSpacing();
    lower = worksheet.Plot ? gap + plot_height : 0;
    for (const Piece& piece : pieces) lower += piece.lead + piece.sheet.height;
    if (lower <= area.height() * kWorksheetShare || body_points <= kSmallestBodyPoints) break;
  }
  const QSizeF room(area.width(), area.height() - lower - gap);
  if (room.height() <= 0) return std::nullopt;
  const QSizeF shown = window.scaled(room, Qt::KeepAspectRatio);
  if (shown.width() < Millimetres(*painter.device(), kLeastWindowMillimetres)) return std::nullopt;

  Flow flow(area, 1, 0);
  flow.Put(Placed::Kind::Window, shown, 0);
  for (std::size_t i = 0; i < pieces.size(); ++i)
    flow.Put({std::move(pieces[i].sheet), i == 0 ? gap : pieces[i].lead});
  if (worksheet.Plot)
    flow.Put(Placed::Kind::Plot, {area.width(), plot_height}, gap).font = FontsAt(body_points).body;
  return std::move(flow).Pages();
}

// Pages in columns: the window heads the first column at its width, in one
// of two side by side on the first page where the paper is wide enough for
// that, and the worksheet follows in the body type, the plot after it.
std::vector<Page> Columns(QPainter& painter, const QRectF& area, QSizeF window,
                          const Worksheet& worksheet) {
  const QPaintDevice& device = *painter.device();
  const double gutter = Millimetres(device, kColumnGutterMillimetres);
  const bool two = area.width() > area.height() &&
                   (area.width() - gutter) / 2 >= Millimetres(device, kLeastWindowMillimetres);
  Flow flow(area, two ? 2 : 1, gutter);
  // Type in proportion to the narrowest column, within bounds.
  const double column_millimetres = flow.ColumnWidth() / Millimetres(device, 1);
  const Fonts fonts = FontsAt(std::clamp(column_millimetres / kColumnMillimetresPerPoint,
                                         kLeastColumnPoints, kLargestBodyPoints));
  const double gap = QFontMetricsF(fonts.body, &device).lineSpacing();
  flow.Put(Placed::Kind::Window,
           window.scaled(QSizeF(flow.ColumnWidth(), flow.ColumnHeight()), Qt::KeepAspectRatio), 0);

  WorksheetLayout layout(painter, worksheet, fonts);
  // The title stays with the first section, unless that needs a column of
  // its own anyway.
  if (!worksheet.Sections.empty()) {
    const double width = flow.ColumnWidth();
    const double first = layout.Section(worksheet.Sections.front(), true, width).height;
    if (layout.Title(width).height + layout.SectionLead() + first > flow.Room(gap) &&
        first <= flow.ColumnHeight())
      flow.NextColumn();
  }
  flow.Put({layout.Title(flow.ColumnWidth()), gap});
  for (const WorksheetSection& section : worksheet.Sections) PutSection(flow, layout, section);
  if (worksheet.Plot) {
    // As tall as its width asks for, but never too low for its axes.
    const auto height = [&] {
      return std::min(flow.ColumnHeight(), std::max(flow.ColumnWidth() * kPlotAspect,
                                                    Millimetres(device, kLeastPlotMillimetres)));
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
  // render() paints the widget itself, not the screen: no dialog over it, no
  // frame, and no child that is hidden.
  window.render(&image);
  return image;
}

void DrawWindow(QPainter& painter, const QRectF& target, QWidget& window) {
  if (window.width() <= 0 || window.height() <= 0) return;
  window.ensurePolished();
  // render() paints onto a printer through a pixmap, for the sake of print
  // engines that cannot draw everything a widget does; Qt's PDF and CUPS
  // engines can. It paints directly when it believes itself inside a render
  // already, which is what this tells it.
  QWidgetPrivate& d = *QWidgetPrivate::get(&window);
  if (!d.extra) d.createExtra();
  const bool was = d.extra->inRenderWithPainter;
  d.extra->inRenderWithPainter = true;
  const auto restore = qScopeGuard([&] { d.extra->inRenderWithPainter = was; });

  painter.save();
  // The style paints some parts from pixmaps; Qt would put them into a PDF
  // as JPEG, which blurs and stains them.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  painter.translate(target.topLeft());
  painter.scale(target.width() / window.width(), target.height() / window.height());
  // Painting directly, children reaching past the window's edge are not cut
  // at it as on the screen.
  painter.setClipRect(window.rect(), Qt::IntersectClip);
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
  if (!pages) pages = Columns(painter, area, window_size, worksheet);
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
          Draw(painter, placed.sheet, placed.rect.topLeft());
          break;
        case Placed::Kind::Plot:
          DrawBreathPlot(painter, placed.rect, *worksheet.Plot, placed.font);
          break;
      }
    }
  }
  return true;
}

}  // namespace widmark
