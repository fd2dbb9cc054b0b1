#include "cups_job_options.h"

#include <QPrintEngine>
#include <QPrinter>
// PPK_CupsOptions: the key under which Qt's CUPS engine keeps the options.
#include <QtPrintSupport/private/qcups_p.h>

namespace widmark {
namespace {

void SetJobOptions(QPrinter& printer, const QStringList& options) {
  printer.printEngine()->setProperty(PPK_CupsOptions, options);
}

// Where the name `name` stands in `options`, taken as pairs (a value that
// reads like a name is no name); -1 where it is not set.
qsizetype NameAt(const QStringList& options, const QString& name) {
  for (qsizetype i = 0; i + 1 < options.size(); i += 2)
    if (options[i] == name) return i;
  return -1;
}

}  // namespace

QStringList JobOptions(const QPrinter& printer) {
  return printer.printEngine()->property(PPK_CupsOptions).toStringList();
}

void SetJobOption(QPrinter& printer, const QString& name, const QString& value) {
  QStringList options = JobOptions(printer);
  const qsizetype at = NameAt(options, name);
  if (at >= 0)
    options[at + 1] = value;
  else
    options << name << value;
  SetJobOptions(printer, options);
}

// Not Qt's QCUPSSupport::clearCupsOption, which in Qt 6.4 takes away the
// name and leaves its value, so that every later value is taken for a name.
void ClearJobOption(QPrinter& printer, const QString& name) {
  QStringList options = JobOptions(printer);
  const qsizetype at = NameAt(options, name);
  if (at < 0) return;
  options.remove(at, 2);
  SetJobOptions(printer, options);
}

}  // namespace widmark
