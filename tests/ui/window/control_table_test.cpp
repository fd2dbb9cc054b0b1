// The control table is the one place that binds a button to its command: a
// press of each explanatory button, run from the table, shows its boxes.

#include "ui/window/control_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace widmark
