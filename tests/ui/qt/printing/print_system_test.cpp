// Prints through the real window and dialog into a real print system: the
// tests' own scheduler (tests/support/private-print-system) whose default
// queue is a driverless IPP Everywhere printer. What the scheduler did is
// read back from it, and the page from what the printer received. Then
// what the dialog offers, and in what words, for a printer of greys and one
// of colour too. Last, the printer's own misbehaviours, which tests of
// prints that go wrong use.

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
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
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/worksheet.h"
#include "page_colours.h"
#include "print_system_jobs.h"
#include "support/private_print_system.h"
#include "support/text_compare.h"
#include "ui/qt/form1.h"
#include "ui/qt/printing/cups_job_options.h"
#include "ui/qt/printing/waiting_print_dialog.h"
#include "ui/qt/startup.h"
#include "ui/qt/support/modal_watch.h"
#include "ui/qt/support/print_dialog_walk.h"
#include "ui/window/control_table.h"
#include "ui/window/printing/print_times.h"

namespace widmark::testing {
namespace {

const char* const kQueue = PrivatePrintSystem::kQueue;
const char* const kRefusingQueue = PrivatePrintSystem::kRefusingQueue;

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

// The number of pages of the PDF document `pdf`, as pdfinfo counts them.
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

QString WithoutBlanks(QString text) {
  text.remove(QRegularExpression(QStringLiteral("\\s")));
  return text;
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

// The documents the printer received after the first `before` of them.
std::vector<ReceivedDocument> ReceivedSince(const PrivatePrintSystem& system, size_t before) {
  std::vector<ReceivedDocument> all = system.Received();
  all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())));
  return all;
}

// The worksheet's breath value and the time until it is down to 0.15, as
// the page of the initial inputs shows them, blanks aside.
void ExpectTheBreathAndTheDrivingTime(const QString& text) {
  const QString flat = WithoutBlanks(text);
  const Worksheet sheet = MakeWorksheet(InitialInputTexts(), {2026, 1, 2, 3, 4, 5}, "");
  for (WorksheetItem item : {WorksheetItem::Breath, WorksheetItem::LimitTime}) {
    const WorksheetRow* row = sheet.Find(item);
    ASSERT_NE(row, nullptr);
    const std::string& shown = item == WorksheetItem::Breath ? row->value : row->working;
    EXPECT_TRUE(flat.contains(WithoutBlanks(QString::fromStdString(shown))))
        << row->name << ": " << shown << "\n"
        << text.toStdString();
  }
}

class PrintSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!system_.Running())
      GTEST_SKIP() << "no private print system (see the print_system.start entry)";
    system_.Use();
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

  PrivatePrintSystem system_ = PrivatePrintSystem::Shared();
  Form1 form_;
};

TEST_F(PrintSystem, TheDialogOffersItsQueueAsTheDefaultAndCancelPrintsNothing) {
  EXPECT_EQ(QPrinterInfo::defaultPrinterName(), QString::fromLatin1(kQueue));
  const auto before = JobsOf(kQueue);
  const size_t received = system_.Received().size();
  const PrintPress press = PressPrint(form_, [](QDialog& dialog) { dialog.reject(); });
  EXPECT_TRUE(press.dialog_seen);
  EXPECT_TRUE(press.printers.contains(QString::fromLatin1(kQueue)))
      << press.printers.join(QLatin1Char(',')).toStdString();
  EXPECT_EQ(press.chosen, QString::fromLatin1(kQueue));
  EXPECT_EQ(press.box_count, 0);
  EXPECT_TRUE(NewJobsSettled(kQueue, before).empty());
  EXPECT_EQ(system_.Received().size(), received);
}

