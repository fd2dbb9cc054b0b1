// What a followed job tells, sighting after sighting, as the print system
// reports the cases that the tests' own print system shows: the printer
// off, hung, jammed, out of paper, a stopped queue, a job canceled at the
// printer or by a person, a refused document, a print that comes out.

#include "ui/window/printing/job_follow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace widmark {

// Read by gtest where a check of a notice fails.
void PrintTo(PrintNotice notice, std::ostream* os);
void PrintTo(PrintNotice notice, std::ostream* os) {
  constexpr const char* kNames[] = {"NotReached", "Jammed", "NeedsAttention", "EndedAtPrinter",
                                    "Refused"};
  *os << kNames[static_cast<int>(notice)];
}

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// The sightings as the scheduler reports them.
JobSighting Printing(std::vector<std::string> printer_reasons = {
                         "cups-waiting-for-job-completed"}) {
  return {JobState::Processing, {"job-printing"}, "Printing.", false, std::move(printer_reasons)};
}
// The document has not reached the printer: the scheduler still connects.
JobSighting Connecting() {
  return {JobState::Processing,
          {"job-printing"},
          "The printer may not exist or is unavailable at this time.",
          false,
          {"none"}};
}
JobSighting Ended(JobState state, std::vector<std::string> reasons = {"processing-to-stop-point"},
                  std::string message = "") {
  return {state, std::move(reasons), std::move(message), false, {"none"}};
}

void SeeAt(JobFollow& follow, milliseconds at, const JobSighting& sighting) {
  follow.See(at, &sighting);
}

// Feeds `sighting` once a second from `from` to `to` seconds after the
// hand-over.
void SeeEverySecond(JobFollow& follow, const JobSighting& sighting, int from, int to) {
  for (int at = from; at <= to; ++at) SeeAt(follow, seconds(at), sighting);
}

// A fault that keeps the job from going on is told once it has lasted ten
// seconds, once, and as the fault it is.
struct Fault {
  const char* name;
  JobSighting sighting;
  PrintNotice notice;
};

void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.name; }

class AFault : public ::testing::TestWithParam<Fault> {};

TEST_P(AFault, IsToldOnceItHasLastedTenSeconds) {
  JobFollow follow;
  SeeAt(follow, seconds(0), GetParam().sighting);
  SeeEverySecond(follow, GetParam().sighting, 1, 9);
  EXPECT_EQ(follow.Notice(), std::nullopt) << "told before ten seconds";
  EXPECT_TRUE(follow.Waiting());
  SeeAt(follow, seconds(10), GetParam().sighting);
  ASSERT_EQ(follow.Notice(), GetParam().notice);
  follow.Told(GetParam().notice);
  SeeEverySecond(follow, GetParam().sighting, 11, 60);
  EXPECT_EQ(follow.Notice(), std::nullopt) << "told twice";
  EXPECT_TRUE(follow.Waiting());
  EXPECT_FALSE(follow.Over());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AFault,
    ::testing::Values(
        Fault{"PrinterOff", Connecting(), PrintNotice::NotReached},
        // Connected, but the printer answers nothing: the document never goes.
        Fault{"PrinterHung",
              {JobState::Processing, {"job-printing"}, "Connected to printer.", false, {"none"}},
              PrintNotice::NotReached},
        Fault{"QueueStopped",
              {JobState::Pending, {"job-incoming"}, "", true, {"paused"}},
              PrintNotice::NotReached},
        Fault{"JobStopped",
              {JobState::Stopped, {"job-stopped"}, "Job stopped.", false, {"none"}},
              PrintNotice::NotReached},
        Fault{"Held",
              {JobState::Held, {"job-hold-until-specified"}, "", false, {"none"}},
              PrintNotice::NotReached},
        Fault{"Jammed", Printing({"cups-waiting-for-job-completed", "media-jam-warning"}),
              PrintNotice::Jammed},
        Fault{"JammedAsAnError", Printing({"media-jam-error"}), PrintNotice::Jammed},
        Fault{"OutOfPaper", Printing({"cups-waiting-for-job-completed", "media-empty-error"}),
              PrintNotice::NeedsAttention},
        Fault{"CoverOpen", Printing({"cups-waiting-for-job-completed", "cover-open"}),
              PrintNotice::NeedsAttention}),
    [](const auto& test) { return std::string(test.param.name); });

// What is no fault, however long it lasts.
struct NoFault {
  const char* name;
  JobSighting sighting;
};

void PrintTo(const NoFault& case_, std::ostream* os) { *os << case_.name; }

class NoFaultAtAll : public ::testing::TestWithParam<NoFault> {};

