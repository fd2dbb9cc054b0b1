#pragma once

#include <QString>
#include <QStringList>

class QPrinter;

namespace widmark {

// The options that Qt's print engine for CUPS hands the print system with
// the job, besides those of its own (paper, copies, sides): Qt's print
// dialog puts the page set, the page ranges and the printer's own options
// there. Kept with the printer's engine as name, value, name, value...; a
// printer that writes a file keeps none.

// The options as name, value, name, value...
QStringList JobOptions(const QPrinter& printer);

// Sets the option `name` to `value`, in place of any value it had.
void SetJobOption(QPrinter& printer, const QString& name, const QString& value);

// Takes the option `name` away, if it is set.
void ClearJobOption(QPrinter& printer, const QString& name);

}  // namespace widmark
