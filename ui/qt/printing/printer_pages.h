#pragma once

#include <QPaintDevice>

class QPaintEngine;
class QPrinter;

namespace widmark {

// The pages of `printer` as a paint device that is no printer: a painter on
// it draws into the printer's own engine. QWidget::render() draws a widget
// onto a printer through a pixmap, for the sake of print engines that cannot
// draw everything a widget does; onto any other device it lets the widget
// paint itself, and Qt's PDF and CUPS engines keep its text as text and its
// lines as lines. Only one painter at a time, on this or on the printer.
class PrinterPages final : public QPaintDevice {
 public:
  explicit PrinterPages(QPrinter& printer) : printer_(printer) {}

  QPaintEngine* paintEngine() const override;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  QPrinter& printer_;
};

}  // namespace widmark
