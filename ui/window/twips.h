#pragma once

#include <cstdint>

namespace widmark {

// Places and sizes in twips (1/1440 inch), from the top-left corner of the
// window's client area.
struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

inline constexpr int kTwipsPerInch = 1440;

// The logical dots per inch at which the design counts its pixels: 15 twips
// a pixel, so that the client area's 9615 twips are 641 pixels.
inline constexpr int kDesignDpi = 96;

// A length in twips as pixels at `dpi` logical dots per inch, the density
// at which the toolkit turns the fonts' points into pixels:
// twips * dpi / 1440, to the nearest pixel, a half rounded up.
//   Pixels(9615, 96)  == 641   (15 twips a pixel)
//   Pixels(9615, 120) == 801   (12 twips a pixel; 801.25)
//   Pixels(11010, 120) == 918  (917.5)
//   Pixels(11010, 144) == 1101
constexpr int Pixels(int twips, int dpi) {
  const std::int64_t doubled = 2 * std::int64_t{twips} * dpi + kTwipsPerInch;
  const std::int64_t divisor = 2 * kTwipsPerInch;
  const std::int64_t quotient = doubled / divisor;
  // Towards minus infinity, for a place left of or above the origin.
  return static_cast<int>(doubled % divisor < 0 ? quotient - 1 : quotient);
}

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A rectangle in twips as pixels at `dpi`: each edge at its own nearest
// pixel, so that rectangles meeting or overlapping in twips meet or overlap
// in pixels alike, whatever the density. At 96 dpi every place and size of
// the design, a multiple of 15 twips, is exact.
constexpr PixelRect Pixels(const TwipsRect& rect, int dpi) {
  const int left = Pixels(rect.left, dpi);
  const int top = Pixels(rect.top, dpi);
  return {left, top, Pixels(rect.left + rect.width, dpi) - left,
          Pixels(rect.top + rect.height, dpi) - top};
}

}  // namespace widmark
