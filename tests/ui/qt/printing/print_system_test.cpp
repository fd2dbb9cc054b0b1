// Prints through the real window and dialog into a real print system: the
// tests' own scheduler (tests/support/private-print-system) with a cups-pdf
// queue as its default. What the scheduler did is read back from it, the
// page from the file cups-pdf made, and its text from the document the
// scheduler kept.

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/worksheet.h"
#include "page_colours.h"
#include "support/text_compare.h"
#include "ui/qt/form1.h"
#include "ui/qt/printing/cups_job_options.h"
#include "ui/qt/printing/waiting_print_dialog.h"
#include "ui/qt/startup.h"
#include "ui/qt/support/modal_watch.h"
#include "ui/qt/support/print_dialog_walk.h"
#include "ui/window/control_table.h"

namespace widmark::testing {
namespace {

const char* const kQueue = "widmark-pdf";
const char* const kRefusingQueue = "widmark-refusing";

QString PrintSystemFolder() { return QStringLiteral(WIDMARK_PRINT_SYSTEM); }

// The socket of the scheduler that private-print-system started in `folder`.
QString SocketOf(const QString& folder) {
  QFile server(QDir(folder).filePath(QStringLiteral("server")));
  return server.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(server.readAll().trimmed())
                                          : QString();
}

// libcups reads the server once per thread; this points it at `socket`.
void UseScheduler(const QString& socket) {
  qputenv("CUPS_SERVER", socket.toLocal8Bit());
  cupsSetServer(socket.toLocal8Bit().constData());
}

struct Job {
  int id;
  ipp_jstate_t state;
};

std::vector<Job> JobsOf(const char* queue) {
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_ALL);
  std::vector<Job> list;
  for (int i = 0; i < count; ++i) list.push_back({jobs[i].id, jobs[i].state});
  cupsFreeJobs(count, jobs);
  return list;
}

// The jobs of `queue` that are not in `before`, once none of them is still
// pending or processing (or after 60 s).
std::vector<Job> NewJobsSettled(const char* queue, const std::vector<Job>& before) {
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    std::vector<Job> fresh;
    for (const Job& job : JobsOf(queue)) {
      bool known = false;
      for (const Job& old : before) known = known || old.id == job.id;
      if (!known) fresh.push_back(job);
    }
    bool settled = true;
    for (const Job& job : fresh) settled = settled && job.state >= IPP_JSTATE_STOPPED;
    if (settled || clock.elapsed() > 60000) return fresh;
    QTest::qWait(100);
  }
}

// The job's attribute `name` as the scheduler keeps it, if it has one.
std::optional<std::string> JobAttribute(int job, const char* name) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  const std::string uri = "ipp://localhost/jobs/" + std::to_string(job);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, name);
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/jobs/");
  std::optional<std::string> value;
  if (ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO)) {
    char text[256];
    ippAttributeString(attribute, text, sizeof text);
    value = text;
  }
  ippDelete(response);
  return value;
}

std::optional<QString> RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return std::nullopt;
  return QString::fromUtf8(process.readAllStandardOutput());
}

QString WithoutBlanks(QString text) {
  text.remove(QRegularExpression(QStringLiteral("\\s")));
  return text;
}

// The scheduler keeps the document of each job as it was sent.
QString SentDocument(int job) {
  return QDir(PrintSystemFolder())
      .filePath(QStringLiteral("spool/d%1-001").arg(job, 5, 10, QLatin1Char('0')));
}

// The PDF file that cups-pdf made of the job.
QString PrintedFile(int job) {
  // cups-pdf names its file after the job ("...-job_7.pdf").
  const QDir out(QDir(PrintSystemFolder()).filePath(QStringLiteral("out")));
  const QStringList made = out.entryList({QStringLiteral("*job_%1.pdf").arg(job)});
  return made.size() == 1 ? out.filePath(made[0]) : QString();
}

std::optional<int> PageCountOf(const QString& pdf) {
  const auto info = RunTool(QStringLiteral(WIDMARK_PDFINFO), {pdf});
  const auto match =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)\\n")).match(info.value_or(QString()));
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toInt();
}

