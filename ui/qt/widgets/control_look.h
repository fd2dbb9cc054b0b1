#pragma once

#include <QColor>
#include <Qt>

#include "ui/window/control_table.h"

namespace widmark {

// A table colour as Qt takes it; the platform's own colour is an invalid one.
inline QColor ColourOf(Rgb rgb) { return rgb == kSystemColour ? QColor() : QColor(QRgb(rgb)); }

// A table alignment as Qt takes it, horizontal only.
inline Qt::Alignment AlignmentOf(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Left:
      return Qt::AlignLeft;
    case TextAlignment::Centre:
      return Qt::AlignHCenter;
    case TextAlignment::Right:
      return Qt::AlignRight;
  }
  return Qt::AlignLeft;
}

}  // namespace widmark
