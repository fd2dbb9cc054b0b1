// The measure that labels and buttons share per font, and the lines it keeps:
// what comes from the kept ones must be what breaking afresh gives.

#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>

#include "ui/qt/widgets/caption_label.h"
#include "ui/qt/widgets/caption_metrics.h"
#include "ui/qt/widgets/window_fonts.h"

namespace widmark::testing {
namespace {

// A device of `dpi` logical dots per inch, as a screen of that density is.
QImage DeviceAt(int dpi) {
  QImage device(1, 1, QImage::Format_RGB32);
  constexpr double kMetresPerInch = 0.0254;
  device.setDotsPerMeterX(qRound(dpi / kMetresPerInch));
  device.setDotsPerMeterY(qRound(dpi / kMetresPerInch));
  return device;
}

TEST(CaptionMetricsFor, EqualFontsShareOneMeasureAndOtherFontsHaveTheirOwn) {
  const QImage screen = DeviceAt(96);
  const CaptionMetrics& nine = CaptionMetrics::For(WindowFace(9), screen);
  EXPECT_EQ(&CaptionMetrics::For(WindowFace(9), screen), &nine)
      << "a second font equal to the first";
  for (const QFont& other : {WindowFace(12), WindowFace(9, true), WindowFace(9, false, true)}) {
    const CaptionMetrics& measure = CaptionMetrics::For(other, screen);
    EXPECT_NE(&measure, &nine) << other.toString().toStdString();
    EXPECT_EQ(&CaptionMetrics::For(other, screen), &measure) << other.toString().toStdString();
  }
  // Each measures in its own font.
  EXPECT_LT(nine.LineHeight(), CaptionMetrics::For(WindowFace(12), screen).LineHeight());
  EXPECT_DOUBLE_EQ(nine.Width(QStringLiteral("計算する")),
                   CaptionMetrics(QFont(WindowFace(9), &screen)).Width(QStringLiteral("計算する")));
}

// Fonts equal but for the density they are resolved for are measured apart,
// each at its own: 12 points are 16 pixels at 96 dpi and 20 at 120.
TEST(CaptionMetricsFor, OneFontAtTwoDensitiesHasAMeasureAtEach) {
  const QImage screen = DeviceAt(96), denser = DeviceAt(120);
  const CaptionMetrics& at96 = CaptionMetrics::For(WindowFace(12), screen);
  const CaptionMetrics& at120 = CaptionMetrics::For(WindowFace(12), denser);
  EXPECT_NE(&at96, &at120);
  EXPECT_EQ(&CaptionMetrics::For(QFont(WindowFace(12), &denser), denser), &at120);
  const QString text = QStringLiteral("飲酒日本酒の量（単位はＣＣ）");
  EXPECT_NEAR(at120.Width(text) / at96.Width(text), 1.25, 0.02);
  EXPECT_NEAR(at120.LineHeight() / at96.LineHeight(), 1.25, 0.1);
}

// Texts broken at several widths, each one twice and in turns, so that a kept
// result that ignored the width or the text would come back for the wrong one.
TEST(CaptionMetricsBreak, KeptLinesAreThoseOfAFreshBreakForTheSameTextAndWidth) {
  const QImage screen = DeviceAt(96);
  const QFont font(WindowFace(12), &screen);
  const CaptionMetrics& shared = CaptionMetrics::For(font, screen);
  const QString texts[] = {
      QStringLiteral("このプログラムは、どなたでも自由にお使いいただけます。"),
      QStringLiteral("無保証です。計算結果の利用について一切の保証をいたしません。"),
      QStringLiteral("体重　　　　　Kg  飲酒開始からの経過時間"),
  };
  const double widths[] = {1000, 200, 90, 40};
  for (int round = 0; round < 2; ++round)
    for (const QString& text : texts)
      for (const double width : widths) {
        const QStringList fresh = CaptionMetrics(font).Break(text, width);
        EXPECT_EQ(shared.Break(text, width), fresh)
            << text.toStdString() << " at " << width << ", round " << round;
      }
  // The widths above do break the texts differently.
  EXPECT_EQ(shared.Break(texts[0], 1000).size(), 1);
  EXPECT_GT(shared.Break(texts[0], 90).size(), shared.Break(texts[0], 200).size());
}

TEST(CaptionLabelMetrics, ALabelMeasuresAgainInItsNewFontAndAtItsNewWidth) {
  const QString caption =
      QStringLiteral("無保証です。計算結果の利用について一切の保証をいたしません。");
  CaptionLabel label;
  label.setFont(WindowFace(9));
  label.SetCaption(caption);
  label.resize(200, 100);
  EXPECT_EQ(label.Lines(), CaptionMetrics(WindowFace(9)).Break(caption, 200));

  label.setFont(WindowFace(15.75, true));
  EXPECT_EQ(label.Lines(), CaptionMetrics(WindowFace(15.75, true)).Break(caption, 200));
  EXPECT_NE(label.Lines(), CaptionMetrics(WindowFace(9)).Break(caption, 200));

  label.resize(120, 100);
  EXPECT_EQ(label.Lines(), CaptionMetrics(WindowFace(15.75, true)).Break(caption, 120));
}

}  // namespace
}  // namespace widmark::testing
