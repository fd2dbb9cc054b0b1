/*
 * Builds the printer list either through Qt on the calling thread or through libcups on a detached
 * thread. A question starts its thread on construction, and the thread stores its finished list in
 * state that both own. Answer() can be polled: it gives nullopt until the list is stored, then a
 * copy of it on each call.
 */
#include "printer_list.h"

#include <QPrinterInfo>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "cups_library.h"

namespace widmark {

QStringList PrintSystemPrinters::Names() const {
  QStringList names;
  for (const PrintSystemPrinter& printer : printers) names << printer.name;
  return names;
}

// The pointer leads into `printers`, so it holds only while that vector lives unchanged.
const PrintSystemPrinter* PrintSystemPrinters::Find(const QString& name) const {
  for (const PrintSystemPrinter& printer : printers)
    if (printer.name == name) return &printer;
  return nullptr;
}

PrintSystemPrinters PrintersAsQtSeesThem() {
  PrintSystemPrinters list;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    const QList<QPrinter::ColorMode> modes = info.supportedColorModes();
    // Both modes are required: a printer that lists only Color counts as not `colour`.
    list.printers.push_back({name,
                             modes.contains(QPrinter::Color) && modes.contains(QPrinter::GrayScale),
                             info.defaultColorMode() == QPrinter::GrayScale});
  }
  return list;
}

struct PrinterListQuestion::Shared {
  std::mutex mutex;
  std::optional<PrintSystemPrinters> answer;
};

namespace {

// The printers as libcups lists them, as Qt's print support for CUPS does:
// each destination, an instance as "queue/instance".
PrintSystemPrinters AskPrintSystem(const CupsLibrary& cups) {
  PrintSystemPrinters list;
  cups_dest_t* dests = nullptr;
  const int count = cups.cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  for (int i = 0; i < count; ++i) {
    const cups_dest_t& dest = dests[i];
    QString name = QString::fromLocal8Bit(dest.name);
    if (dest.instance) name += QLatin1Char('/') + QString::fromLocal8Bit(dest.instance);
    // printer-type carries what the queue can do; colour, where it prints it.
    const char* type = cups.cupsGetOption("printer-type", dest.num_options, dest.options);
    // A decimal bit mask: "12" is 8 + 4, and 8 is the colour bit. Without the option no bit is
    // set, so `colour` is false.
    const unsigned long bits = type ? std::strtoul(type, nullptr, 10) : 0;
    const char* mode = cups.cupsGetOption("print-color-mode", dest.num_options, dest.options);
    list.printers.push_back({name, (bits & CUPS_PRINTER_COLOR) != 0,
                             mode && QByteArray(mode) == QByteArrayLiteral("monochrome")});
  }
  // The names are QString copies by now, so nothing in the list points into `dests`.
  cups.cupsFreeDests(count, dests);
  return list;
}

}  // namespace

PrinterListQuestion::PrinterListQuestion() : shared_(std::make_shared<Shared>()) {
  const CupsLibrary* cups = Cups();
  if (!cups) {
    // An empty list, not nullopt, so that a caller polling for the answer does not wait forever.
    // No thread exists yet, hence no lock.
    shared_->answer.emplace();
    return;
  }
  // The thread finds the scheduler as this one does (CUPS_SERVER, the client
  // configuration).
  std::thread([cups, shared = shared_] {
    // Asked before locking, so a slow scheduler never blocks Answer().
    PrintSystemPrinters printers = AskPrintSystem(*cups);
    const std::lock_guard lock(shared->mutex);
    shared->answer = std::move(printers);
  }).detach();
}

PrinterListQuestion::~PrinterListQuestion() = default;

std::optional<PrintSystemPrinters> PrinterListQuestion::Answer() const {
  const std::lock_guard lock(shared_->mutex);
  return shared_->answer;
}

}  // namespace widmark