// The printer takes PDF, as most do: the scheduler sends it the page as PDF,
// whose text is read back from what the printer received.
TEST_F(PrintSystem, APrintOfTheInitialInputsMakesOneCompletedJobOfOnePage) {
  const auto before = JobsOf(kQueue);
  const size_t received = system_.Received().size();
  const PrintPress press = PressPrint(form_, [](QDialog& dialog) { dialog.accept(); });
  EXPECT_TRUE(press.dialog_seen);
  EXPECT_EQ(press.box_count, 0) << press.box_prompt;

  const auto jobs = NewJobsSettled(kQueue, before);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].state, IPP_JSTATE_COMPLETED);
  const auto documents = ReceivedSince(system_, received);
  ASSERT_EQ(documents.size(), 1u) << "the printer received no document or several";
  EXPECT_EQ(documents[0].job_name.toStdString(), jobs[0].title);
  ASSERT_EQ(documents[0].format, QStringLiteral("application/pdf"));
  ASSERT_FALSE(documents[0].path.isEmpty());

  const auto info = RunTool(QStringLiteral(WIDMARK_PDFINFO), {documents[0].path});
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
      << info->toStdString();
  const auto text = RunTool(
      QStringLiteral(WIDMARK_PDFTOTEXT),
      {QStringLiteral("-enc"), QStringLiteral("UTF-8"), documents[0].path, QStringLiteral("-")});
  ASSERT_TRUE(text) << documents[0].path.toStdString();
  ExpectTheBreathAndTheDrivingTime(*text);
}

TEST_F(PrintSystem, AQueueThatRejectsJobsGivesTheFailureBox) {
  qputenv("PRINTER", kRefusingQueue);  // the dialog's default, as lpoptions -d would make it
  const auto before = JobsOf(kRefusingQueue);
  const size_t received = system_.Received().size();
  const PrintPress press = PressPrint(form_, [](QDialog& dialog) { dialog.accept(); });
  qunsetenv("PRINTER");
  EXPECT_EQ(press.chosen, QString::fromLatin1(kRefusingQueue));
  ExpectTheFailureBox(press);
  EXPECT_TRUE(NewJobsSettled(kRefusingQueue, before).empty());
  EXPECT_EQ(system_.Received().size(), received);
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
  const size_t received = system_.Received().size();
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
  const auto documents = ReceivedSince(system_, received);
  ASSERT_EQ(documents.size(), 1u) << "the printer received no document or several";
  EXPECT_EQ(PageCountOf(documents[0].path), 1);
}

// While the dialog waits for a hung scheduler: whether the window's thread
// kept running timers and painting the window, and the dialog waiting.
struct WhileHung {
  int ticks = 0;
  bool waiting = false, painted = false;
};

// Hangs the scheduler of `system` as 印刷 is pressed; `during` runs 300 ms
// into the wait, and the scheduler comes back after a second.
template <typename During>
PrintPress PressPrintWhileHung(Form1& form, PrivatePrintSystem& system, WhileHung& seen,
                               During during) {
  return PressPrint(form, [&](QDialog& dialog) {
    EXPECT_TRUE(system.SignalScheduler(SIGSTOP));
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
        EXPECT_TRUE(system.SignalScheduler(SIGCONT));
        tick->deleteLater();
      }
    });
    tick->start(20);
    dialog.accept();
  });
}

// The tests whose scheduler hangs or goes away, or whose printer is of
// another kind: on the spare one.
class OwnPrintSystem : public PrintSystem {
 protected:
  void SetUp() override {
    PrintSystem::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(spare_.Start(Formats(), Inks()));
    spare_->Use();
  }
  virtual QString Formats() const { return QString(); }
  virtual PrivatePrintSystem::Inks Inks() const { return PrivatePrintSystem::Inks::Greys; }

  SparePrintSystem spare_;
};

TEST_F(OwnPrintSystem, ASchedulerThatHasGoneAwayGivesTheFailureBox) {
  bool stopped = false;
  const PrintPress press = PressPrint(form_, [&](QDialog& dialog) {
    stopped = spare_->Stop();
    dialog.accept();
  });
  EXPECT_TRUE(stopped);
  EXPECT_EQ(press.chosen, QString::fromLatin1(kQueue));
  ExpectTheFailureBox(press);
}

TEST_F(OwnPrintSystem, AHungSchedulerKeepsTheWindowAnsweringAndThePrintGoesOnOnceItIsBack) {
  const auto before = JobsOf(kQueue);
  WhileHung seen;
  const PrintPress press = PressPrintWhileHung(form_, *spare_, seen, [](QDialog*) {});
  EXPECT_TRUE(seen.waiting) << "印刷 did not wait for the scheduler";
  EXPECT_TRUE(seen.painted);
  EXPECT_GE(seen.ticks, 50) << "the window's thread stood still";
  EXPECT_EQ(press.box_count, 0) << press.box_prompt;
  const auto jobs = NewJobsSettled(kQueue, before);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].state, IPP_JSTATE_COMPLETED);
  EXPECT_EQ(spare_->Received().size(), 1u);
}

