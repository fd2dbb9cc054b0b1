#pragma once

#include "core/worksheet.h"

class QImage;
class QPainter;
class QRectF;
class QWidget;

namespace widmark {

// The image of the window as it shows now, its client area only, with
// `pixel_ratio` image pixels to each pixel of the window so that its text
// stays sharp when the page scales it up. Hidden children are not in it.
QImage RenderWindowImage(QWidget& window, int pixel_ratio);

// Draws one page into `area` (device coordinates of the painter): the image
// of the window at the top, as large as the area allows with its proportions
// kept, and the worksheet below it across the whole width. The worksheet's
// type shrinks, down to a floor, before it would take more than about half
// of a small page.
void PaintPage(QPainter& painter, const QRectF& area, QWidget& window, const Worksheet& worksheet);

}  // namespace widmark
