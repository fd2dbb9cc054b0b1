// A job that Qt's print engine made, and whose id it dropped, found and
// followed: among the jobs of this user on its queue, the newest of its name
// made since the hand-over and not followed already; an earlier job of the
// same name is never taken for it.

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "core/worksheet.h"
#include "print_system_jobs.h"
#include "support/private_print_system.h"
#include "ui/qt/printing/job_watch.h"
#include "ui/qt/printing/window_printer.h"
#include "ui/window/control_table.h"

namespace widmark::testing {
namespace {

using std::chrono::seconds;

const char* const kQueue = PrivatePrintSystem::kQueue;
const QString kName = QStringLiteral("Widmark法算定計算");

class FindingTheJob : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PrivatePrintSystem::Shared().Running())
      GTEST_SKIP() << "no private print system (see the print_system.start entry)";
    ASSERT_TRUE(spare_.Start());
    spare_->Use();
    window_.resize(200, 100);
  }

  // Prints the window into the queue as the dialog would, through Qt's
  // engine for CUPS; what was taken, if anything.
  std::optional<TakenJob> Print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(QString::fromLatin1(kQueue));
    printer.setDocName(kName);
    std::optional<TakenJob> taken;
    EXPECT_EQ(
        PrintWindowPages(printer, window_,
                         MakeWorksheet(InitialInputTexts(), {2026, 1, 2, 3, 4, 5}, ""), &taken),
        PrintResult::Printed);
    return taken;
  }
  // Waits up to `ms` for `watch` to have found its job.
  static int FoundWithin(const JobWatch& watch, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (watch.Job().id == 0 && !watch.Done() && clock.elapsed() < ms) QTest::qWait(20);
    return watch.Job().id;
  }

  SparePrintSystem spare_;
  QWidget window_;
};

TEST_F(FindingTheJob, FindsTheJobThatQtMadeAndNotAnEarlierOneOfTheSameName) {
  // Held at a printer that is off, the earlier job is still there.
  ASSERT_TRUE(spare_->SwitchPrinterOff());
  const auto before = JobsOf(kQueue);
  const std::optional<TakenJob> first = Print();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->queue, QString::fromLatin1(kQueue));
  EXPECT_EQ(first->name, kName);
  const JobWatch first_watch(*first, PrintTimes(), {});
  const int first_id = FoundWithin(first_watch, 5000);
  const auto made = NewJobs(kQueue, before);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(first_id, made[0].id);
  EXPECT_EQ(first_watch.Job().printer, kQueue);
  EXPECT_TRUE(first_watch.Waiting());

  // A second print at once: its job, though the first is as young and not
  // followed by this watch.
  const std::optional<TakenJob> second = Print();
  ASSERT_TRUE(second);
  const JobWatch second_watch(*second, PrintTimes(), {first_id});
  const int second_id = FoundWithin(second_watch, 5000);
  const auto both = NewJobs(kQueue, before);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(second_id, std::max(both[0].id, both[1].id));
  EXPECT_NE(second_id, first_id);
  ASSERT_TRUE(spare_->SwitchPrinterOn());
}

TEST_F(FindingTheJob, AJobOfTheSameNameMadeBeforeTheHandOverIsNotTaken) {
  const auto before = JobsOf(kQueue);
  ASSERT_TRUE(Print());
  ASSERT_EQ(NewJobsSettled(kQueue, before, 20000).size(), 1u);
  QTest::qWait(3500);
  // A hand-over that made no job: nothing to follow, nothing to tell.
  const JobWatch watch({QString::fromLatin1(kQueue), kName, std::chrono::steady_clock::now()},
                       PrintTimes(), {});
  QElapsedTimer clock;
  clock.start();
  while (!watch.Done() && clock.elapsed() < 5000) QTest::qWait(20);
  EXPECT_TRUE(watch.Done());
  EXPECT_EQ(watch.Job().id, 0);
  EXPECT_FALSE(watch.Waiting());
  EXPECT_EQ(watch.News(), std::nullopt);
}

TEST_F(FindingTheJob, APdfFileIsNoJob) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString file = QDir::temp().filePath(QStringLiteral("job_watch_test.pdf"));
  printer.setOutputFileName(file);
  std::optional<TakenJob> taken;
  EXPECT_EQ(PrintWindowPages(printer, window_,
                             MakeWorksheet(InitialInputTexts(), {2026, 1, 2, 3, 4, 5}, ""), &taken),
            PrintResult::Printed);
  EXPECT_FALSE(taken);
  QFile::remove(file);
}

// Followed until it is out: while it prints it waits, and once out the
// watch is done with nothing to tell, its thread ended.
TEST_F(FindingTheJob, IsFollowedUntilItIsOut) {
  ASSERT_TRUE(spare_->PrintSlowly(3));
  const std::optional<TakenJob> taken = Print();
  ASSERT_TRUE(taken);
  {
    const JobWatch watch(*taken, PrintTimes(), {});
    ASSERT_GT(FoundWithin(watch, 5000), 0);
    EXPECT_EQ(JobWatch::RunningThreads(), 1);
    QTest::qWait(1000);
    EXPECT_TRUE(watch.Waiting());
    QElapsedTimer clock;
    clock.start();
    while (!watch.Done() && clock.elapsed() < 20000) QTest::qWait(50);
    EXPECT_TRUE(watch.Done());
    EXPECT_FALSE(watch.Waiting());
    EXPECT_EQ(watch.News(), std::nullopt);
  }
  QElapsedTimer clock;
  clock.start();
  while (JobWatch::RunningThreads() > 0 && clock.elapsed() < 2000) QTest::qWait(20);
  EXPECT_EQ(JobWatch::RunningThreads(), 0);
}

}  // namespace
}  // namespace widmark::testing
