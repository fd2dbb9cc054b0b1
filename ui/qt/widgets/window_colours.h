#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

namespace widmark {

// The contrast of two colours, 1 to 21: the ratio of their relative
// luminances, each plus 0.05, the lighter over the darker.
double ContrastRatio(const QColor& a, const QColor& b);

// The contrast text in `font` needs to stay readable: 3 for large text (14
// points bold or 18 points), 4.5 for the rest.
double LeastContrast(const QFont& font);

// `text` where it stands out from `back` by `least`; otherwise the colour
// nearest to it, towards black or white, that does.
QColor ReadableOn(const QColor& text, const QColor& back, double least);

// The classic light scheme: grey faces, black text, white text boxes.
QPalette ClassicPalette();

// The window's palette on a desktop with `desktop`: the desktop's own where
// it is light, the classic one where it is dark (light text on dark faces),
// since the window's designed colours are meant for light faces; the window's
// back colour in either.
QPalette WindowPalette(const QPalette& desktop, const QColor& window_back);

}  // namespace widmark
