#pragma once

// The tests' own print system (tests/support/private-print-system) as a test
// sees it: its scheduler's socket, the documents its printer received, and
// the printer's and the scheduler's misbehaviours. A target that uses it
// links widmark_private_print_system (tests/ui/qt/printing/CMakeLists.txt),
// which names the script and the two folders: the one shared by the suite,
// that CTest starts and stops around it, and a spare one that a test starts
// for itself when it hangs or stops things.

#include <cups/cups.h>
#include <cups/raster.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>
#include <vector>

namespace widmark::testing {

// A document as the printer received it, numbered in order of arrival.
struct ReceivedDocument {
  int number = 0;
  QString format;  // application/pdf, image/pwg-raster or image/urf
  QString job_name;
  QString path;
  // How its job ended at the printer: "printed" or "cancelled"; empty while
  // it prints or is jammed, or where the printer was switched off under it.
  QString outcome;
};

class PrivatePrintSystem {
 public:
  // The queues of every private print system: the printer's default queue
  // and a queue of the same printer that rejects jobs.
  static constexpr const char* kQueue = "widmark-printer";
  static constexpr const char* kRefusingQueue = "widmark-refusing";

  // The one CTest started for the suite, and the spare one.
  static PrivatePrintSystem Shared() {
    return PrivatePrintSystem(QStringLiteral(WIDMARK_PRINT_SYSTEM));
  }
  static PrivatePrintSystem Spare() {
    return PrivatePrintSystem(QStringLiteral(WIDMARK_SPARE_PRINT_SYSTEM));
  }

  explicit PrivatePrintSystem(const QString& folder) : folder_(folder) {}

  // What its printer prints: greys only, as the shared one's, or colour too.
  enum class Inks { Greys, Colour };
  friend void PrintTo(Inks inks, std::ostream* os) {
    *os << (inks == Inks::Colour ? "colour" : "greys");
  }

  // Starts it anew, its printer taking `formats` (a comma-separated list of
  // document formats; empty: PDF, PWG raster and Apple raster). Whether it
  // runs: false where the machine lacks the packages, too.
  bool Start(const QString& formats = QString(), Inks inks = Inks::Greys) {
    QStringList arguments{QStringLiteral("start"), folder_.path()};
    if (!formats.isEmpty()) arguments << formats;
    if (inks == Inks::Colour) arguments << QStringLiteral("colour");
    return Script(arguments) && Running();
  }
  bool Stop() { return Script({QStringLiteral("stop"), folder_.path()}); }

  // The scheduler's socket, empty where none runs.
  QString Socket() const {
    const QString socket = Read(QStringLiteral("server"));
    return QFile::exists(socket) ? socket : QString();
  }
  bool Running() const { return !Socket().isEmpty(); }
  // Points libcups of this thread, and Qt's print support, at its scheduler
  // (libcups reads CUPS_SERVER once per thread).
  void Use() const {
    const QByteArray socket = QFile::encodeName(Socket());
    qputenv("CUPS_SERVER", socket);
    cupsSetServer(socket.constData());
  }

  // The scheduler hangs (SIGSTOP) and comes back (SIGCONT).
  bool SignalScheduler(int signal) const { return Signal(QStringLiteral("cupsd.pid"), signal); }

  // The printer: switched off (it ends, its port refuses) and on again. A
  // job sent while it is off waits and prints once it is on; a document it
  // was printing is lost, and once it is back the scheduler, finding the job
  // gone from the printer, marks it completed.
  bool SwitchPrinterOff() { return Printer({QStringLiteral("off")}); }
  bool SwitchPrinterOn() { return Printer({QStringLiteral("on")}); }
  // It hangs: takes connections and answers nothing, until it is thawed.
  bool FreezePrinter() { return Signal(QStringLiteral("printer.pid"), SIGSTOP); }
  bool ThawPrinter() { return Signal(QStringLiteral("printer.pid"), SIGCONT); }
  // Each document from now on takes `seconds` at the printer.
  bool PrintSlowly(int seconds) {
    return Printer({QStringLiteral("slow"), QString::number(seconds)});
  }
  // Each document from now on jams: the printer reports media-jam-error and
  // holds it, the job processing, until PrintNormally() (the jam cleared, it
  // is printed) or CancelAtThePrinter().
  bool JamEachDocument() { return Printer({QStringLiteral("jam")}); }
  bool PrintNormally() { return Printer({QStringLiteral("normal")}); }
  // Cancels the job the printer is on (jammed or printing slowly), as from
  // its panel. The scheduler then cancels it too, or, by a race in CUPS 2.4's
  // ipp backend, marks it completed: what the printer did is the outcome of
  // the received document.
  bool CancelAtThePrinter() { return Printer({QStringLiteral("cancel")}); }
  // Restarted, the printer refuses every document the scheduler sends it,
  // until it is switched off and on: the scheduler marks the job completed
  // ("Unable to add document to print job.") with nothing printed.
  bool RefuseDocuments() { return Printer({QStringLiteral("refuse")}); }

