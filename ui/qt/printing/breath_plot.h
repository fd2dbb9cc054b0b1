#pragma once

#include "core/driving_time.h"

class QFont;
class QPainter;
class QRectF;

namespace widmark {

// Draws `plot` into `frame` (device coordinates of the painter), framed: the
// breath value in mg/L over the hours since drinking began, from 0 to the
// plot's end. The typed values are a solid line, the band between the least
// and the most favourable range ends is grey, the line of 0.15 is dashed and
// the typed elapsed time a dash-dotted upright; a legend under the axes
// names them, so that the plot reads in black and white. Values below 0 leave
// through the foot of the axes. Every mark stays inside `frame`; texts are
// set in `font`.
void DrawBreathPlot(QPainter& painter, const QRectF& frame, const BreathPlot& plot,
                    const QFont& font);

}  // namespace widmark