TEST_P(NoFaultAtAll, IsNeverTold) {
  JobFollow follow;
  SeeEverySecond(follow, GetParam().sighting, 0, 120);
  EXPECT_EQ(follow.Notice(), std::nullopt);
  EXPECT_TRUE(follow.Waiting());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoFaultAtAll,
    ::testing::Values(
        NoFault{"PrintingSlowly", Printing()},
        NoFault{"WaitingBehindAnotherJob",
                {JobState::Pending, {"none"}, "", false, {"cups-waiting-for-job-completed"}}},
        // A jam the printer had before, reported as past.
        NoFault{"AJamThatWas", Printing({"cups-waiting-for-job-completed", "media-jam-report"})},
        // Little toner left: it prints on.
        NoFault{"TonerLow", Printing({"cups-waiting-for-job-completed", "toner-low-warning"})}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(JobFollow, AFaultShorterThanTenSecondsIsNoNews) {
  JobFollow follow;
  // Connecting for a moment, then printing, then a jam of a few seconds,
  // then printing again, and out.
  SeeEverySecond(follow, Connecting(), 0, 8);
  SeeEverySecond(follow, Printing(), 9, 12);
  SeeEverySecond(follow, Printing({"media-jam-warning"}), 13, 21);
  SeeEverySecond(follow, Printing(), 22, 40);
  EXPECT_EQ(follow.Notice(), std::nullopt);
  SeeAt(follow, seconds(41), Ended(JobState::Completed));
  EXPECT_EQ(follow.Notice(), std::nullopt);
  EXPECT_FALSE(follow.Waiting());
  EXPECT_TRUE(follow.Over());
}

TEST(JobFollow, AFaultThatClearsBeforeItIsToldIsNotToldLate) {
  JobFollow follow;
  SeeEverySecond(follow, Connecting(), 0, 12);
  ASSERT_EQ(follow.Notice(), PrintNotice::NotReached);
  // The box could not be shown yet (another was open); meanwhile it printed.
  SeeEverySecond(follow, Printing(), 13, 14);
  EXPECT_EQ(follow.Notice(), std::nullopt);
}

TEST(JobFollow, EachFaultIsToldOnceAndAnotherAfterIt) {
  JobFollow follow;
  SeeEverySecond(follow, Connecting(), 0, 10);
  ASSERT_EQ(follow.Notice(), PrintNotice::NotReached);
  follow.Told(PrintNotice::NotReached);
  // Back on, it jams; then off again, which was told already.
  SeeEverySecond(follow, Printing({"media-jam-error"}), 11, 21);
  ASSERT_EQ(follow.Notice(), PrintNotice::Jammed);
  follow.Told(PrintNotice::Jammed);
  SeeEverySecond(follow, Connecting(), 22, 40);
  EXPECT_EQ(follow.Notice(), std::nullopt);
}

TEST(JobFollow, NoAnswerFromTheSchedulerIsNoFault) {
  JobFollow follow;
  SeeEverySecond(follow, Connecting(), 0, 5);
  for (int at = 6; at <= 30; ++at) follow.See(seconds(at), nullptr);
  EXPECT_EQ(follow.Notice(), std::nullopt);
  EXPECT_TRUE(follow.Waiting());
  // And a fault counts anew from when it is seen again.
  SeeEverySecond(follow, Connecting(), 31, 40);
  EXPECT_EQ(follow.Notice(), std::nullopt);
  SeeAt(follow, seconds(41), Connecting());
  EXPECT_EQ(follow.Notice(), PrintNotice::NotReached);
}

// How a job ends, and what of that is told.
struct End {
  const char* name;
  JobSighting sighting;
  std::optional<PrintNotice> notice;
};

void PrintTo(const End& end, std::ostream* os) { *os << end.name; }

class AnEnd : public ::testing::TestWithParam<End> {};

TEST_P(AnEnd, IsToldOnlyWhereThePrintDidNotComeOut) {
  JobFollow follow;
  SeeEverySecond(follow, Printing(), 0, 3);
  SeeAt(follow, seconds(4), GetParam().sighting);
  EXPECT_FALSE(follow.Waiting());
  EXPECT_TRUE(follow.Over());
  EXPECT_EQ(follow.Notice(), GetParam().notice);
  if (GetParam().notice) {
    follow.Told(*GetParam().notice);
    EXPECT_EQ(follow.Notice(), std::nullopt);
  }
  // Nothing more is taken in once it has ended.
  SeeAt(follow, seconds(5), Connecting());
  SeeEverySecond(follow, Connecting(), 6, 30);
  EXPECT_EQ(follow.Notice(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnEnd,
    ::testing::Values(End{"Printed", Ended(JobState::Completed), std::nullopt},
                      // CUPS marks a job completed whose document the printer refused.
                      End{"Refused",
                          Ended(JobState::Completed, {"processing-to-stop-point"},
                                "Unable to add document to print job."),
                          PrintNotice::Refused},
                      End{"RefusedInJapanese",
                          Ended(JobState::Completed, {"processing-to-stop-point"},
                                "ドキュメントを印刷ジョブに追加できません。"),
                          PrintNotice::Refused},
                      End{"CanceledAtThePrinter",
                          Ended(JobState::Canceled, {"processing-to-stop-point"},
                                "Print job canceled at printer."),
                          PrintNotice::EndedAtPrinter},
                      End{"CanceledAtTheDevice", Ended(JobState::Canceled, {"canceled-at-device"}),
                          PrintNotice::EndedAtPrinter},
                      End{"AbortedBySystem", Ended(JobState::Aborted, {"aborted-by-system"}),
                          PrintNotice::EndedAtPrinter},
                      End{"CanceledByItsUser", Ended(JobState::Canceled, {"job-canceled-by-user"}),
                          std::nullopt},
                      End{"CanceledByAnOperator",
                          Ended(JobState::Canceled, {"job-canceled-by-operator"}), std::nullopt},
                      End{"GoneFromThePrintSystem", Ended(JobState::Gone, {}), std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(JobFollow, AJobThatTheProgramCancelledEndsWithoutNews) {
  JobFollow follow;
  SeeEverySecond(follow, Connecting(), 0, 10);
  ASSERT_EQ(follow.Notice(), PrintNotice::NotReached);
  follow.Told(PrintNotice::NotReached);
  follow.CancelledHere();
  SeeEverySecond(follow, Connecting(), 11, 12);
  SeeAt(follow, seconds(13), Ended(JobState::Canceled));
  EXPECT_EQ(follow.Notice(), std::nullopt);
  EXPECT_TRUE(follow.Over());
}

TEST(JobFollow, IsLeftAfterItsBoundAndSaysNothingMore) {
  PrintTimes times;
  EXPECT_EQ(times.follow_bound, std::chrono::minutes(30));
  times.follow_bound = seconds(60);
  JobFollow follow(times);
  SeeEverySecond(follow, Printing(), 0, 59);
  EXPECT_TRUE(follow.Waiting());
  SeeAt(follow, seconds(60), Printing());
  EXPECT_FALSE(follow.Waiting());
  EXPECT_TRUE(follow.Over());
  // Even a fault or an end seen afterwards.
  SeeEverySecond(follow, Connecting(), 61, 90);
  SeeAt(follow, seconds(91), Ended(JobState::Canceled));
  EXPECT_EQ(follow.Notice(), std::nullopt);
}

TEST(JobFollow, TakesItsTimesFromPrintTimes) {
  PrintTimes times;
  EXPECT_EQ(times.stuck_after, seconds(10));
  times.stuck_after = milliseconds(500);
  JobFollow follow(times);
  SeeAt(follow, milliseconds(0), Connecting());
  SeeAt(follow, milliseconds(400), Connecting());
  EXPECT_EQ(follow.Notice(), std::nullopt);
  SeeAt(follow, milliseconds(500), Connecting());
  EXPECT_EQ(follow.Notice(), PrintNotice::NotReached);
}

TEST(HasReason, TakesTheKeywordAloneOrAsAnErrorOrAWarningButNotAReport) {
  const std::vector<std::string> reasons = {"media-jam-report", "cover-open", "toner-low-warning",
                                            "door-open-error"};
  EXPECT_FALSE(HasReason(reasons, "media-jam"));
  EXPECT_TRUE(HasReason(reasons, "cover-open"));
  EXPECT_TRUE(HasReason(reasons, "toner-low"));
  EXPECT_TRUE(HasReason(reasons, "door-open"));
  EXPECT_FALSE(HasReason(reasons, "door"));
  EXPECT_FALSE(HasReason(reasons, "toner-low-warning-x"));
  EXPECT_FALSE(HasReason({}, "media-jam"));
}

TEST(IsRefusalMessage, KnowsTheSchedulersWordsExactly) {
  EXPECT_TRUE(IsRefusalMessage("Unable to add document to print job."));
  EXPECT_TRUE(IsRefusalMessage("ドキュメントを印刷ジョブに追加できません。"));
  EXPECT_FALSE(IsRefusalMessage("Unable to add document to print job"));
  EXPECT_FALSE(IsRefusalMessage(""));
  EXPECT_FALSE(IsRefusalMessage("Print job canceled at printer."));
}

TEST(WhilePrintersAreAsked, ShowsTheBoxWithinASecondAndGivesUpAtTheBound) {
  const PrintTimes times;
  EXPECT_LE(times.waiting_box_after, milliseconds(700)) << "the box and its painting within 1 s";
  EXPECT_LE(times.printer_list_bound, seconds(30));
  EXPECT_EQ(WhilePrintersAreAsked(milliseconds(0), times), PrinterListWait::Quietly);
  EXPECT_EQ(WhilePrintersAreAsked(times.waiting_box_after - milliseconds(1), times),
            PrinterListWait::Quietly);
  EXPECT_EQ(WhilePrintersAreAsked(times.waiting_box_after, times), PrinterListWait::WithBox);
  EXPECT_EQ(WhilePrintersAreAsked(times.printer_list_bound - milliseconds(1), times),
            PrinterListWait::WithBox);
  EXPECT_EQ(WhilePrintersAreAsked(times.printer_list_bound, times), PrinterListWait::GiveUp);
}

}  // namespace
}  // namespace widmark
