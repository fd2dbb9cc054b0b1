/*
 * Runs the calculation against a recording window, which keeps each text read, caption set and box
 * shown as an event in order. The tests check the reading order, when Label24 changes relative to
 * the box, and that refused or faulty inputs leave it alone. A hook called while a box is open
 * samples the label, because the final caption cannot tell which came first. The message-only
 * variant is held to the same box as a real press.
 */
#include "ui/window/commands/calculate_command.h"

#include <gtest/gtest.h>

#include <iterator>

#include "support/input_boxes.h"
#include "support/text_compare.h"
#include "ui/window/support/recording_window_services.h"

namespace widmark {
namespace {

using testing::RecordingWindowServices;
using Kind = RecordingWindowServices::Kind;

TEST(CalculateCommand, ReadsTheThirteenBoxesInOrderBeforeAnythingElse) {
  RecordingWindowServices window;
  CalculateCommand(window);
  // An assertion, not an expectation: the loop below indexes this many events and would run past
  // the end of a shorter list.
  ASSERT_GE(window.events.size(), std::size(testing::kAllBoxes));
  for (std::size_t i = 0; i < std::size(testing::kAllBoxes); ++i) {
    EXPECT_EQ(window.events[i].kind, Kind::GetText);
    EXPECT_EQ(window.events[i].control, testing::BoxName(testing::kAllBoxes[i]));
  }
}

TEST(CalculateCommand, GuiltyShowsTheValueInTheLabelBeforeTheBoxOpens) {
  RecordingWindowServices window;
  std::string label_while_open;
  window.on_show = [&](const MessageRequest&) { label_while_open = window.captions["Label24"]; };
  CalculateCommand(window);

  EXPECT_EQ(label_while_open, "0.1710825893");
  EXPECT_EQ(window.captions["Label24"], "0.1710825893");
  const auto shown = window.Messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_SAME_TEXT("有罪です", shown[0].Title);
  EXPECT_NE(shown[0].Prompt.find("0.1710825893となりました。"), std::string::npos);
  // One write in all, so the label is not set a second time once the box has closed.
  EXPECT_EQ(window.EventsOf(Kind::SetCaption).size(), 1u);
}

// The reverse order of the guilty case: 0.25 must still stand in the label while the box is open,
// and 0 replaces it only after the box is closed.
TEST(CalculateCommand, ZeroKeepsTheOldLabelWhileItsBoxIsOpenThenShowsZero) {
  RecordingWindowServices window;
  window.captions["Label24"] = "0.25";
  for (const char* strength : {"Text10", "Text11", "Text12"}) window.texts[strength] = "0";
  std::string label_while_open;
  window.on_show = [&](const MessageRequest&) { label_while_open = window.captions["Label24"]; };
  CalculateCommand(window);

  EXPECT_EQ(label_while_open, "0.25");
  EXPECT_EQ(window.captions["Label24"], "0");
  ASSERT_EQ(window.Messages().size(), 1u);
  EXPECT_SAME_TEXT("計算結果", window.Messages()[0].Title);
}

// What the window prepares for ahead of the first press: the same box as a
// press would show, while nothing but the thirteen boxes is touched.
TEST(CalculateCommandMessage, IsTheBoxAPressWouldShowAndChangesNothing) {
  RecordingWindowServices window;
  window.captions["Label24"] = "0.25";
  window.texts["Text1"] = "0";
  window.texts["Text2"] = "0";
  const MessageRequest message = CalculateCommandMessage(window);
  EXPECT_SAME_TEXT("注意", message.Title);
  EXPECT_SAME_TEXT(" 飲酒量を入力してください", message.Prompt);
  // Together these two checks prove that the call did nothing but read: all the events are reads,
  // and there are as many as there are boxes.
  EXPECT_EQ(window.EventsOf(Kind::GetText).size(), window.events.size());
  EXPECT_EQ(window.events.size(), std::size(testing::kAllBoxes));
  EXPECT_EQ(window.captions["Label24"], "0.25");

  // A real press on a second window with the same texts must show an equal request, buttons
  // included if the comparison covers them.
  RecordingWindowServices pressed;
  pressed.texts = window.texts;
  CalculateCommand(pressed);
  ASSERT_EQ(pressed.Messages().size(), 1u);
  EXPECT_EQ(pressed.Messages()[0], message);

  RecordingWindowServices fresh;
  EXPECT_SAME_TEXT("有罪です", CalculateCommandMessage(fresh).Title);
}

struct Untouched {
  const char* name;
  const char* box;
  const char* text;
  const char* title;
};

void PrintTo(const Untouched& c, std::ostream* out) { *out << c.name; }

class CalculateCommandLeavesTheLabel : public ::testing::TestWithParam<Untouched> {};

TEST_P(CalculateCommandLeavesTheLabel, WhenTheInputsAreRefusedOrFault) {
  RecordingWindowServices window;
  window.captions["Label24"] = "0.3";
  window.texts[GetParam().box] = GetParam().text;
  // Whenever Text1 is under test, Text2 is blanked too: NoDrink then leaves both empty, and
  // Overflow leaves 1e999 beside an empty box.
  if (std::string_view(GetParam().box) == "Text1") window.texts["Text2"] = "";
  CalculateCommand(window);

  // The caption check below would miss a command that wrote 0.3 over 0.3, so the write itself is
  // ruled out here.
  EXPECT_TRUE(window.EventsOf(Kind::SetCaption).empty());
  EXPECT_EQ(window.captions["Label24"], "0.3");
  ASSERT_EQ(window.Messages().size(), 1u);
  EXPECT_SAME_TEXT(GetParam().title, window.Messages()[0].Title);
}

// The first three are refused with the caution title, where "kg" counts as no weight at all. The
// last three get through to the arithmetic and end in the error title; 1e999 is beyond the range
// of an IEEE double.
INSTANTIATE_TEST_SUITE_P(Cases, CalculateCommandLeavesTheLabel,
                         ::testing::Values(Untouched{"NoDrink", "Text1", "", "注意"},
                                           Untouched{"NoTime", "Text4", "0", "注意"},
                                           Untouched{"NoWeight", "Text3", "kg", "注意"},
                                           Untouched{"ZeroFactor", "Text6", "0", "計算エラー"},
                                           Untouched{"ZeroDivisor", "Text13", "0", "計算エラー"},
                                           Untouched{"Overflow", "Text1", "1e999", "計算エラー"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace widmark
