#pragma once

#include <QPrintDialog>
#include <QStringList>
#include <chrono>

namespace widmark {

// Qt's print dialog, but pressing 印刷 with a printer of the print system
// chosen first asks the scheduler about that printer on a thread of its own,
// keeping the window and the dialog painted and answering, because Qt's own
// accept() asks the scheduler on the window's thread and a scheduler that has
// stopped answering would freeze the window for as long as libcups waits.
// Cancel while waiting cancels; a scheduler that does not know the printer,
// cannot be reached or gives no answer within `bound` closes the dialog as
// a failed print (Unreachable()).
class WaitingPrintDialog : public QPrintDialog {
 public:
  // `printers`: the print system's printers, as the dialog lists them.
  WaitingPrintDialog(QPrinter* printer, QWidget* parent, const QStringList& printers,
                     std::chrono::milliseconds bound);
  ~WaitingPrintDialog() override;

  void accept() override;
  void reject() override;

  // Whether the dialog closed because the scheduler gave no answer.
  bool Unreachable() const { return unreachable_; }
  // Whether 印刷 is waiting for the scheduler now.
  bool Waiting() const { return waiting_; }

 private:
  struct Question;

  // The printer the dialog has chosen, if it is one of the print system's.
  QString ChosenPrinter() const;

  QStringList printers_;  // the print system's printers
  std::chrono::milliseconds bound_;
  bool waiting_ = false, cancelled_ = false, unreachable_ = false;
};

}  // namespace widmark