// A scheduler that hangs as 印刷 is pressed and stays away: the print fails
// once the bound has passed (shortened here), not after libcups' minute.
TEST_F(OwnPrintSystem, AHungSchedulerThatStaysAwayFailsThePrintAtTheBound) {
  PrintTimes times;
  times.printer_list_bound = std::chrono::seconds(2);
  form_.Services().SetPrintTimes(times);
  const auto before = JobsOf(kQueue);
  QElapsedTimer clock;
  qint64 pressed_at = -1;
  clock.start();
  const PrintPress press = PressPrint(form_, [&](QDialog& dialog) {
    EXPECT_TRUE(spare_->SignalScheduler(SIGSTOP));
    pressed_at = clock.elapsed();
    dialog.accept();
  });
  const qint64 returned_at = clock.elapsed();
  EXPECT_TRUE(spare_->SignalScheduler(SIGCONT));
  ASSERT_GE(pressed_at, 0);
  EXPECT_GE(returned_at - pressed_at, 2000) << "gave up before the bound";
  EXPECT_LT(returned_at - pressed_at, 10000) << "waited past the bound";
  ExpectTheFailureBox(press);
  QTest::qWait(1500);  // the scheduler back, had anything been sent
  EXPECT_TRUE(NewJobsSettled(kQueue, before).empty());
  EXPECT_TRUE(spare_->Received().empty());
}

TEST_F(OwnPrintSystem, CancelWhileTheSchedulerHangsPrintsNothing) {
  const auto before = JobsOf(kQueue);
  WhileHung seen;
  const PrintPress press = PressPrintWhileHung(form_, *spare_, seen, [](QDialog* dialog) {
    if (dialog) dialog->reject();
  });
  EXPECT_TRUE(seen.waiting);
  EXPECT_EQ(press.box_count, 0) << press.box_prompt;
  QTest::qWait(1500);  // the scheduler back, had anything been sent
  EXPECT_TRUE(NewJobsSettled(kQueue, before).empty());
  EXPECT_TRUE(spare_->Received().empty());
}

// A printer that takes raster pages only, as many cheaper ones: the
// scheduler's filters make the page into PWG raster.
class RasterPrintSystem : public OwnPrintSystem {
 protected:
  QString Formats() const override { return QStringLiteral("image/pwg-raster"); }
};

TEST_F(RasterPrintSystem, APrintOnARasterPrinterArrivesAsOnePageWithInk) {
  const auto before = JobsOf(kQueue);
  const PrintPress press = PressPrint(form_, [](QDialog& dialog) { dialog.accept(); });
  EXPECT_EQ(press.box_count, 0) << press.box_prompt;
  const auto jobs = NewJobsSettled(kQueue, before);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].state, IPP_JSTATE_COMPLETED);
  const auto documents = spare_->Received();
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_EQ(documents[0].format, QStringLiteral("image/pwg-raster"));
  const auto raster = ReadRaster(documents[0].path);
  ASSERT_TRUE(raster) << "no raster: " << documents[0].path.toStdString();
  EXPECT_EQ(raster->pages, 1);
  EXPECT_EQ(raster->inked, 1) << "the page came out blank";
}

// Colour or greys, chosen in the options tab for a printer that prints both.
class ColourChoice : public OwnPrintSystem, public ::testing::WithParamInterface<bool> {
 protected:
  PrivatePrintSystem::Inks Inks() const override { return PrivatePrintSystem::Inks::Colour; }
};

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
  EXPECT_EQ(jobs[0].state, IPP_JSTATE_COMPLETED);
  EXPECT_EQ(JobAttribute(jobs[0].id, "print-color-mode"), greys ? "monochrome" : "color");
  const auto documents = spare_->Received();
  ASSERT_EQ(documents.size(), 1u);
  ASSERT_EQ(documents[0].format, QStringLiteral("application/pdf"));
  const QImage page = FirstPage(documents[0].path);
  ASSERT_FALSE(page.isNull());
  if (greys)
    EXPECT_EQ(ColouredPixels(page), 0);
  else
    EXPECT_GT(ColouredPixels(page), 50) << "the window's red and blue captions";
}