// The first page of the PDF document `pdf` as poppler draws it.
QImage FirstPage(const QString& pdf) {
  const QTemporaryDir folder;
  const QString stem = folder.filePath(QStringLiteral("page"));
  if (!RunTool(QStringLiteral(WIDMARK_PDFTOPPM),
               {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-f"),
                QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem}))
    return {};
  return QImage(stem + QStringLiteral(".png"));
}

// What one press of the print button showed, the dialog answered by `answer`.
struct PrintPress {
  bool dialog_seen = false;
  QStringList printers;  // what the dialog offered
  QString chosen;
  int box_count = 0;
  bool button_back_at_box = false;
  std::string box_title, box_prompt;
};

// Presses the print button; answers the print dialog with `answer` and
// closes any box that follows, noting what it said.
template <typename Answer>
PrintPress PressPrint(Form1& form, Answer answer) {
  QPushButton& print = *form.findChild<QPushButton*>(QStringLiteral("Command3"));
  PrintPress press;
  QTimer poll;
  QElapsedTimer clock;  // how long the dialog `timed` has been open
  QPointer<QDialog> timed;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QDialog* dialog = OpenModalDialog();
    if (!dialog) return;
    if (dialog != timed) {
      timed = dialog;
      clock.restart();
    } else if (clock.elapsed() > 60000) {  // so that a dialog nobody answers cannot hang the test
      ADD_FAILURE() << "a dialog stayed open";
      dialog->reject();
      return;
    }
    if (auto* printing = qobject_cast<QPrintDialog*>(dialog); printing && !press.dialog_seen) {
      press.dialog_seen = true;
      if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"))) {
        for (int i = 0; i < printers->count(); ++i) press.printers << printers->itemText(i);
        press.chosen = printers->currentText();
      }
      answer(*dialog);
    } else if (auto* message = qobject_cast<QMessageBox*>(dialog)) {
      ++press.box_count;
      press.button_back_at_box = !print.isHidden();
      press.box_title = message->windowTitle().toStdString();
      press.box_prompt = message->text().toStdString();
      message->reject();
    }
  });
  poll.start(20);
  QTest::mouseClick(&print, Qt::LeftButton);
  poll.stop();
  EXPECT_FALSE(print.isHidden());
  return press;
}

class PrintSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString socket = SocketOf(PrintSystemFolder());
    if (socket.isEmpty() || !QFileInfo::exists(socket))
      GTEST_SKIP() << "no private print system (see the print_system.start entry)";
    UseScheduler(socket);
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
  }

  void ExpectTheFailureBox(const PrintPress& press) {
    EXPECT_TRUE(press.dialog_seen);
    EXPECT_EQ(press.box_count, 1) << "the print dialog, then the one failure box";
    EXPECT_TRUE(press.button_back_at_box) << "the box opened while the print button was hidden";
    EXPECT_SAME_TEXT("印刷", press.box_title);
    EXPECT_SAME_TEXT(" 印刷できませんでした。プリンターを確かめてください。", press.box_prompt);
  }

  Form1 form_;
};

TEST_F(PrintSystem, TheDialogOffersItsQueueAsTheDefaultAndCancelPrintsNothing) {
  EXPECT_EQ(QPrinterInfo::defaultPrinterName(), QString::fromLatin1(kQueue));
  const auto before = JobsOf(kQueue);
  const PrintPress press = PressPrint(form_, [](QDialog& dialog) { dialog.reject(); });
  EXPECT_TRUE(press.dialog_seen);
  EXPECT_TRUE(press.printers.contains(QString::fromLatin1(kQueue)))
      << press.printers.join(QLatin1Char(',')).toStdString();
  EXPECT_EQ(press.chosen, QString::fromLatin1(kQueue));
  EXPECT_EQ(press.box_count, 0);
  EXPECT_TRUE(NewJobsSettled(kQueue, before).empty());
}

