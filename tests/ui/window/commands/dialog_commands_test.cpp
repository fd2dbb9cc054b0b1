/*
 * Presses the information and inquiry buttons' commands on a recording window and checks which
 * boxes show, in what order, and that nothing else happens. The expected requests are built from
 * the dialog texts with RequestOf, while the titles are also spelled out by hand, so a mix-up in
 * the texts shows too. The last suite repeats each button over a table of prepared window states
 * and puts a calculation before and after it. There the reply script must be set after the
 * preparation, whose own boxes would otherwise use it up.
 */
#include "ui/window/commands/dialog_commands.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "support/text_compare.h"
#include "texts/dialog_texts.h"
#include "ui/window/commands/calculate_command.h"
#include "ui/window/commands/window_commands.h"
#include "ui/window/support/recording_window_services.h"

namespace widmark {

// Names the box in a failure instead of dumping its bytes.
void PrintTo(const MessageRequest& box, std::ostream* out) {
  *out << "{\"" << box.Title << "\", " << (box.Buttons == ButtonSet::YesNo ? "YesNo" : "OkOnly")
       << ", \"" << box.Prompt << "\"}";
}

namespace {

using testing::RecordingWindowServices;
using Kind = RecordingWindowServices::Kind;
using Command = void (*)(WindowServices&);

// The recording window, and a failure when a box is opened while another is
// still open: each box must be closed before the next one shows.
class ModalWindow : public RecordingWindowServices {
 public:
  // The count stays at 1 for the whole base call, which also runs the on_show hook, so a box
  // opened from inside it finds 1 and fails. The check is an expectation because GoogleTest's
  // fatal assertions cannot be used in a function that returns a value.
  MessageReply ShowMessage(const MessageRequest& request) override {
    EXPECT_EQ(0, open_) << "\"" << request.Title << "\" opened over another box";
    ++open_;
    const MessageReply reply = RecordingWindowServices::ShowMessage(request);
    --open_;
    return reply;
  }

