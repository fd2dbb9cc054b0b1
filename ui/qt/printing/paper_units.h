#pragma once

#include <QPaintDevice>
#include <QString>

#include <string>

namespace widmark {

inline constexpr double kPointsPerInch = 72;
inline constexpr double kMillimetresPerInch = 25.4;

// A UTF-8 text of the worksheet or the plot as Qt draws it.
inline QString PaperText(const std::string& text) { return QString::fromStdString(text); }

// A length in points of type (1/72 inch) in the device's own units.
inline double PointsOn(const QPaintDevice& device, double points) {
  return points * device.logicalDpiY() / kPointsPerInch;
}

// A length in millimetres in the device's own units.
inline double MillimetresOn(const QPaintDevice& device, double millimetres) {
  return millimetres * device.logicalDpiX() / kMillimetresPerInch;
}

}  // namespace widmark
