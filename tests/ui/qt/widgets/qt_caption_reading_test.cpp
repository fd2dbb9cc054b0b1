// The readable caption over Qt's strings keeps Qt's UTF-16 indexes, which the
// label's accessible hands to CharacterRect.

#include "ui/qt/widgets/qt_caption_reading.h"

#include <gtest/gtest.h>

namespace widmark::testing {
namespace {

TEST(QtCaptionReading, KnowsWhereEachUnitStandsInTheCaption) {
  // U+20BB7 takes two UTF-16 units, each of which keeps its own index.
  const QString caption = QStringLiteral("  分　　の\n説明\U00020BB7　　字");
  const QtCaptionReading read = ReadableCaption(caption);
  ASSERT_EQ(read.text, QStringLiteral("分の説明\U00020BB7字"));
  ASSERT_EQ(read.source.size(), read.text.size());
  for (qsizetype i = 0; i < read.text.size(); ++i)
    EXPECT_EQ(caption[read.source[i]], read.text[i]) << i;
}

}  // namespace
}  // namespace widmark::testing
