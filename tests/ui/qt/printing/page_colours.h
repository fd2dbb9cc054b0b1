#pragma once

// Whether a printed page came out in colour or in greys.

#include <QImage>
#include <algorithm>

namespace widmark::testing {

// Whether a pixel is a shade of grey, to the rounding of the renderer.
inline bool IsGrey(QRgb pixel) {
  const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  return std::max({r, g, b}) - std::min({r, g, b}) <= 2;
}

inline int ColouredPixels(const QImage& image) {
  int coloured = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) coloured += !IsGrey(image.pixel(x, y));
  return coloured;
}

}  // namespace widmark::testing
