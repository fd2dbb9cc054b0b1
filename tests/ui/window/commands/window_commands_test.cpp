/*
 * Runs the window's clear, print, print-news and close commands, and calculation after a clear,
 * against a window that logs the calls it receives, then compares that log with what is expected.
 * A test first sets the window's texts, print result or queued replies, because a command uses
 * them while it runs. The order of the log matters as much as its content, so many checks go by
 * index. State that lasts only during a call, such as a hidden button, is caught through the
 * on_print and on_show hooks, since afterwards only the final state can be read.
 */
#include "ui/window/commands/window_commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/calculation_inputs.h"
#include "core/version.h"
#include "core/worksheet.h"
#include "support/text_compare.h"
#include "texts/dialog_texts.h"
#include "ui/window/commands/calculate_command.h"
#include "ui/window/support/recording_window_services.h"

namespace widmark {
namespace {

using testing::RecordingWindowServices;
using Kind = RecordingWindowServices::Kind;

// One expected log entry. The text is the new caption for SetCaption and the new box content for
// SetText, so one table can hold both kinds in a single order.
struct Write {
  Kind kind;
  const char* control;
  const char* text;
};

// Text6 and Text7 get 0.78 and 0.15, not the 0.96 and 0.19 of a fresh window;
// Text9 is written after the three strengths.
const std::vector<Write> kClearWrites = {
    {Kind::SetText, "Text1", "0"},      {Kind::SetText, "Text2", "0"},
    {Kind::SetText, "Text3", "0"},      {Kind::SetText, "Text4", "0"},
    {Kind::SetText, "Text5", "0.7947"}, {Kind::SetText, "Text6", "0.78"},
    {Kind::SetText, "Text7", "0.15"},   {Kind::SetText, "Text8", "0"},
    {Kind::SetText, "Text10", "15"},    {Kind::SetText, "Text11", "5"},
    {Kind::SetText, "Text12", "0"},     {Kind::SetText, "Text9", "0"},
    {Kind::SetCaption, "Label24", "0"},
};

TEST(ClearCommand, WritesTheThirteenControlsInOrderAndNothingElse) {
  RecordingWindowServices window;
  // Starts from an old result, so that a caption of "0" at the end comes from the clear and not
  // from the starting state.
  window.captions["Label24"] = "0.1710825893";
  ClearCommand(window);

  // Has to stop the test on a mismatch: the loop below indexes the log by the length of the table,
  // and a shorter log would be read past its end. A longer log means an extra write.
  ASSERT_EQ(window.events.size(), kClearWrites.size());
  for (std::size_t i = 0; i < kClearWrites.size(); ++i) {
    // Counted from 1, so a failure at i = 5 reads "write 6", the one for Text6.
    SCOPED_TRACE("write " + std::to_string(i + 1));
    EXPECT_EQ(window.events[i].kind, kClearWrites[i].kind);
    EXPECT_EQ(window.events[i].control, kClearWrites[i].control);
    EXPECT_SAME_TEXT(kClearWrites[i].text, window.events[i].text);
  }
  EXPECT_TRUE(window.Messages().empty());
  EXPECT_EQ(window.captions["Label24"], "0");
}

TEST(ClearCommand, KeepsTheDivisorTheUserTyped) {
  RecordingWindowServices window;
  window.texts["Text13"] = "2150";
  ClearCommand(window);

  EXPECT_EQ(window.texts["Text13"], "2150");
  // Comparing the text alone would miss a clear that writes the same "2150" back, so the log is
  // searched for any event on Text13 as well.
  for (const auto& event : window.events) EXPECT_NE(event.control, "Text13");
  EXPECT_EQ(window.texts["Text6"], "0.78");
  EXPECT_EQ(window.texts["Text7"], "0.15");
}

TEST(ClearCommand, ThenCalculateAsksForTheAmountDrunk) {
  RecordingWindowServices window;
  ClearCommand(window);
  // Empties only the log. The zeros written by the clear stay in window.texts, and they are what
  // the calculation then meets.
  window.events.clear();
  CalculateCommand(window);

  const auto shown = window.Messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_SAME_TEXT("注意", shown[0].Title);
  EXPECT_SAME_TEXT(" 飲酒量を入力してください", shown[0].Prompt);
  EXPECT_EQ(shown[0].Buttons, ButtonSet::OkOnly);
  // Still the "0" of the clear: the calculation ended with its message and put no other result
  // there.
  EXPECT_EQ(window.captions["Label24"], "0");
}

// Supplies both the suffix of the generated test names and the text of failure messages, so each
// name must be unique and made of characters gtest accepts in a test name. Failed leaves the
// switch for the last return, which gives every path a value.
std::string ResultName(PrintResult result) {
  switch (result) {
    case PrintResult::Printed:
      return "Printed";
    case PrintResult::Cancelled:
      return "Cancelled";
    case PrintResult::Failed:
      break;
  }
  return "Failed";
}

}  // namespace

// Names the cases in test listings instead of their bytes.
void PrintTo(PrintResult result, std::ostream* out) { *out << ResultName(result); }

namespace {

// The events of a print, after the question whether an earlier print
// waits and the reads of the input boxes.
constexpr std::size_t kHidden = 1 + kInputCount;  // the print button hides
// Index 0 is the question and 1 to 13 are the reads, which puts the hiding at 14, the print at 15,
// the showing at 16 and the focus at 17. A new step in PrintCommand shifts the constants after it.
constexpr std::size_t kPrinted = kHidden + 1;
constexpr std::size_t kShown = kPrinted + 1;  // the button is back
// The last event of a print that shows no box, so such a log holds kFocused + 1 = 18 events.
constexpr std::size_t kFocused = kShown + 1;

// Takes the result that the window's print reports, because hiding, showing and focusing must come
// in the same order whatever that result is.
class PrintCommandWith : public ::testing::TestWithParam<PrintResult> {};

TEST_P(PrintCommandWith, HidesItsButtonForExactlyThePrint) {
  RecordingWindowServices window;
  window.print_result = GetParam();
  // Starts with the value that fails the check, so a print that never calls the hook cannot pass.
  bool visible_while_printing = true;
  window.on_print = [&] { visible_while_printing = window.visible["Command3"]; };
  PrintCommand(window);

  EXPECT_FALSE(visible_while_printing);
  EXPECT_TRUE(window.visible["Command3"]);
  // Whether an earlier print waits is asked first, then the thirteen boxes
  // are read, then the button hides for the print.
  ASSERT_GE(window.events.size(), kShown + 1);
  EXPECT_EQ(window.events[0].kind, Kind::EarlierPrintWaiting);
  for (std::size_t i = 1; i <= kInputCount; ++i) EXPECT_EQ(window.events[i].kind, Kind::GetText);
  EXPECT_EQ(window.events[kHidden].kind, Kind::SetVisible);
  EXPECT_EQ(window.events[kHidden].control, "Command3");
  EXPECT_FALSE(window.events[kHidden].visible);
  EXPECT_EQ(window.events[kPrinted].kind, Kind::PrintWindow);
  EXPECT_EQ(window.events[kShown].kind, Kind::SetVisible);
  EXPECT_EQ(window.events[kShown].control, "Command3");
  EXPECT_TRUE(window.events[kShown].visible);
  // Done, cancelled or failed, the focus is back on the button, before a box
  // can open over it.
  ASSERT_GE(window.events.size(), kFocused + 1);
  EXPECT_EQ(window.events[kFocused].kind, Kind::SetFocus);
  EXPECT_EQ(window.events[kFocused].control, "Command3");
  // The checks by index say nothing about events after kFocused, and a failed print adds a box
  // there. The counts rule out a second hide, focus or print anywhere in the log.
  EXPECT_EQ(window.EventsOf(Kind::SetVisible).size(), 2u);
  EXPECT_EQ(window.EventsOf(Kind::SetFocus).size(), 1u);
  EXPECT_EQ(window.EventsOf(Kind::PrintWindow).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EveryResult, PrintCommandWith,
                         ::testing::Values(PrintResult::Printed, PrintResult::Cancelled,
                                           PrintResult::Failed),
                         [](const auto& test) { return ResultName(test.param); });

// Pairs a print result with whether a message box must follow it; that is so for Failed alone, as
// a user who cancelled already knows.
struct PrintOutcome {
  PrintResult result;
  bool tells_the_user;
};

void PrintTo(const PrintOutcome& outcome, std::ostream* out) { *out << ResultName(outcome.result); }

class PrintCommandTells : public ::testing::TestWithParam<PrintOutcome> {};

TEST_P(PrintCommandTells, OnlyOfAFailureAndOnlyOnceTheButtonIsBack) {
  RecordingWindowServices window;
  window.print_result = GetParam().result;
  // Starts false, so the check at the end passes only if the box opened and the button was visible
  // at that moment.
  bool visible_while_box_open = false;
  window.on_show = [&](const MessageRequest&) {
    visible_while_box_open = window.visible["Command3"];
  };
  PrintCommand(window);

  const auto shown = window.Messages();
  if (!GetParam().tells_the_user) {
    EXPECT_TRUE(shown.empty());
    // The exact length shows that nothing follows the focus. The return then skips the checks
    // below, which need a shown[0].
    EXPECT_EQ(window.events.size(), kFocused + 1);
    return;
  }
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_SAME_TEXT("印刷", shown[0].Title);
  EXPECT_SAME_TEXT(" 印刷できませんでした。プリンターを確かめてください。", shown[0].Prompt);
  EXPECT_EQ(shown[0].Buttons, ButtonSet::OkOnly);
  EXPECT_TRUE(visible_while_box_open);
  // The box comes last, after the focus has gone back to the button.
  EXPECT_EQ(window.events.back().kind, Kind::ShowMessage);
}

INSTANTIATE_TEST_SUITE_P(EveryResult, PrintCommandTells,
                         ::testing::Values(PrintOutcome{PrintResult::Printed, false},
                                           PrintOutcome{PrintResult::Cancelled, false},
                                           PrintOutcome{PrintResult::Failed, true}),
                         [](const auto& test) { return ResultName(test.param.result); });

// An exception out of the print must still reach the caller, yet the button has to be visible and
// focused by then. Otherwise the user would be left without a way to print again.
TEST(PrintCommand, ShowsItsButtonAgainWhenThePrintThrows) {
  RecordingWindowServices window;
  window.on_print = [] { throw std::runtime_error("printer gone"); };
  EXPECT_THROW(PrintCommand(window), std::runtime_error);
  EXPECT_TRUE(window.visible["Command3"]);
  // Calling back() on an empty vector is undefined, so the test stops here if nothing was logged.
  ASSERT_FALSE(window.events.empty());
  EXPECT_EQ(window.events.back().kind, Kind::SetFocus);
  EXPECT_TRUE(window.Messages().empty());
}

TEST(PrintCommand, ChangesNoTextOrCaption) {
  RecordingWindowServices window;
  // Copies, not references, so they keep the state from before the command. Comparing whole maps
  // also reveals a control that was added.
  const auto texts_before = window.texts;
  const auto captions_before = window.captions;
  PrintCommand(window);
  EXPECT_EQ(window.texts, texts_before);
  EXPECT_EQ(window.captions, captions_before);
  EXPECT_TRUE(window.EventsOf(Kind::SetText).empty());
}

// Every box holds a text of its own, so that a box read twice or in the
// place of another shows in the worksheet.
TEST(PrintCommand, PrintsTheWorksheetOfTheThirteenBoxesWithTheClockAndVersion) {
  RecordingWindowServices window;
  // In box order, so typed[0] belongs to Text1 and typed[12] to Text13. Some entries carry a unit,
  // a blank or a comma, to show that the worksheet gets the text as typed.
  const InputTexts typed = {"210", "310kg", " 7 1", "2",   "0.79", "0.7",  "0.17",
                            "15",  "20",    "14.5", "5.5", "12",   "2,100"};
  for (std::size_t i = 0; i < kInputCount; ++i)
    window.texts["Text" + std::to_string(i + 1)] = typed[i];
  // A fixed clock makes the printed time predictable. The month, day, hour, minute and second are
  // single digits, which shows that the time is padded to 05:06:07 while the date stays 3月4日.
  window.now = {2027, 3, 4, 5, 6, 7};
  PrintCommand(window);

  std::vector<std::string> read;
  for (const auto& event : window.EventsOf(Kind::GetText)) read.push_back(event.control);
  EXPECT_EQ(read,
            (std::vector<std::string>{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7",
                                      "Text8", "Text9", "Text10", "Text11", "Text12", "Text13"}));
  ASSERT_EQ(window.printed.size(), 1u);
  const Worksheet& printed = window.printed[0];
  EXPECT_EQ(printed, MakeWorksheet(typed, {2027, 3, 4, 5, 6, 7}, kVersion));
  // Held apart from MakeWorksheet: the typed weight, the version and the clock.
  const WorksheetRow* weight = printed.Find(WorksheetItem::BodyWeight);
  ASSERT_NE(weight, nullptr);
  // The working keeps the text as typed, blanks included, while the value is the number read from
  // it: " 7 1" becomes 71.
  EXPECT_SAME_TEXT(" 7 1", weight->working);
  EXPECT_SAME_TEXT("71", weight->value);
  const WorksheetRow* other = printed.Find(WorksheetItem::OtherVolume);
  ASSERT_NE(other, nullptr);
  // This is typed[8], from Text9. Its neighbour Text8 holds "15", so a swap of the two would show
  // here.
  EXPECT_SAME_TEXT("20", other->working);
  const WorksheetRow* version = printed.Find(WorksheetItem::Version);
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->value, kVersion);
  const WorksheetRow* printed_at = printed.Find(WorksheetItem::PrintedAt);
  ASSERT_NE(printed_at, nullptr);
  EXPECT_SAME_TEXT("2027年3月4日 05:06:07", printed_at->value);
}

// While a job of an earlier print has not yet come out, the print asks
// first; only Yes prints another copy.
struct EarlierPrint {
  const char* name;
  MessageReply reply;
  // Whether a copy is printed after this reply.
  bool prints;
};

void PrintTo(const EarlierPrint& case_, std::ostream* out) { *out << case_.name; }

class PrintWhileAnEarlierWaits : public ::testing::TestWithParam<EarlierPrint> {};

TEST_P(PrintWhileAnEarlierWaits, AsksFirstAndPrintsOnlyOnYes) {
  RecordingWindowServices window;
  window.earlier_print_waiting = true;
  // Queued before the command runs, because the question is asked and answered inside
  // PrintCommand.
  window.replies.push_back(GetParam().reply);
  bool hidden_while_asked = false;
  window.on_show = [&](const MessageRequest&) { hidden_while_asked = !window.visible["Command3"]; };
  PrintCommand(window);

  const auto shown = window.Messages();
  ASSERT_EQ(shown.size(), 1u);
  // Ties the box to the shared dialog texts; the literals after it pin the wording itself, which
  // this comparison would let change unnoticed.
  EXPECT_EQ(shown[0], RequestOf(EarlierPrintWaitingBox()));
  EXPECT_SAME_TEXT("印刷", shown[0].Title);
  EXPECT_SAME_TEXT(
      " 前に印刷したものが、まだプリンターから出ていません。\r\n もう一部印刷しますか。",
      shown[0].Prompt);
  EXPECT_EQ(shown[0].Buttons, ButtonSet::YesNo);
  EXPECT_FALSE(hidden_while_asked) << "asked with the print button hidden";
  ASSERT_GE(window.events.size(), 2u);
  EXPECT_EQ(window.events[0].kind, Kind::EarlierPrintWaiting);
  EXPECT_EQ(window.events[1].kind, Kind::ShowMessage);
  EXPECT_EQ(window.EventsOf(Kind::PrintWindow).size(), GetParam().prints ? 1u : 0u);
  if (!GetParam().prints) {
    // After No the log ends with the question and its box, so the command returned before reading
    // any input.
    EXPECT_EQ(window.events.size(), 2u) << "nothing read, hidden or printed";
    EXPECT_TRUE(window.visible["Command3"]);
  }
}

INSTANTIATE_TEST_SUITE_P(Replies, PrintWhileAnEarlierWaits,
                         ::testing::Values(EarlierPrint{"Yes", MessageReply::Yes, true},
                                           EarlierPrint{"No", MessageReply::No, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// What became of a print's job: its box, and, where the box asks whether to
// cancel the job, a cancel of that job on Yes only.
struct News {
  PrintNotice notice;
  std::optional<MessageReply> reply;  // none for a box of OK only
  bool cancels;
};

// Joins the notice and the reply, as in "JammedYes", or gives the notice alone, as in "Refused".
// The reply is needed because gtest demands unique names and a notice that asks appears twice. The
// notice's numeric value indexes kNames, so the array must follow the order of the enumerators.
std::string NewsName(const ::testing::TestParamInfo<News>& test) {
  constexpr const char* kNames[] = {"NotReached", "Jammed", "NeedsAttention", "EndedAtPrinter",
                                    "Refused"};
  const std::optional<MessageReply> reply = test.param.reply;
  return std::string(kNames[static_cast<int>(test.param.notice)]) + (!reply ? ""
                                                                     : *reply == MessageReply::Yes
                                                                         ? "Yes"
                                                                         : "No");
}

void PrintTo(const News& news, std::ostream* out) { *out << static_cast<int>(news.notice); }

class PrintNewsTold : public ::testing::TestWithParam<News> {};

TEST_P(PrintNewsTold, InItsBoxAndCancelsTheJobOnlyOnYes) {
  RecordingWindowServices window;
  // A reply is queued only for a box that asks; one of OK only has none to give.
  if (GetParam().reply) window.replies.push_back(*GetParam().reply);
  // The printer name and job number must come back unchanged in the CancelPrint event, which shows
  // that the command cancels the job the news is about.
  PrintNewsCommand(window, {GetParam().notice, {"widmark-printer", 42}});

  const auto shown = window.Messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], RequestOf(PrintNoticeBox(GetParam().notice)));
  EXPECT_EQ(shown[0].Buttons, GetParam().reply ? ButtonSet::YesNo : ButtonSet::OkOnly);
  const auto cancels = window.EventsOf(Kind::CancelPrint);
  ASSERT_EQ(cancels.size(), GetParam().cancels ? 1u : 0u);
  if (GetParam().cancels) {
    EXPECT_EQ(cancels[0].control, "widmark-printer");
    EXPECT_EQ(cancels[0].job, 42);
    EXPECT_EQ(window.events.back().kind, Kind::CancelPrint) << "cancelled before the box";
  }
  EXPECT_TRUE(window.EventsOf(Kind::PrintWindow).empty());
  EXPECT_TRUE(window.EventsOf(Kind::SetVisible).empty());
}

// The three notices that ask run once with Yes and once with No, and the two that only inform run
// once, which makes eight tests.
INSTANTIATE_TEST_SUITE_P(
    Notices, PrintNewsTold,
    ::testing::Values(News{PrintNotice::NotReached, MessageReply::Yes, true},
                      News{PrintNotice::NotReached, MessageReply::No, false},
                      News{PrintNotice::Jammed, MessageReply::Yes, true},
                      News{PrintNotice::Jammed, MessageReply::No, false},
                      News{PrintNotice::NeedsAttention, MessageReply::Yes, true},
                      News{PrintNotice::NeedsAttention, MessageReply::No, false},
                      News{PrintNotice::EndedAtPrinter, std::nullopt, false},
                      News{PrintNotice::Refused, std::nullopt, false}),
    NewsName);

TEST(CloseCommand, ClosesTheWindowAndAsksNothing) {
  RecordingWindowServices window;
  CloseCommand(window);
  // A log of exactly one event leaves no room for a question before the window closes.
  ASSERT_EQ(window.events.size(), 1u);
  EXPECT_EQ(window.events[0].kind, Kind::CloseWindow);
}

}  // namespace
}  // namespace widmark