 private:
  int open_ = 0;
};

// Everything a command could change in the window.
struct WindowState {
  // The map types, comparator included, must match those of the recording window, or StateOf could
  // not copy them.
  std::map<std::string, std::string, std::less<>> texts, captions;
  std::map<std::string, bool, std::less<>> visible;
  friend bool operator==(const WindowState&, const WindowState&) = default;
};

// Takes copies, so a snapshot stays as it was while the window changes. Events and replies are
// left out, since showing a box alters them. Reading a missing key with operator[] between two
// snapshots would add an empty entry and make them differ.
WindowState StateOf(const RecordingWindowServices& window) {
  return {window.texts, window.captions, window.visible};
}

std::vector<std::string> Titles(const std::vector<MessageRequest>& shown) {
  std::vector<std::string> titles;
  for (const MessageRequest& box : shown) titles.push_back(box.Title);
  return titles;
}

// The dialog leads to the full expected boxes, and the handwritten titles check independently that
// it is the right dialog with its boxes in the right order.
struct InformationCase {
  const char* name;
  Command command;
  Dialog dialog;
  std::vector<std::string> titles;
};

void PrintTo(const InformationCase& c, std::ostream* out) { *out << c.name; }

class InformationCommands : public ::testing::TestWithParam<InformationCase> {};

TEST_P(InformationCommands, ShowsTheBoxesOfItsButtonInOrderAndDoesNothingElse) {
  ModalWindow window;
  GetParam().command(window);

  const std::vector<MessageRequest> shown = window.Messages();
  EXPECT_EQ(GetParam().titles, Titles(shown));
  const auto boxes = BoxesOf(GetParam().dialog);
  ASSERT_EQ(boxes.size(), shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(RequestOf(boxes[i]), shown[i]) << "box " << i + 1;
    EXPECT_EQ(ButtonSet::OkOnly, shown[i].Buttons);
  }
  // Reading a text is an event as well, so equal counts mean the command did not even look at the
  // inputs.
  EXPECT_EQ(shown.size(), window.events.size()) << "an event other than a box";
}

// Guards against state kept between presses. For Purpose, one press shows two boxes, so three
// presses must show six: the same pair three times over.
TEST_P(InformationCommands, ShowsTheSameBoxesOnEveryPress) {
  ModalWindow once, thrice;
  GetParam().command(once);
  for (int press = 0; press < 3; ++press) GetParam().command(thrice);

  const std::vector<MessageRequest> one_press = once.Messages();
  std::vector<MessageRequest> want;
  for (int press = 0; press < 3; ++press)
    want.insert(want.end(), one_press.begin(), one_press.end());
  EXPECT_EQ(want, thrice.Messages());
}

// U+30AA in the last title is the full-size katakana o. The small one, U+30A9, looks much the same
// but would fail the comparison.
INSTANTIATE_TEST_SUITE_P(
    Buttons, InformationCommands,
    ::testing::Values(
        InformationCase{"Purpose",
                        InformationCommand<Dialog::Purpose>,
                        Dialog::Purpose,
                        {"使用目的", "ご注意"}},
        InformationCase{"Ruling", InformationCommand<Dialog::Ruling>, Dialog::Ruling, {"判決例"}},
        InformationCase{
            "Warning", InformationCommand<Dialog::Warning>, Dialog::Warning, {"地獄への警告"}},
        InformationCase{"Effects", InformationCommand<Dialog::Effects>, Dialog::Effects, {"影響"}},
        InformationCase{"Defaults",
                        InformationCommand<Dialog::Defaults>,
                        Dialog::Defaults,
                        {"ディフ\u30AAルト数値"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PurposeInformationCommand, OpensTheCautionOnlyOnceThePurposeBoxIsClosed) {
  ModalWindow window;
  std::vector<std::size_t> shown_when_opened;
  // A box is already recorded when the hook runs, so the first opening sees a count of 1 and the
  // second a count of 2.
  window.on_show = [&](const MessageRequest&) {
    shown_when_opened.push_back(window.Messages().size());
  };
  InformationCommand<Dialog::Purpose>(window);

  EXPECT_EQ((std::vector<std::size_t>{1, 2}), shown_when_opened);
  const auto shown = window.Messages();
  ASSERT_EQ(2u, shown.size());
  EXPECT_SAME_TEXT("使用目的", shown[0].Title);
  EXPECT_SAME_TEXT("ご注意", shown[1].Title);
  // The first line of each box, as a spot check that the boxes are not swapped.
  EXPECT_EQ(0u, shown[0].Prompt.rfind("\u0020\u30A4\u3000", 0));
  // With a start position of 0, rfind can match only at the very beginning, which makes it a
  // starts-with test.
  EXPECT_EQ(0u, shown[1].Prompt.rfind("\u3000この計算方法", 0));
}

struct InquiryCase {
  const char* name;
  MessageReply reply;
  // Whether the yes answer is expected; any reply but Yes must lead to the other one.
  bool yes_answer;
};

void PrintTo(const InquiryCase& c, std::ostream* out) { *out << c.name; }

class InquiryReply : public ::testing::TestWithParam<InquiryCase> {};

TEST_P(InquiryReply, AsksThenShowsExactlyOneAnswer) {
  ModalWindow window;
  // Only the question is scripted. The answer box finds the queue empty, and the emptiness check
  // below shows that the question took the reply.
  window.replies = {GetParam().reply};
  InquiryCommand(window);

  EXPECT_TRUE(window.replies.empty()) << "the question was not asked";
  const auto shown = window.Messages();
  ASSERT_EQ(2u, shown.size());
  EXPECT_EQ(RequestOf(Inquiry().question), shown[0]);
  EXPECT_SAME_TEXT("お尋ね", shown[0].Title);
  EXPECT_EQ(ButtonSet::YesNo, shown[0].Buttons);

  const BoxText& answer = GetParam().yes_answer ? Inquiry().yes_answer : Inquiry().other_answer;
  EXPECT_EQ(RequestOf(answer), shown[1]);
  EXPECT_SAME_TEXT("お遊びです", shown[1].Title);
  EXPECT_EQ(ButtonSet::OkOnly, shown[1].Buttons);
  if (GetParam().yes_answer) {
    EXPECT_EQ(0u, shown[1].Prompt.rfind(
                      "\uFF0D\uFF0D\uFF0D\u3000警告\u3000\uFF0D\uFF0D\uFF0D\r\n\r\n", 0));
  } else {
    EXPECT_SAME_TEXT("失礼しました。どうぞ、ご使用下さい。", shown[1].Prompt);
  }
  EXPECT_EQ(2u, window.events.size()) << "an event other than the two boxes";
}

// The window reports a Yes/No box closed other than by its buttons as No; Ok
// never comes from a Yes/No box, but it is not Yes either.
INSTANTIATE_TEST_SUITE_P(Replies, InquiryReply,
                         ::testing::Values(InquiryCase{"Yes", MessageReply::Yes, true},
                                           InquiryCase{"NoOrDismissed", MessageReply::No, false},
                                           InquiryCase{"Ok", MessageReply::Ok, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(InquiryCommand, EveryPressAsksAgainAndAnswersOnlyItsOwnReply) {
  const std::vector<std::vector<MessageReply>> sequences = {
      {MessageReply::Yes, MessageReply::No},
      {MessageReply::No, MessageReply::Yes},
      {MessageReply::Yes, MessageReply::Yes},
      {MessageReply::No, MessageReply::No},
  };
  // For Yes then No, the boxes must be question, yes answer, question, other answer. The Ok
  // entries keep the script in step: without them the first answer box would take the reply meant
  // for the second question.
  for (const auto& replies : sequences) {
    ModalWindow window;
    // The window answers each box in turn: the question, then Ok to its answer.
    window.replies = {replies[0], MessageReply::Ok, replies[1], MessageReply::Ok};
    InquiryCommand(window);
    InquiryCommand(window);

    EXPECT_TRUE(window.replies.empty());

    std::vector<MessageRequest> want;
    for (MessageReply reply : replies) {
      want.push_back(RequestOf(Inquiry().question));
      want.push_back(
          RequestOf(reply == MessageReply::Yes ? Inquiry().yes_answer : Inquiry().other_answer));
    }
    EXPECT_EQ(want, window.Messages())
        << "replies " << static_cast<int>(replies[0]) << ", " << static_cast<int>(replies[1]);
  }
}

// The states a window may be in when a dialog button is pressed.
struct Situation {
  const char* name;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  void (*prepare)(RecordingWindowServices&);
};

// Some of these run real commands, so a prepared window may already hold events and messages.
// Tests that use the table must tell those apart from what the dialog button adds.
const Situation kSituations[] = {
    {"a fresh window", [](RecordingWindowServices&) {}},
    {"after a calculation", [](RecordingWindowServices& window) { CalculateCommand(window); }},
    {"after a refused input",
     [](RecordingWindowServices& window) {
       window.texts["Text3"] = "";
       CalculateCommand(window);
     }},
    {"after the inputs were changed",
     [](RecordingWindowServices& window) {
       // No calculation follows here, so the label no longer belongs to the inputs; a dialog must
       // not bring it up to date.
       window.texts["Text1"] = "500";
       window.texts["Text6"] = "0.6";
       window.texts["Text7"] = "0.11";
       window.texts["Text13"] = "2300";
     }},
    {"after the inputs were changed and calculated",
     [](RecordingWindowServices& window) {
       window.texts["Text6"] = "0.6";
       window.texts["Text7"] = "0.11";
       CalculateCommand(window);
     }},
    {"with a hidden button",
     [](RecordingWindowServices& window) { window.SetVisible("Command3", false); }},
    {"after a clear", [](RecordingWindowServices& window) { ClearCommand(window); }},
    {"after a clear and a calculation",
     [](RecordingWindowServices& window) {
       ClearCommand(window);
       window.texts["Text1"] = "200";
       window.texts["Text3"] = "70";
       window.texts["Text4"] = "1";
       CalculateCommand(window);
     }},
};

struct DialogCase {
  const char* button;
  Command command;
  std::vector<MessageReply> replies;  // scripted for the question, if any
};

void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.button; }

class AnyDialog : public ::testing::TestWithParam<DialogCase> {};

TEST_P(AnyDialog, ChangesNoControlAndShowsTheSameBoxesWhateverTheWindowHolds) {
  ModalWindow fresh;
  // The run on a fresh window sets the standard for all the situations below. The script is stored
  // as a vector and copied into the deque the window takes its replies from, so each run starts
  // with a full one.
  fresh.replies = std::deque<MessageReply>(GetParam().replies.begin(), GetParam().replies.end());
  GetParam().command(fresh);
  const std::vector<MessageRequest> boxes = fresh.Messages();
  ASSERT_FALSE(boxes.empty());

  for (const Situation& situation : kSituations) {
    SCOPED_TRACE(situation.name);
    ModalWindow window;
    situation.prepare(window);
    const WindowState before = StateOf(window);
    // Preparing with a calculation alone leaves at least fifteen events: thirteen reads, a caption
    // and a box. The dialog's own events start at this index.
    const std::size_t events_before = window.events.size();
    window.replies = std::deque<MessageReply>(GetParam().replies.begin(), GetParam().replies.end());
    // Checks the state while each box is open too, as a command that changed a control and then
    // put it back would pass the comparison at the end. It is set only now because the preparation
    // does change the state.
    window.on_show = [&](const MessageRequest&) { EXPECT_EQ(before, StateOf(window)); };

    GetParam().command(window);

    EXPECT_EQ(before, StateOf(window));
    std::vector<MessageRequest> shown;
    for (std::size_t i = events_before; i < window.events.size(); ++i) {
      EXPECT_EQ(Kind::ShowMessage, window.events[i].kind)
          << "event " << i << " on " << window.events[i].control;
      shown.push_back(window.events[i].message);
    }
    EXPECT_EQ(boxes, shown);
  }
}

// Catches a dialog that disturbs what a calculation depends on, even where the window's visible
// state would not show it.
TEST_P(AnyDialog, CalculationGivesTheSameResultBeforeAndAfter) {
  for (const Situation& situation : kSituations) {
    SCOPED_TRACE(situation.name);
    ModalWindow window;
    situation.prepare(window);
    CalculateCommand(window);
    const std::string label = window.captions["Label24"];
    // The calculation shows its box last, so the newest message is its report and not one left by
    // the preparation.
    const MessageRequest report = window.Messages().back();

    // Set only after the first calculation, whose box would otherwise take the reply meant for the
    // question.
    window.replies = std::deque<MessageReply>(GetParam().replies.begin(), GetParam().replies.end());
    GetParam().command(window);
    CalculateCommand(window);

    EXPECT_EQ(label, window.captions["Label24"]);
    EXPECT_EQ(report, window.Messages().back());
  }
}

// The inquiry is entered twice, once for each reply, as a case holds a single script. The suffixes
// keep the names apart: GoogleTest needs them unique within the suite and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Buttons, AnyDialog,
    ::testing::Values(DialogCase{"Command4", InformationCommand<Dialog::Purpose>, {}},
                      DialogCase{"Command7", InformationCommand<Dialog::Ruling>, {}},
                      DialogCase{"Command9", InformationCommand<Dialog::Warning>, {}},
                      DialogCase{"Command10", InformationCommand<Dialog::Effects>, {}},
                      DialogCase{"Command11", InformationCommand<Dialog::Defaults>, {}},
                      DialogCase{"Command5Yes", InquiryCommand, {MessageReply::Yes}},
                      DialogCase{"Command5No", InquiryCommand, {MessageReply::No}}),
    [](const auto& test) { return std::string(test.param.button); });

}  // namespace
}  // namespace widmark
