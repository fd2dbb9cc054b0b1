// How a message box writes its buttons and its prompt.

#include "ui/qt/message_box_texts.h"

#include <gtest/gtest.h>

namespace widmark {
namespace {

TEST(PromptText, TurnsEachLineBreakIntoOneNewlineAndKeepsTheRest) {
  EXPECT_EQ(PromptText("a\r\nb"), QStringLiteral("a\nb"));
  EXPECT_EQ(PromptText("a\r\n\r\n\r\nb"), QStringLiteral("a\n\n\nb"));
  EXPECT_EQ(PromptText(" \r\n　"), QString::fromUtf8(" \n　"));
  EXPECT_EQ(PromptText(""), QString());
  EXPECT_FALSE(PromptText("x\r\ny").contains(QLatin1Char('\r')));
}

}  // namespace
}  // namespace widmark
