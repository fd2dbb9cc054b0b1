#pragma once

#include "core/worksheet.h"

class QImage;
class QPainter;
class QPageLayout;
class QPagedPaintDevice;
class QRectF;
class QWidget;

namespace widmark {

// The image of the window as it shows now, its client area only, with
// `pixel_ratio` image pixels to each pixel of the window: what its drawing
// on paper must look like: hidden children are not in it, nor the
// keyboard's marks (keyboard_marks.h).
QImage RenderWindowImage(QWidget& window, int pixel_ratio);

// Where the page goes on paper of `layout`, in the coordinates of a painter
// on a device of that layout at `resolution` dots per inch: the paper less a
// margin of at least 10 mm on every side, or the layout's margins (never less
// than its least ones) where those are larger. An A4 portrait page at 1200
// dpi gives a rectangle 190 x 277 mm in size, 10 mm from each edge.
QRectF PageArea(QPageLayout layout, int resolution);

// Draws `window` into `target` (the painter's coordinates) as its widgets
// paint themselves, scaled, without the keyboard's marks (keyboard_marks.h):
// text stays text and lines stay lines. On paper
// only where the painter is on PrinterPages; a painter on the printer itself
// gets a pixmap of the window from QWidget::render().
void DrawWindow(QPainter& painter, const QRectF& target, QWidget& window);

// Draws the window, the worksheet and its plot into `area` (device
// coordinates of the painter, which is active on `device`), on as many pages
// as they need, calling the device's newPage() between them. Nothing is cut:
// - On one page of paper taller than wide, when it holds everything with
//   the window at least 60 mm wide: the window at the top, as large as the room allows, the
//   worksheet below it across the whole width, the plot under that about a fifth of the area tall;
//   the worksheet's type shrinks, down to a floor, before the worksheet and plot would take more
//   than about 60 % of the area.
// - Else in columns, two side by side on the first page of paper wider than
//   tall when each can hold the window 60 mm wide, else one across the page
//   (so on every later page): the window heads the first column at its full
//   width, the worksheet follows, each section whole in one
//   column where it fits in one (else row by row), and the plot, never
//   split, last.
// False when the device refused a new page.
bool PaintPages(QPainter& painter, QPagedPaintDevice& device, const QRectF& area, QWidget& window,
                const Worksheet& worksheet);

}  // namespace widmark
