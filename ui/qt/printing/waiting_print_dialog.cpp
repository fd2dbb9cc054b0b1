#include "waiting_print_dialog.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <memory>
#include <thread>

#include "cups_library.h"

namespace widmark {

// What the asking thread hands back; shared, because a cancelled dialog does
// not wait for a thread stuck in libcups.
struct WaitingPrintDialog::Question {
  std::atomic<bool> answered = false;
  bool known = false;  // written before `answered`
};

WaitingPrintDialog::WaitingPrintDialog(QPrinter* printer, QWidget* parent,
                                       const QStringList& printers, std::chrono::milliseconds bound)
    : QPrintDialog(printer, parent), printers_(printers), bound_(bound) {}

WaitingPrintDialog::~WaitingPrintDialog() = default;

QString WaitingPrintDialog::ChosenPrinter() const {
  // The dialog's list of printers, which ends with the PDF file.
  const auto* list = findChild<QComboBox*>(QStringLiteral("printers"));
  const QString chosen = list ? list->currentText() : QString();
  return printers_.contains(chosen) ? chosen : QString();
}

void WaitingPrintDialog::accept() {
  if (waiting_) return;  // 印刷 pressed again while waiting
  const QString chosen = ChosenPrinter();
  const CupsLibrary* cups = Cups();
  if (chosen.isEmpty() || !cups) {
    QPrintDialog::accept();
    return;
  }

  auto question = std::make_shared<Question>();
  // The thread finds the scheduler as this one does (CUPS_SERVER, the client
  // configuration) and asks what Qt's accept() asks first.
  std::thread([cups, question, name = chosen.section(QLatin1Char('/'), 0, 0).toStdString()] {
    cups_dest_t* dest = cups->cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr);
    question->known = dest != nullptr;
    cups->cupsFreeDests(dest ? 1 : 0, dest);
    question->answered = true;
  }).detach();

  const QPointer<WaitingPrintDialog> self(this);
  waiting_ = true;
  setCursor(Qt::BusyCursor);
  QEventLoop wait;
  QTimer poll;
  QElapsedTimer clock;
  clock.start();
  bool too_long = false;
  QObject::connect(&poll, &QTimer::timeout, &wait, [&] {
    too_long = clock.elapsed() >= bound_.count();
    if (!self || cancelled_ || question->answered || too_long) wait.quit();
  });
  poll.start(20);
  wait.exec();
  if (!self) return;  // the window took the dialog with it meanwhile
  waiting_ = false;
  unsetCursor();

  if (cancelled_) {
    QPrintDialog::reject();
  } else if (question->answered && question->known) {
    QPrintDialog::accept();
  } else {
    unreachable_ = true;
    QPrintDialog::reject();
  }
}

void WaitingPrintDialog::reject() {
  if (waiting_) {
    cancelled_ = true;  // accept() closes the dialog once it is back
    return;
  }
  QPrintDialog::reject();
}

}  // namespace widmark
