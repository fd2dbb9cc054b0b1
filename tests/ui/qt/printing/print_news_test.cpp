// What the user is told around a print, through the real window, its boxes
// and Qt's print dialog, against a spare print system of the tests' own
// whose printer and scheduler misbehave: nothing where the print comes out;
// a box where the scheduler does not answer at 印刷する, where the printer is
// off, jammed, ends the job or refuses the document, and before a second
// print while the first waits; each box in turn, never over another.

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "print_system_jobs.h"
#include "support/private_print_system.h"
#include "support/text_compare.h"
#include "texts/dialog_texts.h"
#include "ui/qt/form1.h"
#include "ui/qt/message_box_texts.h"
#include "ui/qt/printing/job_watch.h"
#include "ui/qt/support/modal_watch.h"

namespace widmark::testing {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

const char* const kQueue = PrivatePrintSystem::kQueue;

// A box or dialog as it opened over the window.
struct Opened {
  QPointer<QDialog> dialog;
  bool print_dialog = false;
  std::string title, text;
  QStringList buttons;       // a box's buttons, first to last
  qint64 at_ms = 0;          // since the log began
  bool others_open = false;  // another box or dialog of the program was open as it opened
};

// Every box and dialog that opens while it lives, in order, each handed to
// `answer` once it shows (which may leave it open and answer it later).
class DialogLog {
 public:
  using Answer = std::function<void(Opened&)>;
  explicit DialogLog(Answer answer) : answer_(std::move(answer)) {
    clock_.start();
    QObject::connect(&poll_, &QTimer::timeout, [this] { Look(); });
    poll_.start(10);
  }

  const std::vector<Opened>& All() const { return opened_; }
  qint64 Elapsed() const { return clock_.elapsed(); }
  // The boxes with `box`'s prompt that opened.
  int CountOf(const BoxText& box) const {
    int count = 0;
    for (const Opened& each : opened_) count += each.text == RequestPrompt(box);
    return count;
  }
  static std::string RequestPrompt(const BoxText& box) {
    return PromptText(RequestOf(box).Prompt).toStdString();
  }
  // Waits up to `ms` for `done`, the event loop running.
  bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms) QTest::qWait(20);
    return done();
  }

 private:
  void Look() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QDialog*>(widget);
      if (!dialog || !dialog->isVisible() || Known(*dialog)) continue;
      Opened opened;
      opened.dialog = dialog;
      opened.print_dialog = qobject_cast<QPrintDialog*>(dialog) != nullptr;
      opened.title = dialog->windowTitle().toStdString();
      if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        opened.text = box->text().toStdString();
        for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
          if (button->isVisible()) opened.buttons << button->text();
      }
      opened.at_ms = clock_.elapsed();
      opened.others_open = VisibleDialogs() > 1;
      opened_.push_back(opened);
      answer_(opened_.back());
    }
  }
  bool Known(const QDialog& dialog) const {
    for (const Opened& each : opened_)
      if (each.dialog == &dialog) return true;
    return false;
  }

  Answer answer_;
  QElapsedTimer clock_;
  QTimer poll_;
  std::vector<Opened> opened_;
};

// Presses the button of the box `opened` whose caption is `caption`.
void Press(const Opened& opened, const QString& caption) {
  if (!opened.dialog) return ADD_FAILURE() << "the box has gone";
  for (QAbstractButton* button : opened.dialog->findChildren<QAbstractButton*>())
    if (button->text() == caption) return button->click();
  ADD_FAILURE() << "no button " << caption.toStdString() << " in " << opened.text;
}

// Answers as a user who prints: 印刷 in the dialog, `reply` to a box that
// asks, OK to any other.
DialogLog::Answer AUser(const QString& reply = QStringLiteral("いいえ")) {
  return [reply](Opened& opened) {
    if (opened.print_dialog) return opened.dialog->accept();
    Press(opened, opened.buttons.contains(reply) ? reply : opened.buttons.value(0));
  };
}