TEST_F(PrintSystem, APrintOfTheInitialInputsMakesOneCompletedJobOfOnePage) {
  const auto before = JobsOf(kQueue);
  const PrintPress press = PressPrint(form_, [](QDialog& dialog) { dialog.accept(); });
  EXPECT_TRUE(press.dialog_seen);
  EXPECT_EQ(press.box_count, 0) << press.box_prompt;

  const auto jobs = NewJobsSettled(kQueue, before);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].state, IPP_JSTATE_COMPLETED);
  const QString pdf = PrintedFile(jobs[0].id);
  ASSERT_FALSE(pdf.isEmpty()) << "no page from cups-pdf for job " << jobs[0].id;
  EXPECT_EQ(PageCountOf(pdf), 1);
  // cups-pdf's round trip through PostScript keeps the page but not the
  // text's Unicode; the scheduler keeps the document it was sent.
  const QString sent = SentDocument(jobs[0].id);
  const auto text =
      RunTool(QStringLiteral(WIDMARK_PDFTOTEXT),
              {QStringLiteral("-enc"), QStringLiteral("UTF-8"), sent, QStringLiteral("-")});
  ASSERT_TRUE(text) << sent.toStdString();
  const QString flat = WithoutBlanks(*text);
  const Worksheet sheet = MakeWorksheet(InitialInputTexts(), {2026, 1, 2, 3, 4, 5}, "");
  for (WorksheetItem item : {WorksheetItem::Breath, WorksheetItem::LimitTime}) {
    const WorksheetRow* row = sheet.Find(item);
    ASSERT_NE(row, nullptr);
    const std::string& shown = item == WorksheetItem::Breath ? row->value : row->working;
    EXPECT_TRUE(flat.contains(WithoutBlanks(QString::fromStdString(shown))))
        << row->name << ": " << shown << "\n"
        << text->toStdString();
  }
}

TEST_F(PrintSystem, AQueueThatRejectsJobsGivesTheFailureBox) {
  qputenv("PRINTER", kRefusingQueue);  // the dialog's default, as lpoptions -d would make it
  const auto before = JobsOf(kRefusingQueue);
  const PrintPress press = PressPrint(form_, [](QDialog& dialog) { dialog.accept(); });
  qunsetenv("PRINTER");
  EXPECT_EQ(press.chosen, QString::fromLatin1(kRefusingQueue));
  ExpectTheFailureBox(press);
  EXPECT_TRUE(NewJobsSettled(kRefusingQueue, before).empty());
}

// A scheduler of one test alone, the spare one, started anew.
class OwnScheduler {
 public:
  OwnScheduler() : folder_(QStringLiteral(WIDMARK_SPARE_PRINT_SYSTEM)) {}
  ~OwnScheduler() {
    if (started_) Stop();
  }
  bool Start() {
    started_ = RunTool(kScript, {QStringLiteral("start"), folder_.path()}).has_value();
    return started_;
  }
  OwnScheduler(const OwnScheduler&) = delete;
  OwnScheduler& operator=(const OwnScheduler&) = delete;

  QString Socket() const { return SocketOf(folder_.path()); }
  bool Stop() { return RunTool(kScript, {QStringLiteral("stop"), folder_.path()}).has_value(); }
  // SIGSTOP and SIGCONT: a scheduler that hangs, and comes back.
  bool Signal(int signal) {
    QFile pid(folder_.filePath(QStringLiteral("cupsd.pid")));
    return pid.open(QIODevice::ReadOnly) && ::kill(pid.readAll().trimmed().toInt(), signal) == 0;
  }

 private:
  inline static const QString kScript = QStringLiteral(WIDMARK_PRIVATE_PRINT_SYSTEM);
  QDir folder_;
  bool started_ = false;
};

// While the dialog waits for a hung scheduler: whether the window's thread
// kept running timers and painting the window, and the dialog waiting.
struct WhileHung {
  int ticks = 0;
  bool waiting = false, painted = false;
};

