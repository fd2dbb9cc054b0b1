#include "worksheet_layout.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <QTextOption>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "paper_units.h"
#include "quoted_text.h"
#include "ui/window/window_identity.h"

namespace widmark {
namespace {

constexpr double kTitleScale = 1.3;  // the title's type over the body's

// Space in the worksheet, in points of type, or in body lines.
constexpr double kLinesAboveHeading = 0.6;
constexpr double kRuleBelowHeading = 1;    // from the heading's foot to its rule
constexpr double kRowsBelowHeading = 2.5;  // from the heading's foot to its rows
constexpr double kColumnPad = 6;           // after the text of each column
constexpr double kGutter = 14;             // between the two halves of a section
constexpr double kRowGap = 1;

// The most of a cell that each column may take; the working keeps at least
// its share, wrapping, when the others need the rest.
constexpr double kNameShare = 0.45;
constexpr double kValueShare = 0.3;
constexpr double kUnitShare = 0.2;
constexpr double kLeastWorkingShare = 0.2;

// A height no worksheet reaches: text is measured in a box this tall.
constexpr double kUnboundedHeight = 1e9;

QFont SheetFont(double points, bool bold) {
  QFont font;
  // The window's own face first; where it is missing, the proportional IPA
  // Gothic that the install script brings, which has every glyph used here.
  font.setFamilies({QString::fromUtf8(kForm1Face), QString::fromUtf8(kForm1SubstituteFace)});
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QTextOption WrappedText(Qt::Alignment align) {
  QTextOption option(align);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Left to right whatever the first letter of a quoted text: a cell that
  // starts with a Hebrew or Arabic letter would otherwise run right to left.
  option.setTextDirection(Qt::LeftToRight);
  return option;
}

// The working as the page shows it: a typed text quoted, and shortened.
QString Working(const WorksheetRow& row) {
  return row.WorkingIsQuote() ? QuotedText(row.working) : PaperText(row.working);
}

// A refusal or a fault has no value: its message runs over the columns.
bool IsMessage(const WorksheetRow& row) { return row.value.empty() && row.unit.empty(); }

}  // namespace

SheetFonts SheetFontsAt(double body_points) {
  return {SheetFont(body_points * kTitleScale, true), SheetFont(body_points, true),
          SheetFont(body_points, false)};
}

template <typename Lay>
SheetDrawing WorksheetLayout::Laid(const Lay& lay) {
  painter_.save();
  drawing_ = {};
  const double height = lay();
  painter_.restore();
  drawing_.height = height;
  return std::move(drawing_);
}

SheetDrawing WorksheetLayout::Title(double width) {
  return Laid([&] {
    return Block(fonts_.title, PaperText(sheet_.title), {0, 0, width, 0}, Qt::AlignLeft);
  });
}

SheetDrawing WorksheetLayout::Section(const WorksheetSection& section, bool heading, double width) {
  return Laid([&] {
    double y = 0;
    if (heading) {
      y += Block(fonts_.heading, PaperText(section.heading), {0, y, width, 0}, Qt::AlignLeft);
      drawing_.rules.emplace_back(QPointF(0, y + Points(kRuleBelowHeading)),
                                  QPointF(width, y + Points(kRuleBelowHeading)));
      y += Points(kRowsBelowHeading);
    }
    return y + Rows(section, 0, y, width);
  });
}

double WorksheetLayout::Points(double points) const { return PointsOn(*painter_.device(), points); }

double WorksheetLayout::Pad() const { return Points(kColumnPad); }

double WorksheetLayout::Advance(const QFont& font, const std::string& text) const {
  return Advance(font, PaperText(text));
}

double WorksheetLayout::Advance(const QFont& font, const QString& text) const {
  return QFontMetricsF(font, painter_.device()).horizontalAdvance(text);
}

// Height of `text` wrapped into `rect`'s width; placed there.
double WorksheetLayout::Block(const QFont& font, const QString& text, QRectF rect,
                              Qt::Alignment align) {
  if (text.isEmpty()) return 0;
  painter_.setFont(font);
  const QRectF needed = painter_.boundingRect(
      QRectF(rect.x(), rect.y(), rect.width(), kUnboundedHeight), text, WrappedText(align));
  drawing_.texts.push_back(
      {font, text, QRectF(rect.x(), rect.y(), rect.width(), needed.height()), align});
  return needed.height();
}

// The widest text of each column in a section, padding included.
WorksheetLayout::ColumnWidths WorksheetLayout::NaturalColumns(
    const WorksheetSection& section) const {
  ColumnWidths widest{0, 0, 0, 0};
  for (const WorksheetRow& row : section.rows) {
    widest.name = std::max(widest.name, Advance(fonts_.body, row.name) + Pad());
    if (IsMessage(row)) continue;
    if (const QString working = Working(row); !working.isEmpty())
      widest.working = std::max(widest.working, Advance(fonts_.body, working) + Pad());
    if (row.ValueIsFigure())
      widest.value = std::max(widest.value, Advance(fonts_.body, row.value) + Pad());
    if (!row.unit.empty())
      widest.unit = std::max(widest.unit, Advance(fonts_.body, row.unit) + Pad());
  }
  return widest;
}

// The columns within `cell`: each as wide as its widest text, the working
// shrinking (and wrapping) first when they do not all fit.
WorksheetLayout::ColumnWidths WorksheetLayout::ColumnsFor(const WorksheetSection& section,
                                                          double cell) const {
  ColumnWidths c = NaturalColumns(section);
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
double WorksheetLayout::WordLeft(const WorksheetRow& row, const ColumnWidths& c, double x,
                                 double cell) const {
  const double beside = x + c.name + c.working;
  if (x + cell - beside >= Advance(fonts_.body, row.value)) return beside;
  return x + c.name +
         std::min(c.working,
                  Working(row).isEmpty() ? 0 : Advance(fonts_.body, Working(row)) + Pad());
}

bool WorksheetLayout::FitsIn(const WorksheetSection& section, double cell) const {
  const ColumnWidths c = NaturalColumns(section);
  if (c.name + c.working + c.value + c.unit > cell) return false;
  for (const WorksheetRow& row : section.rows) {
    const double text =
        IsMessage(row) ? Advance(fonts_.body, Working(row)) : Advance(fonts_.body, row.value);
    const double left = IsMessage(row) ? c.name : WordLeft(row, c, 0, cell);
    if ((IsMessage(row) || !row.ValueIsFigure()) && left + text > cell) return false;
  }
  return true;
}

double WorksheetLayout::Row(const WorksheetRow& row, const ColumnWidths& c, double x, double y,
                            double cell) {
  const double working = IsMessage(row) ? cell - c.name : c.working;
  double height = Block(fonts_.body, PaperText(row.name), {x, y, c.name - Pad(), 0}, Qt::AlignLeft);
  height = std::max(
      height, Block(fonts_.body, Working(row), {x + c.name, y, working - Pad(), 0}, Qt::AlignLeft));
  if (IsMessage(row)) return height;

  const double value_left = x + c.name + c.working;
  const bool in_column = row.ValueIsFigure() && Advance(fonts_.body, row.value) <= c.value - Pad();
  if (in_column) {
    height = std::max(height, Block(fonts_.body, PaperText(row.value),
                                    {value_left, y, c.value - Pad(), 0}, Qt::AlignRight));
  } else {
    double left = WordLeft(row, c, x, cell);
    const double right = x + cell - (row.unit.empty() ? 0 : c.unit);
    double top = y;
    // No room beside its working: on a line of its own under it.
    if (right - left < std::min(Advance(fonts_.body, row.value), right - x - c.name)) {
      left = x + c.name;
      top = y + height;
    }
    height =
        std::max(height, top - y +
                             Block(fonts_.body, PaperText(row.value), {left, top, right - left, 0},
                                   row.ValueIsFigure() ? Qt::AlignRight : Qt::AlignLeft));
  }
  const double unit_left = in_column ? value_left + c.value : x + cell - c.unit;
  height = std::max(
      height, Block(fonts_.body, PaperText(row.unit), {unit_left, y, c.unit, 0}, Qt::AlignLeft));
  return height;
}

// A section of short rows goes into two columns, read downwards first.
double WorksheetLayout::Rows(const WorksheetSection& section, double x, double y, double width) {
  const double gutter = Points(kGutter);
  const double half = (width - gutter) / 2;
  const bool two = section.rows.size() > 1 && FitsIn(section, half);
  const double cell = two ? half : width;
  const ColumnWidths columns = ColumnsFor(section, cell);
  const std::size_t per_column = two ? (section.rows.size() + 1) / 2 : section.rows.size();

  double tallest = 0;
  for (std::size_t first = 0, column = 0; first < section.rows.size();
       first += per_column, ++column) {
    double height = 0;
    const double left = x + static_cast<double>(column) * (half + gutter);
    for (std::size_t i = first; i < std::min(first + per_column, section.rows.size()); ++i)
      height += Row(section.rows[i], columns, left, y + height, cell) + Points(kRowGap);
    tallest = std::max(tallest, height);
  }
  return tallest;
}

double WorksheetLayout::SectionLead() const {
  return QFontMetricsF(fonts_.body, painter_.device()).lineSpacing() * kLinesAboveHeading;
}

void DrawSheet(QPainter& painter, const SheetDrawing& drawing, QPointF at) {
  painter.save();
  painter.translate(at);
  // Flat ends: a rule ends where the text's room ends, not half its width on.
  painter.setPen(
      QPen(Qt::black, PointsOn(*painter.device(), kRuleWidth), Qt::SolidLine, Qt::FlatCap));
  for (const QLineF& rule : drawing.rules) painter.drawLine(rule);
  painter.setPen(Qt::black);
  for (const PlacedText& piece : drawing.texts) {
    painter.setFont(piece.font);
    painter.drawText(piece.rect, piece.text, WrappedText(piece.alignment));
  }
  painter.restore();
}

}  // namespace widmark
