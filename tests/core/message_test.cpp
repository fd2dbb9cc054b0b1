/*
 * Pins the exact bytes of a line break, then checks joined texts against literals that spell those
 * bytes out as \r\n.
 */
#include "core/message.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace widmark {
namespace {

TEST(LineBreak, IsCarriageReturnThenLineFeed) {
  // ASSERT stops the test here on a wrong size, before the indexing below could read past the end.
  ASSERT_EQ(LineBreak.size(), 2u);
  EXPECT_EQ(LineBreak[0], '\x0D');
  EXPECT_EQ(LineBreak[1], '\x0A');
}

TEST(JoinLines, OneBreakBetweenLinesNoneBeforeTheFirstOrAfterTheLast) {
  EXPECT_EQ(JoinLines({}), "");
  EXPECT_EQ(JoinLines({"a"}), "a");
  EXPECT_EQ(JoinLines({""}), "");
  EXPECT_EQ(JoinLines({"a", "b"}), "a\r\nb");
  EXPECT_EQ(JoinLines({"a", "", "b"}), "a\r\n\r\nb");
  // Empty lines count too: n lines give n - 1 breaks, so two empty ones still give one.
  EXPECT_EQ(JoinLines({"", ""}), "\r\n");
  EXPECT_EQ(JoinLines({"a", ""}), "a\r\n");
  EXPECT_EQ(JoinLines({" ", "\u3000"}), " \r\n\u3000");  // a line of blanks is not empty

  const std::vector<std::string_view> lines = {"x", "", "", "y"};
  EXPECT_EQ(JoinLines(lines), "x\r\n\r\n\r\ny");
}

}  // namespace
}  // namespace widmark
