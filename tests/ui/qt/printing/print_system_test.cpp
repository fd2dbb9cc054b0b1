// Prints through the real window and dialog into a real print system: the
// tests' own scheduler (tests/support/private-print-system) whose default
// queue is a driverless IPP Everywhere printer. What the scheduler did is
// read back from it, and the page from what the printer received.

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/worksheet.h"
#include "support/private_print_system.h"
#include "support/text_compare.h"
#include "ui/qt/form1.h"
#include "ui/qt/printing/waiting_print_dialog.h"
#include "ui/qt/support/modal_watch.h"
#include "ui/window/control_table.h"

namespace widmark::testing {
namespace {

const char* const kQueue = PrivatePrintSystem::kQueue;
const char* const kRefusingQueue = PrivatePrintSystem::kRefusingQueue;

struct Job {
  int id;
  ipp_jstate_t state;
  std::string title;
};

std::vector<Job> JobsOf(const char* queue) {
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_ALL);
  std::vector<Job> list;
  for (int i = 0; i < count; ++i) list.push_back({jobs[i].id, jobs[i].state, jobs[i].title});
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

// The spare print system, started anew for one test and stopped after it.
class SparePrintSystem {
 public:
  SparePrintSystem() = default;
  ~SparePrintSystem() {
    if (started_) system_.Stop();
  }
  SparePrintSystem(const SparePrintSystem&) = delete;
  SparePrintSystem& operator=(const SparePrintSystem&) = delete;

  bool Start(const QString& formats = QString()) {
    started_ = true;
    return system_.Start(formats);
  }
  PrivatePrintSystem& operator*() { return system_; }
  PrivatePrintSystem* operator->() { return &system_; }

 private:
  PrivatePrintSystem system_ = PrivatePrintSystem::Spare();
  bool started_ = false;
};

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

// The tests whose scheduler hangs or goes away: on the spare one.
class OwnPrintSystem : public PrintSystem {
 protected:
  void SetUp() override {
    PrintSystem::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(spare_.Start());
    spare_->Use();
  }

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

}  // namespace
}  // namespace widmark::testing
