#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace widmark {

// A printer of the print system as the print system described it.
struct PrintSystemPrinter {
  QString name;         // the queue, and "/instance" where it is one, as Qt lists it
  bool colour = false;  // prints in colour as well as in greys
  bool greys_by_default = false;
};

// The print system's printers, in its order.
struct PrintSystemPrinters {
  std::vector<PrintSystemPrinter> printers;

  QStringList Names() const;
  // The printer named `name`, or null.
  const PrintSystemPrinter* Find(const QString& name) const;
};

// What Qt's print support says of the printers, asked on this thread: where
// no question was asked before the dialog.
PrintSystemPrinters PrintersAsQtSeesThem();

// Asks the print system which printers it has, on a thread of its own, as
// Qt's printer and print dialog ask it on the window's thread while they are
// made: once it has answered, they are made without waiting. A scheduler
// that never answers keeps that thread waiting in libcups, which nothing
// waits for.
class PrinterListQuestion {
 public:
  PrinterListQuestion();
  ~PrinterListQuestion();
  PrinterListQuestion(const PrinterListQuestion&) = delete;
  PrinterListQuestion& operator=(const PrinterListQuestion&) = delete;

  // The answer once there: no printers where no scheduler could be reached
  // or libcups cannot be loaded.
  std::optional<PrintSystemPrinters> Answer() const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace widmark