// Hangs `scheduler` as 印刷 is pressed; `during` runs 300 ms into the wait,
// and the scheduler comes back after a second.
template <typename During>
PrintPress PressPrintWhileHung(Form1& form, OwnScheduler& scheduler, WhileHung& seen,
                               During during) {
  return PressPrint(form, [&](QDialog& dialog) {
    EXPECT_TRUE(scheduler.Signal(SIGSTOP));
    auto* tick = new QTimer(&form);
    QObject::connect(tick, &QTimer::timeout, &form, [&, tick, dialog = QPointer<QDialog>(&dialog)] {
      ++seen.ticks;
      if (seen.ticks == 15) {
        auto* waiting = dynamic_cast<WaitingPrintDialog*>(dialog.data());
        seen.waiting = waiting && waiting->Waiting();
        seen.painted = !form.grab().isNull();
        during(dialog.data());
      }
      if (seen.ticks == 50) {
        EXPECT_TRUE(scheduler.Signal(SIGCONT));
        tick->deleteLater();
      }
    });
    tick->start(20);
    dialog.accept();
  });
}

// The tests whose scheduler hangs or goes away: on the spare one.
class OwnPrintSystem : public PrintSystem {
 protected:
  void SetUp() override {
    PrintSystem::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(scheduler_.Start());
    UseScheduler(scheduler_.Socket());
  }

  OwnScheduler scheduler_;
};

TEST_F(OwnPrintSystem, ASchedulerThatHasGoneAwayGivesTheFailureBox) {
  bool stopped = false;
  const PrintPress press = PressPrint(form_, [&](QDialog& dialog) {
    stopped = scheduler_.Stop();
    dialog.accept();
  });
  EXPECT_TRUE(stopped);
  EXPECT_EQ(press.chosen, QString::fromLatin1(kQueue));
  ExpectTheFailureBox(press);
}

TEST_F(OwnPrintSystem, AHungSchedulerKeepsTheWindowAnsweringAndThePrintGoesOnOnceItIsBack) {
  const auto before = JobsOf(kQueue);
  WhileHung seen;
  const PrintPress press = PressPrintWhileHung(form_, scheduler_, seen, [](QDialog*) {});
  EXPECT_TRUE(seen.waiting) << "印刷 did not wait for the scheduler";
  EXPECT_TRUE(seen.painted);
  EXPECT_GE(seen.ticks, 50) << "the window's thread stood still";
  EXPECT_EQ(press.box_count, 0) << press.box_prompt;
  const auto jobs = NewJobsSettled(kQueue, before);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].state, IPP_JSTATE_COMPLETED);
}

TEST_F(OwnPrintSystem, CancelWhileTheSchedulerHangsPrintsNothing) {
  const auto before = JobsOf(kQueue);
  WhileHung seen;
  const PrintPress press = PressPrintWhileHung(form_, scheduler_, seen, [](QDialog* dialog) {
    if (dialog) dialog->reject();
  });
  EXPECT_TRUE(seen.waiting);
  EXPECT_EQ(press.box_count, 0) << press.box_prompt;
  QTest::qWait(1500);  // the scheduler back, had anything been sent
  EXPECT_TRUE(NewJobsSettled(kQueue, before).empty());
}

// The options handed to the print system with a job stay name and value in
// pairs as one is set or taken away.
TEST_F(PrintSystem, JobOptionsStayInPairs) {
  QPrinter printer;  // of the print system: Qt's CUPS engine
  printer.setPrinterName(QString::fromLatin1(kQueue));
  ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
  SetJobOption(printer, QStringLiteral("page-set"), QStringLiteral("even"));
  SetJobOption(printer, QStringLiteral("page-ranges"), QStringLiteral("page-set"));
  SetJobOption(printer, QStringLiteral("number-up"), QStringLiteral("2"));
  SetJobOption(printer, QStringLiteral("page-set"), QStringLiteral("odd"));
  EXPECT_EQ(JobOptions(printer).join(u' ').toStdString(),
            std::string("page-set odd page-ranges page-set number-up 2"));
  ClearJobOption(printer, QStringLiteral("page-set"));
  EXPECT_EQ(JobOptions(printer).join(u' ').toStdString(),
            std::string("page-ranges page-set number-up 2"));
  ClearJobOption(printer, QStringLiteral("page-set"));  // a value, not a name
  ClearJobOption(printer, QStringLiteral("page-ranges"));
  EXPECT_EQ(JobOptions(printer).join(u' ').toStdString(), std::string("number-up 2"));
}

