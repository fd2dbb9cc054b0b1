#pragma once

#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <Qt>

#include <string>
#include <vector>

#include "core/worksheet.h"

class QPainter;

namespace widmark {

// The width of the worksheet's rules and of the window's frame, in points.
inline constexpr double kRuleWidth = 0.5;

// The worksheet's type: its title larger and bold, the headings bold.
struct SheetFonts {
  QFont title;
  QFont heading;
  QFont body;
};

// The type with the body at `body_points`, in the window's face.
SheetFonts SheetFontsAt(double body_points);

// A piece of text at its place on the page.
struct PlacedText {
  QFont font;
  QString text;
  QRectF rect;
  Qt::Alignment alignment;
};

// A piece of the worksheet laid out: what to draw, and the height it takes.
struct SheetDrawing {
  std::vector<PlacedText> texts;
  std::vector<QLineF> rules;
  double height = 0;
};

// Lays the pieces of the worksheet out at a width, each with its top-left
// corner at (0, 0), measuring with the painter's device; nothing is drawn.
// DrawSheet() then puts exactly what was measured on the page.
//
// A section's rows line up in columns: name, working, value, unit. A row
// whose value is a figure has it right-aligned in the value column; words
// (a verdict, a date) run on to the end of the row instead. A row with
// neither value nor unit (a refusal, a fault) runs its working over the
// columns. A section of short rows goes into two halves, read downwards.
class WorksheetLayout {
 public:
  WorksheetLayout(QPainter& painter, const Worksheet& sheet, const SheetFonts& fonts)
      : painter_(painter), sheet_(sheet), fonts_(fonts) {}

  // The title alone.
  SheetDrawing Title(double width);

  // A section: its heading and rule, unless `heading` is false (a section
  // continued from an earlier column), and its rows.
  SheetDrawing Section(const WorksheetSection& section, bool heading, double width);

  // The space above a heading, unless it heads a column.
  double SectionLead() const;

 private:
  // The widths of a section's columns, padding included.
  struct ColumnWidths {
    double name, working, value, unit;
  };

  // Runs `lay`, which fills drawing_ and gives the height; the painter's
  // state as it was.
  template <typename Lay>
  SheetDrawing Laid(const Lay& lay);

  double Points(double points) const;
  double Pad() const;
  double Advance(const QFont& font, const std::string& text) const;
  double Advance(const QFont& font, const QString& text) const;
  double Block(const QFont& font, const QString& text, QRectF rect, Qt::Alignment align);

  ColumnWidths NaturalColumns(const WorksheetSection& section) const;
  ColumnWidths ColumnsFor(const WorksheetSection& section, double cell) const;
  double WordLeft(const WorksheetRow& row, const ColumnWidths& c, double x, double cell) const;
  bool FitsIn(const WorksheetSection& section, double cell) const;
  double Row(const WorksheetRow& row, const ColumnWidths& c, double x, double y, double cell);
  double Rows(const WorksheetSection& section, double x, double y, double width);

  QPainter& painter_;
  const Worksheet& sheet_;
  const SheetFonts fonts_;
  SheetDrawing drawing_;  // what the piece being laid out draws
};

// Draws `drawing` with its top-left corner at `at`, in black.
void DrawSheet(QPainter& painter, const SheetDrawing& drawing, QPointF at);

}  // namespace widmark
