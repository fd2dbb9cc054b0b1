#include "cups_job_options.h"

#include <QPrintEngine>
#include <QPrinter>
// Qt's own handling of the engine's options, which its dialog uses too.
#include <QtPrintSupport/private/qcups_p.h>

namespace widmark {

QStringList JobOptions(const QPrinter& printer) {
  return printer.printEngine()->property(PPK_CupsOptions).toStringList();
}

void SetJobOption(QPrinter& printer, const QString& name, const QString& value) {
  QCUPSSupport::setCupsOption(&printer, name, value);
}

void ClearJobOption(QPrinter& printer, const QString& name) {
  QCUPSSupport::clearCupsOption(&printer, name);
}

}  // namespace widmark