// What a user chose in the dialog, made by the test since the dialog no
// longer offers it: a range of pages and the even ones of it, which the
// print system would be asked for and which make a job of no pages here.
TEST_F(PrintSystem, APickOfPagesMadeAnywayStillPrintsEveryPage) {
  const auto before = JobsOf(kQueue);
  bool offered = true;
  const PrintPress press = PressPrint(form_, [&](QDialog& dialog) {
    auto* range = dialog.findChild<QRadioButton*>(QStringLiteral("printRange"));
    auto* from = dialog.findChild<QSpinBox*>(QStringLiteral("from"));
    auto* to = dialog.findChild<QSpinBox*>(QStringLiteral("to"));
    auto* page_set = dialog.findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
    offered = IsOffered(dialog, range) || IsOffered(dialog, page_set);
    if (range && from && to && page_set) {
      range->setChecked(true);
      from->setValue(2);
      to->setValue(2);
      page_set->setCurrentIndex(2);  // even pages
    } else {
      ADD_FAILURE() << "Qt's dialog has no print range or page set to pick";
    }
    dialog.accept();
  });
  EXPECT_FALSE(offered);
  EXPECT_EQ(press.box_count, 0) << press.box_prompt;
  const auto jobs = NewJobsSettled(kQueue, before);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].state, IPP_JSTATE_COMPLETED);
  EXPECT_EQ(JobAttribute(jobs[0].id, "page-set"), std::nullopt);
  EXPECT_EQ(JobAttribute(jobs[0].id, "page-ranges"), std::nullopt);
  const QString pdf = PrintedFile(jobs[0].id);
  ASSERT_FALSE(pdf.isEmpty()) << "no page from cups-pdf for job " << jobs[0].id;
  EXPECT_EQ(PageCountOf(pdf), 1);
}

// Colour or greys, chosen where Qt offers them for a PDF file: the options
// tab, for the queue's printer, which prints both.
class ColourChoice : public PrintSystem, public ::testing::WithParamInterface<bool> {};

TEST_P(ColourChoice, ReachesTheJobAndItsPages) {
  const bool greys = GetParam();
  const auto before = JobsOf(kQueue);
  bool offered = false;
  const PrintPress press = PressPrint(form_, [&](QDialog& dialog) {
    auto* choice = dialog.findChild<QRadioButton*>(greys ? QStringLiteral("grayscale")
                                                         : QStringLiteral("color"));
    offered = IsOffered(dialog, choice);
    if (choice) choice->click();
    dialog.accept();
  });
  EXPECT_TRUE(offered) << "no colour choice in the dialog";
  EXPECT_EQ(press.box_count, 0) << press.box_prompt;
  const auto jobs = NewJobsSettled(kQueue, before);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(JobAttribute(jobs[0].id, "print-color-mode"), greys ? "monochrome" : "color");
  const QImage page = FirstPage(SentDocument(jobs[0].id));
  ASSERT_FALSE(page.isNull());
  if (greys)
    EXPECT_EQ(ColouredPixels(page), 0);
  else
    EXPECT_GT(ColouredPixels(page), 50) << "the window's red and blue captions";
}

