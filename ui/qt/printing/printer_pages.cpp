#include "printer_pages.h"

#include <QPrintEngine>
#include <QPrinter>

namespace widmark {

QPaintEngine* PrinterPages::paintEngine() const { return printer_.paintEngine(); }

// What the printer itself answers.
int PrinterPages::metric(PaintDeviceMetric metric) const {
  return printer_.printEngine()->metric(metric);
}

}  // namespace widmark