INSTANTIATE_TEST_SUITE_P(Cases, ColourChoice, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Greys" : "Colour"; });

// The dialog for a printer of greys only, the shared print system's, and
// for one of colour too, a spare one's.
class EachPrinter : public PrintSystem,
                    public ::testing::WithParamInterface<PrivatePrintSystem::Inks> {
 protected:
  void SetUp() override {
    PrintSystem::SetUp();
    if (IsSkipped() || HasFatalFailure() || GetParam() == PrivatePrintSystem::Inks::Greys) return;
    ASSERT_TRUE(spare_.Start(QString(), GetParam()));
    spare_->Use();
  }

  SparePrintSystem spare_;
};

std::string InksCase(const ::testing::TestParamInfo<PrivatePrintSystem::Inks>& test) {
  return test.param == PrivatePrintSystem::Inks::Colour ? "ColourPrinter" : "GreysPrinter";
}

// The choice of colour or greys is offered for a printer that prints both,
// and only for one.
using ColourOffer = EachPrinter;

TEST_P(ColourOffer, OnlyForAPrinterOfBoth) {
  bool offered = false;
  const PrintPress press = PressPrint(form_, [&](QDialog& dialog) {
    offered = IsOffered(dialog, dialog.findChild<QWidget*>(QStringLiteral("colorMode")));
    dialog.reject();
  });
  EXPECT_EQ(press.chosen, QString::fromLatin1(kQueue));
  EXPECT_EQ(offered, GetParam() == PrivatePrintSystem::Inks::Colour);
}

INSTANTIATE_TEST_SUITE_P(Printers, ColourOffer,
                         ::testing::Values(PrivatePrintSystem::Inks::Greys,
                                           PrivatePrintSystem::Inks::Colour),
                         InksCase);

// The print dialog, its printer properties and its file dialog in Japanese,
// with the program's translations installed as main() installs them.
using DialogTexts = EachPrinter;

TEST_P(DialogTexts, AreJapanese) {
  UntranslatedTexts untranslated;  // asked last: what no translation has
  QCoreApplication::installTranslator(&untranslated);
  ASSERT_TRUE(InstallQtTranslation(*QCoreApplication::instance()));
  // The change of language reaches the widgets, as it does before main()'s
  // first window; arriving later, it would give Qt's 印刷 button its "OK" back.
  QCoreApplication::processEvents();
  QList<ShownText> texts;
  int opened = 0;
  const PrintPress press = PressPrint(form_, [&](QDialog& dialog) {
    texts = EveryTextOf(static_cast<QPrintDialog&>(dialog), &opened);
    dialog.reject();
  });
  EXPECT_EQ(press.chosen, QString::fromLatin1(kQueue));
  EXPECT_EQ(opened, 2) << "the properties and the file dialog";
  EXPECT_GT(texts.size(), 100);
  EXPECT_EQ(EnglishOf(texts), "");
  EXPECT_EQ(untranslated.Texts(), "");
}

INSTANTIATE_TEST_SUITE_P(Printers, DialogTexts,
                         ::testing::Values(PrivatePrintSystem::Inks::Greys,
                                           PrivatePrintSystem::Inks::Colour),
                         InksCase);

// The printer's misbehaviours, which tests of prints that go wrong stand on:
// each sends a small PDF straight through libcups to the spare print system
// and follows its job.
class Printer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PrivatePrintSystem::Shared().Running())
      GTEST_SKIP() << "no private print system (see the print_system.start entry)";
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(spare_.Start());
    spare_->Use();
    QPdfWriter pdf(Document());
    QPainter painter(&pdf);
    painter.drawText(QPointF(100, 100), QStringLiteral("printer"));
  }

  QString Document() const { return folder_.filePath(QStringLiteral("page.pdf")); }
  // Sends the document; its job's id, 0 where the scheduler took none.
  int Send() {
    return cupsPrintFile(kQueue, QFile::encodeName(Document()).constData(), "page", 0, nullptr);
  }
  std::optional<ipp_jstate_t> StateOf(int job) { return testing::StateOf(kQueue, job); }
  // The state of `job` once it has left pending and processing (or after 60 s).
  std::optional<ipp_jstate_t> Settled(int job) {
    const auto jobs = NewJobsSettled(kQueue, {});
    for (const Job& each : jobs)
      if (each.id == job) return each.state;
    return std::nullopt;
  }
  // The printer-state-reasons of the queue, as the scheduler has them.
  QString QueueReasons() {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, kQueue, nullptr);
    const char* reasons =
        dest ? cupsGetOption("printer-state-reasons", dest->num_options, dest->options) : nullptr;
    const QString text = QString::fromUtf8(reasons ? reasons : "");
    cupsFreeDests(dest ? 1 : 0, dest);
    return text;
  }
  // Waits up to `ms` for the printer to have received `count` documents.
  bool ReceivedWithin(size_t count, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (spare_->Received().size() < count && clock.elapsed() < ms) QTest::qWait(50);
    return spare_->Received().size() >= count;
  }

  QTemporaryDir folder_;
  SparePrintSystem spare_;
};

