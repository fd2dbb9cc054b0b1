/*
 * Tests the recording window itself, so that a wrong control name in a test that uses it shows up
 * as a failure. The first test checks what a fresh window holds, the next that a call on an
 * unsuitable name fails and leaves no trace, the last that accepted calls change the stored values
 * and are logged in order. Each test builds its own window, so nothing carries over.
 */
#include "ui/window/support/recording_window_services.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace widmark::testing {
namespace {

// The maps iterate in key order, so the names come out sorted as text, not by number: "Text10"
// stands before "Text2", and the expected lists must follow that.
std::vector<std::string> Names(const auto& controls) {
  std::vector<std::string> names;
  for (const auto& [name, value] : controls) names.push_back(name);
  return names;
}

TEST(RecordingWindowServices, KnowsTheControlsOfAFreshWindow) {
  const RecordingWindowServices window;
  EXPECT_EQ(
      Names(window.texts),
      (std::vector<std::string>{"Text1", "Text10", "Text11", "Text12", "Text13", "Text2", "Text3",
                                "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"}));
  EXPECT_EQ(Names(window.visible),
            (std::vector<std::string>{"Command1", "Command10", "Command11", "Command2", "Command3",
                                      "Command4", "Command5", "Command7", "Command8", "Command9"}));
  EXPECT_EQ(window.texts.at("Text1"), "200");
  EXPECT_EQ(window.texts.at("Text13"), "2000");
  EXPECT_EQ(window.captions.at("Label24"), "0");
  EXPECT_EQ(window.captions.count("Label52"), 0u) << "the labels end at Label51";
}

// Each call on a name that is no control of its kind: a misspelt name, a
// number the design skips, or a control of another kind.
TEST(RecordingWindowServices, RefusesNamesThatAreNoControlOfTheirKind) {
  RecordingWindowServices window;
  // EXPECT_NONFATAL_FAILURE passes only when the call raises exactly one non-fatal failure whose
  // message contains the given text.
  EXPECT_NONFATAL_FAILURE(window.SetCaption("Label52", "x"), "SetCaption of Label52");
  EXPECT_NONFATAL_FAILURE(window.SetCaption("label24", "x"), "SetCaption of label24");
  EXPECT_NONFATAL_FAILURE(window.SetCaption("Text1", "x"), "which is no label");
  EXPECT_NONFATAL_FAILURE(window.SetVisible("Command6", false), "SetVisible of Command6");
  EXPECT_NONFATAL_FAILURE(window.SetVisible("Label24", false), "which is no button");
  EXPECT_NONFATAL_FAILURE(window.SetText("Text14", "1"), "SetText of Text14");
  EXPECT_NONFATAL_FAILURE(window.GetText("Label24"), "which is no text box");
  EXPECT_TRUE(window.events.empty()) << "a refused call is not recorded";
  // A lookup through operator[] would have added the refused name to the map.
  EXPECT_EQ(window.captions.count("Label52"), 0u);
  EXPECT_EQ(window.visible.count("Command6"), 0u);
}

TEST(RecordingWindowServices, RecordsTheCallsOnKnownControlsInOrder) {
  RecordingWindowServices window;
  window.SetText("Text9", "5");
  window.SetCaption("Label24", "0.5");
  window.SetVisible("Command3", false);
  // This read is itself recorded and makes the fourth event.
  EXPECT_EQ(window.GetText("Text9"), "5");
  ASSERT_EQ(window.events.size(), 4u);
  EXPECT_EQ(window.events[0].kind, RecordingWindowServices::Kind::SetText);
  EXPECT_EQ(window.events[1].kind, RecordingWindowServices::Kind::SetCaption);
  EXPECT_EQ(window.events[2].kind, RecordingWindowServices::Kind::SetVisible);
  EXPECT_EQ(window.events[3].kind, RecordingWindowServices::Kind::GetText);
  EXPECT_EQ(window.captions.at("Label24"), "0.5");
  EXPECT_FALSE(window.visible.at("Command3"));
}

}  // namespace
}  // namespace widmark::testing