class PrintNews : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PrivatePrintSystem::Shared().Running())
      GTEST_SKIP() << "no private print system (see the print_system.start entry)";
    ASSERT_TRUE(spare_.Start());
    spare_->Use();
    form_ = std::make_unique<Form1>();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  }

  QPushButton& PrintButton() { return *form_->findChild<QPushButton*>(QStringLiteral("Command3")); }
  // Presses 印刷する; returns once the print command has ended.
  void PressPrint() { QTest::mouseClick(&PrintButton(), Qt::LeftButton); }
  bool Following() { return form_->Services().EarlierPrintWaiting(); }
  // Waits until the program follows no job any more, and no thread of it runs.
  bool FollowingEnds(DialogLog& log, int ms) {
    return log.WaitFor([&] { return !Following() && JobWatch::RunningThreads() == 0; }, ms);
  }
  // The one new job, settled.
  std::optional<Job> OneJobSettled(const std::vector<Job>& before, int ms = 30000) {
    const auto jobs = NewJobsSettled(kQueue, before, ms);
    EXPECT_EQ(jobs.size(), 1u);
    if (jobs.size() != 1) return std::nullopt;
    return jobs[0];
  }

  SparePrintSystem spare_;
  std::unique_ptr<Form1> form_;
};

TEST_F(PrintNews, APrintThatComesOutSaysNothingMore) {
  const auto before = JobsOf(kQueue);
  DialogLog log(AUser());
  PressPrint();
  EXPECT_TRUE(FollowingEnds(log, 30000));
  const auto job = OneJobSettled(before);
  ASSERT_TRUE(job);
  EXPECT_EQ(job->state, IPP_JSTATE_COMPLETED);
  EXPECT_EQ(spare_->Received().size(), 1u);
  QTest::qWait(500);
  ASSERT_EQ(log.All().size(), 1u) << log.All().back().text;
  EXPECT_TRUE(log.All()[0].print_dialog);
}

// Switched off before the print: the box once the job has waited ten
// seconds, as a question; Yes cancels the job, No lets it print once the
// printer is back.
class PrinterOff : public PrintNews, public ::testing::WithParamInterface<bool> {};

TEST_P(PrinterOff, IsToldAfterTenSecondsAndTheJobCancelledOnYes) {
  const bool cancel = GetParam();
  ASSERT_TRUE(spare_->SwitchPrinterOff());
  const auto before = JobsOf(kQueue);
  qint64 pressed_at = 0;
  DialogLog log([&](Opened& opened) {
    if (opened.print_dialog) {
      pressed_at = opened.at_ms;
      return opened.dialog->accept();
    }
    Press(opened, cancel ? QStringLiteral("はい") : QStringLiteral("いいえ"));
  });
  PressPrint();
  ASSERT_TRUE(log.WaitFor([&] { return log.All().size() >= 2; }, 30000)) << "no box";
  const Opened& box = log.All()[1];
  EXPECT_SAME_TEXT("印刷", box.title);
  EXPECT_SAME_TEXT(DialogLog::RequestPrompt(PrintNoticeBox(PrintNotice::NotReached)), box.text);
  EXPECT_EQ(box.buttons, (QStringList{QStringLiteral("はい"), QStringLiteral("いいえ")}));
  EXPECT_GE(box.at_ms - pressed_at, 9500) << "told before ten seconds";
  EXPECT_LE(box.at_ms - pressed_at, 20000);
  EXPECT_FALSE(box.others_open);

  if (cancel) {
    const auto job = OneJobSettled(before, 15000);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->state, IPP_JSTATE_CANCELED);
    ASSERT_TRUE(spare_->SwitchPrinterOn());
    QTest::qWait(3000);
    EXPECT_TRUE(spare_->Received().empty()) << "the cancelled job was printed";
  } else {
    ASSERT_TRUE(spare_->SwitchPrinterOn());
    const auto job = OneJobSettled(before, 30000);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->state, IPP_JSTATE_COMPLETED);
    EXPECT_EQ(spare_->Received().size(), 1u);
  }
  EXPECT_TRUE(FollowingEnds(log, 10000));
  EXPECT_EQ(log.All().size(), 2u) << "more was said: " << log.All().back().text;
}