TEST_F(Printer, PrintsAtOnceAndKeepsWhatItReceived) {
  const int job = Send();
  ASSERT_GT(job, 0) << cupsLastErrorString();
  EXPECT_EQ(Settled(job), IPP_JSTATE_COMPLETED);
  const auto documents = spare_->Received();
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_EQ(documents[0].number, 1);
  EXPECT_EQ(documents[0].format, QStringLiteral("application/pdf"));
  EXPECT_EQ(documents[0].job_name, QStringLiteral("page"));
  EXPECT_EQ(documents[0].outcome, QStringLiteral("printed"));
  EXPECT_TRUE(QFile::exists(documents[0].path));
}

// A printer that is away a while: switched off, or hung.
struct Absence {
  const char* name;
  bool (PrivatePrintSystem::*away)();
  bool (PrivatePrintSystem::*back)();
};

void PrintTo(const Absence& absence, std::ostream* os) { *os << absence.name; }

class PrinterAway : public Printer, public ::testing::WithParamInterface<Absence> {};

TEST_P(PrinterAway, HoldsTheJobUntilItIsBack) {
  ASSERT_TRUE(((*spare_).*GetParam().away)());
  const int job = Send();
  ASSERT_GT(job, 0) << cupsLastErrorString();
  QTest::qWait(2000);
  EXPECT_LT(StateOf(job).value_or(IPP_JSTATE_COMPLETED), IPP_JSTATE_STOPPED);
  EXPECT_TRUE(spare_->Received().empty());
  ASSERT_TRUE(((*spare_).*GetParam().back)());
  EXPECT_EQ(Settled(job), IPP_JSTATE_COMPLETED);
  EXPECT_EQ(spare_->Received().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrinterAway,
                         ::testing::Values(Absence{"SwitchedOff",
                                                   &PrivatePrintSystem::SwitchPrinterOff,
                                                   &PrivatePrintSystem::SwitchPrinterOn},
                                           Absence{"Frozen", &PrivatePrintSystem::FreezePrinter,
                                                   &PrivatePrintSystem::ThawPrinter}),
                         [](const auto& test) { return std::string(test.param.name); });

// Switched off while it prints, the printer loses the page; once it is back,
// CUPS 2.4's ipp backend finds the job gone from it and calls it completed.
TEST_F(Printer, SwitchedOffWhilePrintingLosesThePageThatTheSchedulerCallsCompleted) {
  ASSERT_TRUE(spare_->PrintSlowly(60));
  const int job = Send();
  ASSERT_GT(job, 0) << cupsLastErrorString();
  ASSERT_TRUE(ReceivedWithin(1, 30000));
  ASSERT_TRUE(spare_->SwitchPrinterOff());
  ASSERT_TRUE(spare_->PrintNormally());
  ASSERT_TRUE(spare_->SwitchPrinterOn());
  EXPECT_EQ(Settled(job), IPP_JSTATE_COMPLETED);
  const auto documents = spare_->Received();
  ASSERT_EQ(documents.size(), 1u) << "the printer was sent the page again";
  EXPECT_TRUE(documents[0].outcome.isEmpty()) << documents[0].outcome.toStdString();
}

TEST_F(Printer, SlowKeepsTheJobPrintingWhileItPrints) {
  ASSERT_TRUE(spare_->PrintSlowly(4));
  const int job = Send();
  ASSERT_GT(job, 0) << cupsLastErrorString();
  ASSERT_TRUE(ReceivedWithin(1, 30000));
  QTest::qWait(1000);
  EXPECT_EQ(StateOf(job), IPP_JSTATE_PROCESSING);
  EXPECT_TRUE(spare_->Received()[0].outcome.isEmpty());
  EXPECT_EQ(Settled(job), IPP_JSTATE_COMPLETED);
  EXPECT_EQ(spare_->Received()[0].outcome, QStringLiteral("printed"));
}

TEST_F(Printer, JammedHoldsTheJobUntilTheJamIsCleared) {
  ASSERT_TRUE(spare_->JamEachDocument());
  const int job = Send();
  ASSERT_GT(job, 0) << cupsLastErrorString();
  ASSERT_TRUE(ReceivedWithin(1, 30000));
  // The scheduler learns of the jam as it watches the printer.
  QElapsedTimer clock;
  clock.start();
  while (!QueueReasons().contains(QStringLiteral("media-jam")) && clock.elapsed() < 30000)
    QTest::qWait(100);
  EXPECT_TRUE(QueueReasons().contains(QStringLiteral("media-jam"))) << QueueReasons().toStdString();
  EXPECT_EQ(StateOf(job), IPP_JSTATE_PROCESSING);
  EXPECT_TRUE(spare_->Received()[0].outcome.isEmpty());
  ASSERT_TRUE(spare_->PrintNormally());
  EXPECT_EQ(Settled(job), IPP_JSTATE_COMPLETED);
  EXPECT_EQ(spare_->Received()[0].outcome, QStringLiteral("printed"));
}

// A printer that no longer takes the format its queue was set up for: the
// scheduler calls the job completed, says why only in its message, and
// nothing is printed.
TEST_F(Printer, RefusingItsDocumentsEndsTheJobCompletedWithNothingPrinted) {
  ASSERT_TRUE(spare_->RefuseDocuments());
  const int job = Send();
  ASSERT_GT(job, 0) << cupsLastErrorString();
  EXPECT_EQ(Settled(job), IPP_JSTATE_COMPLETED);
  EXPECT_EQ(JobAttribute(job, "job-printer-state-message"), "Unable to add document to print job.");
  EXPECT_TRUE(spare_->Received().empty());
  // Off and on again, it takes them.
  ASSERT_TRUE(spare_->SwitchPrinterOff());
  ASSERT_TRUE(spare_->SwitchPrinterOn());
  const int next = Send();
  ASSERT_GT(next, 0) << cupsLastErrorString();
  EXPECT_EQ(Settled(next), IPP_JSTATE_COMPLETED);
  EXPECT_EQ(spare_->Received().size(), 1u);
}

// Cancelled from the printer's panel, a jammed job or one printing slowly.
TEST_F(Printer, CancelledAtThePrinterEndsTheJob) {
  size_t received = 0;
  for (const bool jammed : {true, false}) {
    SCOPED_TRACE(jammed ? "jammed" : "slow");
    ASSERT_TRUE(jammed ? spare_->JamEachDocument() : spare_->PrintSlowly(60));
    const int job = Send();
    ASSERT_GT(job, 0) << cupsLastErrorString();
    ASSERT_TRUE(ReceivedWithin(++received, 30000));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(spare_->CancelAtThePrinter());
    // Cancelled, or completed where CUPS 2.4's ipp backend loses the race
    // between its two watchers of the job; never left printing.
    const auto state = Settled(job);
    EXPECT_TRUE(state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_COMPLETED)
        << (state ? static_cast<int>(*state) : 0);
    EXPECT_LT(clock.elapsed(), 30000) << "the job waited for its page all the same";
    EXPECT_EQ(spare_->Received().back().outcome, QStringLiteral("cancelled"));
  }
  // The printer goes on with the next.
  ASSERT_TRUE(spare_->PrintNormally());
  const int next = Send();
  ASSERT_GT(next, 0) << cupsLastErrorString();
  EXPECT_EQ(Settled(next), IPP_JSTATE_COMPLETED);
  EXPECT_EQ(spare_->Received().back().outcome, QStringLiteral("printed"));
}

}  // namespace
}  // namespace widmark::testing
