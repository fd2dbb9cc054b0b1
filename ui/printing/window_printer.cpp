#include "window_printer.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace widmark {

PrintResult PrintWindowWithDialog(QWidget& window, const InputTexts& /*texts*/) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, &window);
  if (dialog.exec() != QDialog::Accepted) return PrintResult::Cancelled;

  QPainter painter;
  if (!painter.begin(&printer)) return PrintResult::Failed;
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const QSizeF size = window.size();
  const double scale = std::min(page.width() / size.width(), page.height() / size.height());
  painter.scale(scale, scale);
  window.render(&painter);
  return painter.end() ? PrintResult::Printed : PrintResult::Failed;
}

}  // namespace widmark