  // What the printer received, oldest first.
  std::vector<ReceivedDocument> Received() const {
    std::vector<ReceivedDocument> documents;
    const QDir received(folder_.filePath(QStringLiteral("received")));
    for (const QString& line : Read(QStringLiteral("received/index")).split(QLatin1Char('\n'))) {
      const QStringList fields = line.split(QLatin1Char('\t'));
      if (fields.size() < 3) continue;
      ReceivedDocument document{fields[0].toInt(), fields[1], fields[2], QString(), QString()};
      for (const QString& file :
           received.entryList({fields[0] + QStringLiteral(".*")}, QDir::Files)) {
        if (file.endsWith(QStringLiteral(".outcome")))
          document.outcome = Read(QStringLiteral("received/") + file);
        else
          document.path = received.filePath(file);
      }
      documents.push_back(document);
    }
    return documents;
  }

 private:
  bool Script(const QStringList& arguments) const {
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedChannels);
    script.start(QStringLiteral(WIDMARK_PRIVATE_PRINT_SYSTEM), arguments);
    return script.waitForFinished(60000) && script.exitStatus() == QProcess::NormalExit &&
           script.exitCode() == 0;
  }
  bool Printer(QStringList what) const {
    what.prepend(folder_.path());
    what.prepend(QStringLiteral("printer"));
    return Script(what);
  }
  QString Read(const QString& name) const {
    QFile file(folder_.filePath(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll().trimmed())
                                          : QString();
  }
  bool Signal(const QString& pid_file, int signal) const {
    bool number = false;
    const int pid = Read(pid_file).toInt(&number);
    return number && pid > 0 && ::kill(pid, signal) == 0;
  }

  QDir folder_;
};

// The spare print system, started anew for one test and stopped after it.
class SparePrintSystem {
 public:
  SparePrintSystem() = default;
  ~SparePrintSystem() {
    if (started_) system_.Stop();
  }
  SparePrintSystem(const SparePrintSystem&) = delete;
  SparePrintSystem& operator=(const SparePrintSystem&) = delete;

  bool Start(const QString& formats = QString(),
             PrivatePrintSystem::Inks inks = PrivatePrintSystem::Inks::Greys) {
    started_ = true;
    return system_.Start(formats, inks);
  }
  PrivatePrintSystem& operator*() { return system_; }
  PrivatePrintSystem* operator->() { return &system_; }

 private:
  PrivatePrintSystem system_ = PrivatePrintSystem::Spare();
  bool started_ = false;
};

// The pages of a raster document (PWG or Apple raster, as a raster printer
// receives them), and how many of them carry any ink; nothing where the file
// is no raster.
struct RasterPages {
  int pages = 0;
  int inked = 0;
};

inline std::optional<RasterPages> ReadRaster(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
  if (fd < 0) return std::nullopt;
  cups_raster_t* raster = cupsRasterOpen(fd, CUPS_RASTER_READ);
  std::optional<RasterPages> read;
  if (raster) {
    read.emplace();
    cups_page_header2_t header;
    while (cupsRasterReadHeader2(raster, &header)) {
      // Paper is 0 in the colour spaces of ink (K, CMYK), full in the others.
      const bool ink_is_high =
          header.cupsColorSpace == CUPS_CSPACE_K || header.cupsColorSpace == CUPS_CSPACE_CMYK;
      const unsigned char paper = ink_is_high ? 0x00 : 0xff;
      std::vector<unsigned char> line(header.cupsBytesPerLine);
      bool inked = false, whole = true;
      for (unsigned y = 0; y < header.cupsHeight && whole; ++y) {
        whole = cupsRasterReadPixels(raster, line.data(), header.cupsBytesPerLine) ==
                header.cupsBytesPerLine;
        for (unsigned char byte : line) inked = inked || byte != paper;
      }
      if (!whole) {
        read.reset();
        break;
      }
      ++read->pages;
      if (inked) ++read->inked;
    }
    cupsRasterClose(raster);
  }
  ::close(fd);
  return read;
}

}  // namespace widmark::testing