INSTANTIATE_TEST_SUITE_P(Replies, PrinterOff, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Yes" : "No"; });

// A printer that hangs (SIGSTOP) before the print takes the connection but
// never the document: told as one that cannot be reached, and Yes cancels
// the job, which never prints once the printer runs again.
TEST_F(PrintNews, AHungPrinterIsToldAsUnreachableAndYesCancelsTheJob) {
  ASSERT_TRUE(spare_->FreezePrinter());
  const auto before = JobsOf(kQueue);
  DialogLog log(AUser(QStringLiteral("はい")));
  PressPrint();
  const bool told = log.WaitFor([&] { return log.All().size() >= 2; }, 30000);
  if (!told) {
    EXPECT_TRUE(spare_->ThawPrinter());
    FAIL() << "no box";
  }
  EXPECT_SAME_TEXT(DialogLog::RequestPrompt(PrintNoticeBox(PrintNotice::NotReached)),
                   log.All()[1].text);
  const auto job = OneJobSettled(before, 15000);
  ASSERT_TRUE(spare_->ThawPrinter());
  ASSERT_TRUE(job);
  EXPECT_EQ(job->state, IPP_JSTATE_CANCELED);
  QTest::qWait(3000);
  for (const ReceivedDocument& document : spare_->Received())
    EXPECT_NE(document.outcome, QStringLiteral("printed")) << "the cancelled job was printed";
  EXPECT_TRUE(FollowingEnds(log, 10000));
  EXPECT_EQ(log.All().size(), 2u) << "more was said: " << log.All().back().text;
}

TEST_F(PrintNews, AJamIsToldAndYesCancelsTheJobAtThePrinter) {
  ASSERT_TRUE(spare_->JamEachDocument());
  const auto before = JobsOf(kQueue);
  DialogLog log(AUser(QStringLiteral("はい")));
  PressPrint();
  ASSERT_TRUE(log.WaitFor([&] { return log.All().size() >= 2; }, 30000)) << "no box";
  EXPECT_SAME_TEXT(DialogLog::RequestPrompt(PrintNoticeBox(PrintNotice::Jammed)),
                   log.All()[1].text);
  const auto job = OneJobSettled(before, 20000);
  ASSERT_TRUE(job);
  EXPECT_EQ(job->state, IPP_JSTATE_CANCELED);
  // The simulated printer holds a cancelled document until the jam is
  // cleared, as it holds any; the scheduler is done with it.
  ASSERT_TRUE(spare_->PrintNormally());
  EXPECT_TRUE(FollowingEnds(log, 10000));
  EXPECT_EQ(log.All().size(), 2u) << "more was said: " << log.All().back().text;
}

// Cancelled from the printer's panel while it prints. The scheduler mostly
// calls the job canceled, which is told; where CUPS 2.4's ipp backend loses
// the race between its two watchers of the job it calls it completed, and
// then nothing can tell it from a printed one.
TEST_F(PrintNews, AJobCancelledAtThePrinterIsToldWhereTheSchedulerSaysSo) {
  ASSERT_TRUE(spare_->PrintSlowly(60));
  const auto before = JobsOf(kQueue);
  DialogLog log(AUser());
  PressPrint();
  ASSERT_TRUE(log.WaitFor([&] { return !spare_->Received().empty(); }, 20000));
  ASSERT_TRUE(spare_->CancelAtThePrinter());
  const auto job = OneJobSettled(before, 20000);
  ASSERT_TRUE(job);
  EXPECT_TRUE(FollowingEnds(log, 10000));
  QTest::qWait(500);
  if (job->state == IPP_JSTATE_CANCELED) {
    ASSERT_EQ(log.All().size(), 2u);
    EXPECT_SAME_TEXT(DialogLog::RequestPrompt(PrintNoticeBox(PrintNotice::EndedAtPrinter)),
                     log.All()[1].text);
    EXPECT_EQ(log.All()[1].buttons, QStringList{QStringLiteral("OK")});
  } else {
    EXPECT_EQ(job->state, IPP_JSTATE_COMPLETED);
    EXPECT_EQ(log.All().size(), 1u) << "a completed job was told: " << log.All().back().text;
    std::cout << "[ NOTE ] the scheduler called the cancelled job completed (the race)\n";
  }
  EXPECT_EQ(spare_->Received()[0].outcome, QStringLiteral("cancelled"));
}

TEST_F(PrintNews, ARefusedDocumentIsTold) {
  ASSERT_TRUE(spare_->RefuseDocuments());
  const auto before = JobsOf(kQueue);
  DialogLog log(AUser());
  PressPrint();
  ASSERT_TRUE(log.WaitFor([&] { return log.All().size() >= 2; }, 20000)) << "no box";
  const Opened& box = log.All()[1];
  EXPECT_SAME_TEXT("印刷", box.title);
  EXPECT_SAME_TEXT(DialogLog::RequestPrompt(PrintNoticeBox(PrintNotice::Refused)), box.text);
  EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
  const auto job = OneJobSettled(before, 5000);
  ASSERT_TRUE(job);
  EXPECT_EQ(job->state, IPP_JSTATE_COMPLETED);
  EXPECT_TRUE(spare_->Received().empty());
  EXPECT_TRUE(FollowingEnds(log, 5000));
}

// The scheduler hangs (SIGSTOP) before 印刷する is pressed. Within a second
// the window's own box says the printers are being asked for, with
// キャンセル, the window painting meanwhile; then the scheduler stays away
// (the failure box after the bound), or the user cancels, or it comes back
// (the dialog, and the print goes on).
enum class Then { StaysAway, Cancel, ComesBack };

const char* NameOf(Then then) {
  return then == Then::StaysAway ? "StaysAway" : then == Then::Cancel ? "Cancel" : "ComesBack";
}
void PrintTo(Then then, std::ostream* os) { *os << NameOf(then); }

class HungScheduler : public PrintNews, public ::testing::WithParamInterface<Then> {};

TEST_P(HungScheduler, ShowsTheWaitingBoxWithinASecond) {
  const auto before = JobsOf(kQueue);
  int ticks = 0;
  bool painted = true;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    ++ticks;
    if (ticks % 25 == 0) painted = painted && !form_->grab().isNull();
  });
  tick.start(20);
  qint64 answered_at = 0;
  // Up to the print dialog: what follows it (the page painted and handed
  // over) holds the window's thread as any print does.
  int ticks_at_dialog = -1;
  qint64 dialog_at = 0;
  DialogLog log([&](Opened& opened) {
    if (opened.print_dialog) {
      ticks_at_dialog = ticks;
      dialog_at = opened.at_ms;
      return opened.dialog->accept();
    }
    if (log.All().size() > 1) return Press(opened, QStringLiteral("OK"));
    // The waiting box.
    if (GetParam() == Then::Cancel)
      QTimer::singleShot(1500, [opened] { Press(opened, QStringLiteral("キャンセル")); });
    if (GetParam() == Then::ComesBack)
      QTimer::singleShot(2000, [&] {
        answered_at = log.Elapsed();
        EXPECT_TRUE(spare_->SignalScheduler(SIGCONT));
      });
  });
  ASSERT_TRUE(spare_->SignalScheduler(SIGSTOP));
  const qint64 pressed_at = log.Elapsed();
  PressPrint();
  const qint64 returned_at = log.Elapsed();
  if (GetParam() != Then::ComesBack) {
    EXPECT_TRUE(spare_->SignalScheduler(SIGCONT));
  }
  tick.stop();

  ASSERT_GE(log.All().size(), 1u);
  const Opened& waiting = log.All()[0];
  const WaitingBoxText& text = PrinterListWaitingBox();
  EXPECT_FALSE(waiting.print_dialog);
  EXPECT_SAME_TEXT(text.title, waiting.title);
  EXPECT_SAME_TEXT(PromptText(JoinLines(text.lines)).toStdString(), waiting.text);
  EXPECT_EQ(waiting.buttons, QStringList{QString::fromUtf8(text.button)});
  EXPECT_LT(waiting.at_ms - pressed_at, 1000) << "nothing shown within a second";
  EXPECT_TRUE(painted);
  if (GetParam() == Then::ComesBack) {
    ASSERT_GE(ticks_at_dialog, 0) << "no print dialog";
    EXPECT_GE(ticks_at_dialog, (dialog_at - pressed_at) / 20 / 2)
        << "the window's thread stood still";
  } else {
    EXPECT_GE(ticks, (returned_at - pressed_at) / 20 / 2) << "the window's thread stood still";
  }

  switch (GetParam()) {
    case Then::StaysAway: {
      ASSERT_EQ(log.All().size(), 2u);
      EXPECT_SAME_TEXT(DialogLog::RequestPrompt(PrintFailedBox()), log.All()[1].text);
      const qint64 bound = PrintTimes().printer_list_bound.count();
      EXPECT_GE(log.All()[1].at_ms - pressed_at, bound);
      EXPECT_LE(log.All()[1].at_ms - pressed_at, bound + 5000);
      break;
    }
    case Then::Cancel:
      EXPECT_EQ(log.All().size(), 1u) << "more was said: " << log.All().back().text;
      EXPECT_LT(returned_at - pressed_at, 3000);
      break;
    case Then::ComesBack:
      ASSERT_EQ(log.All().size(), 2u);
      EXPECT_TRUE(log.All()[1].print_dialog);
      EXPECT_GT(log.All()[1].at_ms, answered_at);
      EXPECT_FALSE(waiting.dialog) << "the waiting box stayed";
      break;
  }
  const auto jobs = NewJobsSettled(kQueue, before, 20000);
  if (GetParam() == Then::ComesBack) {
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].state, IPP_JSTATE_COMPLETED);
    EXPECT_TRUE(FollowingEnds(log, 20000));
    EXPECT_EQ(log.All().size(), 2u);
  } else {
    QTest::qWait(1500);  // the scheduler back, had anything been sent
    EXPECT_TRUE(NewJobs(kQueue, before).empty());
    EXPECT_TRUE(spare_->Received().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HungScheduler,
                         ::testing::Values(Then::StaysAway, Then::Cancel, Then::ComesBack),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

// 印刷する again while the first job waits for a printer that is off: asked
// first; No prints nothing more, Yes a second copy.
TEST_F(PrintNews, ASecondPrintWhileTheFirstWaitsIsAskedFirst) {
  // No box of the first job meanwhile.
  PrintTimes times;
  times.stuck_after = seconds(60);
  form_->Services().SetPrintTimes(times);
  ASSERT_TRUE(spare_->SwitchPrinterOff());
  const auto before = JobsOf(kQueue);
  QString reply = QStringLiteral("いいえ");
  DialogLog log([&](Opened& opened) {
    if (opened.print_dialog) return opened.dialog->accept();
    Press(opened, reply);
  });
  PressPrint();
  ASSERT_TRUE(log.WaitFor([&] { return NewJobs(kQueue, before).size() == 1; }, 5000));
  EXPECT_TRUE(Following());

  PressPrint();
  ASSERT_EQ(log.All().size(), 2u);
  EXPECT_SAME_TEXT(DialogLog::RequestPrompt(EarlierPrintWaitingBox()), log.All()[1].text);
  EXPECT_EQ(log.All()[1].buttons, (QStringList{QStringLiteral("はい"), QStringLiteral("いいえ")}));
  QTest::qWait(500);
  EXPECT_EQ(NewJobs(kQueue, before).size(), 1u) << "いいえ printed a second copy";

  reply = QStringLiteral("はい");
  PressPrint();
  ASSERT_EQ(log.All().size(), 4u);
  EXPECT_SAME_TEXT(DialogLog::RequestPrompt(EarlierPrintWaitingBox()), log.All()[2].text);
  EXPECT_TRUE(log.All()[3].print_dialog);
  EXPECT_TRUE(log.WaitFor([&] { return NewJobs(kQueue, before).size() == 2; }, 5000));

  ASSERT_TRUE(spare_->SwitchPrinterOn());
  const auto jobs = NewJobsSettled(kQueue, before, 40000);
  ASSERT_EQ(jobs.size(), 2u);
  for (const Job& job : jobs) EXPECT_EQ(job.state, IPP_JSTATE_COMPLETED);
  EXPECT_EQ(spare_->Received().size(), 2u);
  EXPECT_TRUE(FollowingEnds(log, 10000));
  EXPECT_EQ(log.All().size(), 4u);
}

// The box of a job waits while another box of the program is open: here the
// verdict of 計算する, left open past the ten seconds.
TEST_F(PrintNews, ABoxOfTheJobWaitsUntilAnotherBoxHasClosed) {
  ASSERT_TRUE(spare_->SwitchPrinterOff());
  const auto before = JobsOf(kQueue);
  qint64 verdict_closed_at = 0;
  DialogLog log([&](Opened& opened) {
    if (opened.print_dialog) return opened.dialog->accept();
    if (log.All().size() == 2) {  // the verdict, closed at 16 s
      QTimer::singleShot(16000 - static_cast<int>(opened.at_ms), [&, opened] {
        verdict_closed_at = log.Elapsed();
        Press(opened, QStringLiteral("OK"));
      });
      return;
    }
    Press(opened, QStringLiteral("はい"));
  });
  PressPrint();
  auto* calculate = form_->findChild<QPushButton*>(QStringLiteral("Command1"));
  QTimer::singleShot(2000, calculate, [calculate] { calculate->click(); });
  ASSERT_TRUE(log.WaitFor([&] { return log.All().size() >= 3; }, 30000)) << "no box of the job";
  ASSERT_GT(verdict_closed_at, 0);
  const Opened& box = log.All()[2];
  EXPECT_SAME_TEXT(DialogLog::RequestPrompt(PrintNoticeBox(PrintNotice::NotReached)), box.text);
  EXPECT_FALSE(box.others_open);
  EXPECT_GE(box.at_ms, verdict_closed_at);
  EXPECT_LE(box.at_ms - verdict_closed_at, 2000);
  const auto job = OneJobSettled(before, 15000);
  ASSERT_TRUE(job);
  EXPECT_EQ(job->state, IPP_JSTATE_CANCELED);
}

// Closing the window while the job waits ends the following, not the job.
TEST_F(PrintNews, ClosingTheWindowEndsTheFollowingButNotTheJob) {
  ASSERT_TRUE(spare_->SwitchPrinterOff());
  const auto before = JobsOf(kQueue);
  DialogLog log(AUser());
  PressPrint();
  ASSERT_TRUE(log.WaitFor([&] { return JobWatch::RunningThreads() == 1; }, 5000));
  form_->close();
  form_.reset();
  EXPECT_TRUE(log.WaitFor([&] { return JobWatch::RunningThreads() == 0; }, 2000))
      << "the thread went on following";
  const auto jobs = NewJobs(kQueue, before);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_LT(jobs[0].state, IPP_JSTATE_STOPPED);
  ASSERT_TRUE(spare_->SwitchPrinterOn());
  const auto job = OneJobSettled(before, 30000);
  ASSERT_TRUE(job);
  EXPECT_EQ(job->state, IPP_JSTATE_COMPLETED);
  EXPECT_EQ(log.All().size(), 1u);
}

// A job still printing when the bound has passed is left to the print
// system: nothing more is asked or said of it.
TEST_F(PrintNews, AJobIsFollowedNoLongerThanTheBound) {
  PrintTimes times;
  times.follow_bound = seconds(3);
  form_->Services().SetPrintTimes(times);
  ASSERT_TRUE(spare_->PrintSlowly(20));
  DialogLog log(AUser());
  PressPrint();
  ASSERT_TRUE(log.WaitFor([&] { return !spare_->Received().empty(); }, 10000));
  EXPECT_TRUE(FollowingEnds(log, 6000));
  EXPECT_TRUE(spare_->Received()[0].outcome.isEmpty()) << "no longer printing";
  EXPECT_EQ(log.All().size(), 1u);
}

}  // namespace
}  // namespace widmark::testing
