// The control table is the one place that binds a button to its command: a
// press of each explanatory button, run from the table, shows its boxes. It
// also gives the initial texts and the stacking order derived from its rows.

#include "ui/window/control_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/text_compare.h"
#include "ui/window/support/recording_window_services.h"

namespace widmark {
namespace {

using testing::RecordingWindowServices;

std::vector<std::string> Titles(const std::vector<MessageRequest>& shown) {
  std::vector<std::string> titles;
  for (const MessageRequest& box : shown) titles.push_back(box.Title);
  return titles;
}

TEST(ControlTable, BindsEachExplanatoryButtonToTheBoxesOfItsDialog) {
  const struct {
    const char* button;
    std::vector<std::string> titles;  // the inquiry answered Yes
  } presses[] = {
      {"Command4", {"使用目的", "ご注意"}},
      {"Command5", {"お尋ね", "お遊びです"}},
      {"Command7", {"判決例"}},
      {"Command9", {"地獄への警告"}},
      {"Command10", {"影響"}},
      {"Command11", {"ディフ\u30AAルト数値"}},
  };
  for (const auto& press : presses) {
    SCOPED_TRACE(press.button);
    const auto controls = Form1Controls();
    const auto control = std::find_if(controls.begin(), controls.end(),
                                      [&](const ControlDef& c) { return c.name == press.button; });
    ASSERT_NE(control, controls.end());
    ASSERT_NE(control->command, nullptr);
    RecordingWindowServices window;
    window.replies = {MessageReply::Yes};
    control->command(window);
    EXPECT_EQ(press.titles, Titles(window.Messages()));
  }
}

// The designed initial texts of Text1 to Text13, written out apart from the
// table so that a slip in it shows.
TEST(InitialInputTexts, AreTheDesignedTextsOfTheBoxes) {
  const InputTexts designed = {"200", "300", "70", "1", "0.7947", "0.96", "0.19",
                               "0",   "0",   "15", "5", "0",      "2000"};
  for (std::size_t i = 0; i < designed.size(); ++i)
    EXPECT_SAME_TEXT(designed[i], InitialInputTexts()[i]) << "Text" << i + 1;
}

TEST(StackingOrder, LabelsByPaintOrderThenTheRestInReadingOrder) {
  const std::vector<const ControlDef*> stacking = StackingOrder();
  ASSERT_EQ(stacking.size(), Form1Controls().size());
  EXPECT_EQ(std::set(stacking.begin(), stacking.end()).size(), stacking.size())
      << "a control twice";

  const auto first_other = std::find_if(stacking.begin(), stacking.end(), [](const ControlDef* c) {
    return c->kind != ControlKind::Label;
  });
  EXPECT_TRUE(std::all_of(first_other, stacking.end(), [](const ControlDef* c) {
    return c->kind != ControlKind::Label;
  })) << "a label above a text box or button";
  EXPECT_TRUE(std::is_sorted(
      stacking.begin(), first_other,
      [](const ControlDef* a, const ControlDef* b) { return a->paint_order < b->paint_order; }));
  EXPECT_EQ(stacking.front()->name, "Label1");
  EXPECT_EQ(stacking[static_cast<std::size_t>(first_other - stacking.begin()) - 1]->name,
            "Label51");

  // The text boxes and buttons keep the table's reading order.
  std::vector<const ControlDef*> others;
  for (const ControlDef& control : Form1Controls())
    if (control.kind != ControlKind::Label) others.push_back(&control);
  EXPECT_TRUE(std::equal(first_other, stacking.end(), others.begin(), others.end()));
  EXPECT_EQ(others.front()->name, "Command8");
}

}  // namespace
}  // namespace widmark