INSTANTIATE_TEST_SUITE_P(Cases, ColourChoice, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Greys" : "Colour"; });

// Driverless printers as the print system describes them: descriptions
// that lpadmin -m everywhere made of CUPS's ippeveprinter, one that prints
// in colour (-2 -s 10,10) and one that prints greys only (-2). Their queues
// are only looked at, never printed to.
const char* const kDriverlessColour = "widmark-driverless";
const char* const kDriverlessGreys = "widmark-driverless-greys";

// A name for a case of each queue.
std::string QueueCase(const std::string& queue) {
  return queue == kQueue              ? "PdfQueue"
         : queue == kDriverlessColour ? "DriverlessColour"
                                      : "DriverlessGreys";
}

// One of them as a queue of the print system, for as long as it lives; the
// queue of the PDF printer is there already.
class DriverlessQueue {
 public:
  explicit DriverlessQueue(const char* queue) : queue_(QString::fromLatin1(queue)) {
    const std::string which = queue;
    if (which != kDriverlessColour && which != kDriverlessGreys) return;
    const QString ppd =
        QStringLiteral(WIDMARK_PRINTING_TEST_DATA "/driverless_%1.ppd")
            .arg(which == kDriverlessColour ? QStringLiteral("colour") : QStringLiteral("greys"));
    added_ = RunTool(QStringLiteral(WIDMARK_LPADMIN),
                     {QStringLiteral("-p"), queue_, QStringLiteral("-E"), QStringLiteral("-v"),
                      QStringLiteral("ipp://localhost:9/ipp/print"), QStringLiteral("-P"), ppd})
                 .has_value();
    EXPECT_TRUE(added_) << "lpadmin could not add " << which;
  }
  ~DriverlessQueue() {
    if (added_) {
      EXPECT_TRUE(RunTool(QStringLiteral(WIDMARK_LPADMIN), {QStringLiteral("-x"), queue_}));
    }
  }
  DriverlessQueue(const DriverlessQueue&) = delete;
  DriverlessQueue& operator=(const DriverlessQueue&) = delete;

 private:
  QString queue_;
  bool added_ = false;
};

// Chooses `queue` in the print dialog; false where the dialog lacks it.
bool Choose(QDialog& dialog, const QString& queue) {
  auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
  if (!printers || printers->findText(queue) < 0) return false;
  printers->setCurrentIndex(printers->findText(queue));
  return true;
}

// The choice of colour or greys is offered for a printer that prints both,
// and only for one.
class ColourOffer : public PrintSystem,
                    public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(ColourOffer, OnlyForAPrinterOfBoth) {
  const DriverlessQueue added(GetParam().first);
  bool chosen = false, offered = false;
  PressPrint(form_, [&](QDialog& dialog) {
    chosen = Choose(dialog, QString::fromLatin1(GetParam().first));
    offered = IsOffered(dialog, dialog.findChild<QWidget*>(QStringLiteral("colorMode")));
    dialog.reject();
  });
  ASSERT_TRUE(chosen);
  EXPECT_EQ(offered, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Printers, ColourOffer,
                         ::testing::Values(std::pair(kQueue, true),
                                           std::pair(kDriverlessColour, true),
                                           std::pair(kDriverlessGreys, false)),
                         [](const auto& test) { return QueueCase(test.param.first); });

// The print dialog, its printer properties and its file dialog in Japanese,
// with the program's translations installed as main() installs them, for
// the queue's PDF printer and the driverless ones.
class DialogTexts : public PrintSystem, public ::testing::WithParamInterface<const char*> {};

TEST_P(DialogTexts, AreJapanese) {
  UntranslatedTexts untranslated;  // asked last: what no translation has
  QCoreApplication::installTranslator(&untranslated);
  ASSERT_TRUE(InstallQtTranslation(*QCoreApplication::instance()));
  // The change of language reaches the widgets, as it does before main()'s
  // first window; arriving later, it would give Qt's 印刷 button its "OK" back.
  QCoreApplication::processEvents();
  const DriverlessQueue added(GetParam());
  QList<ShownText> texts;
  int opened = 0;
  bool chosen = false;
  const PrintPress press = PressPrint(form_, [&](QDialog& dialog) {
    chosen = Choose(dialog, QString::fromLatin1(GetParam()));
    texts = EveryTextOf(static_cast<QPrintDialog&>(dialog), &opened);
    dialog.reject();
  });
  ASSERT_TRUE(chosen) << press.printers.join(QLatin1Char(',')).toStdString();
  EXPECT_EQ(opened, 2) << "the properties and the file dialog";
  EXPECT_GT(texts.size(), 100);
  EXPECT_EQ(EnglishOf(texts), "");
  EXPECT_EQ(untranslated.Texts(), "");
}

INSTANTIATE_TEST_SUITE_P(Printers, DialogTexts,
                         ::testing::Values(kQueue, kDriverlessColour, kDriverlessGreys),
                         [](const auto& test) { return QueueCase(test.param); });

}  // namespace
}  // namespace widmark::testing
