#pragma once

#include "core/worksheet.h"

class QImage;
class QPainter;
class QPageLayout;
class QRectF;
class QWidget;

namespace widmark {

// The image of the window as it shows now, its client area only, with
// `pixel_ratio` image pixels to each pixel of the window so that its text
// stays sharp when the page scales it up. Hidden children are not in it.
QImage RenderWindowImage(QWidget& window, int pixel_ratio);

// Where the page goes on paper of `layout`, in the coordinates of a painter
// on a device of that layout at `resolution` dots per inch: the paper less a
// margin of at least 10 mm on every side, or the layout's margins (never less
// than its least ones) where those are larger. An A4 portrait page at 1200
// dpi gives a rectangle 190 x 277 mm in size, 10 mm from each edge.
QRectF PageArea(QPageLayout layout, int resolution);

// Draws one page into `area` (device coordinates of the painter): the image
// of the window at the top, as large as the area allows with its proportions
// kept, the worksheet below it across the whole width, and under that the
// worksheet's plot, when it has one, about a fifth of the area tall. The
// worksheet's type shrinks, down to a floor, before the worksheet and plot
// would take more than about 60 % of the area.
void PaintPage(QPainter& painter, const QRectF& area, QWidget& window, const Worksheet& worksheet);

}  // namespace widmark
