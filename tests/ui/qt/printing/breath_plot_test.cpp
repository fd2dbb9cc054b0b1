#include "ui/qt/printing/breath_plot.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/calculation_inputs.h"
#include "core/verdict.h"
#include "ui/window/control_table.h"

namespace widmark {
namespace {

constexpr int kWhite = 255;
const QRect kFrame(40, 30, 720, 340);

InputTexts With(std::size_t text_box, const char* text) {
  InputTexts texts = InitialInputTexts();
  texts[text_box - 1] = text;
  return texts;
}

QImage PlotImage(const BreathPlot& plot) {
  QImage image(800, 400, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(12);
  DrawBreathPlot(painter, kFrame, plot, font);
  painter.end();
  return image;
}

struct PlotCase {
  const char* name;
  InputTexts texts;
};

void PrintTo(const PlotCase& c, std::ostream* os) { *os << c.name; }

class BreathPlotImage : public ::testing::TestWithParam<PlotCase> {};

TEST_P(BreathPlotImage, StaysInItsFrameInGreysOnly) {
  const std::optional<BreathPlot> plot = MakeBreathPlot(ReadCalculationInputs(GetParam().texts));
  ASSERT_TRUE(plot);
  const QImage image = PlotImage(*plot);

  int outside = 0, coloured = 0, band = 0, dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() != c.green() || c.green() != c.blue()) ++coloured;
      if (c.red() == kWhite) continue;
      if (!kFrame.contains(x, y)) ++outside;
      if (c.red() == 205) ++band;
      if (c.red() < 80) ++dark;
    }
  EXPECT_EQ(outside, 0);
  // Black and white print keeps it: no colour anywhere.
  EXPECT_EQ(coloured, 0);
  // The band is a wide area of its grey, the lines and texts are black.
  EXPECT_GT(band, 5000);
  EXPECT_GT(dark, 2000);
  // The frame itself: its corners are inked.
  for (const QPoint corner : {kFrame.topLeft(), kFrame.bottomRight()})
    EXPECT_LT(image.pixelColor(corner).red(), 128) << corner.x() << "," << corner.y();
}

INSTANTIATE_TEST_SUITE_P(Cases, BreathPlotImage,
                         ::testing::Values(PlotCase{"InitialTexts", InitialInputTexts()},
                                           PlotCase{"UnderTheLine", With(4, "3")},
                                           PlotCase{"BeforeDrinkingBegan", With(4, "-1")},
                                           PlotCase{"TypedPastTheEnd", With(4, "20")},
                                           PlotCase{"MuchSake", With(1, "2000")}),
                         [](const auto& test) { return std::string(test.param.name); });

// The typed line lies where the axes put its value: with the initial texts
// the axes run to 7.75 hours and from 0 to 0.5.
TEST(BreathPlotImage, DrawsTheTypedValueWhereTheAxesSayIt) {
  const std::optional<BreathPlot> plot = MakeBreathPlot(ReadCalculationInputs(InitialInputTexts()));
  ASSERT_TRUE(plot);
  const QImage image = PlotImage(*plot);
  // A thin line between two pixel rows inks both half: count those too.
  const auto inked = [&](int x, int y) { return image.pixelColor(x, y).red() < 180; };
  const QRect inside = kFrame.adjusted(2, 2, -2, -2);
  // The axes are the most inked column and row inside the frame.
  int axis_x = -1, axis_y = -1, column_ink = 0, row_ink = 0;
  for (int x = inside.left(); x <= inside.right(); ++x) {
    int ink = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) ink += inked(x, y);
    if (ink > column_ink) column_ink = ink, axis_x = x;
  }
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    int ink = 0;
    for (int x = inside.left(); x <= inside.right(); ++x) ink += inked(x, y);
    if (ink > row_ink) row_ink = ink, axis_y = y;
  }
  ASSERT_GT(axis_x, inside.left());
  ASSERT_GT(axis_y, inside.top());
  int top = axis_y, right = axis_x;
  while (top > inside.top() && inked(axis_x, top - 1)) --top;
  while (right < inside.right() && inked(right + 1, axis_y)) ++right;
  const auto row_of = [&](double breath) { return axis_y - breath / 0.5 * (axis_y - top); };

  // At 2.5 hours, below the dashed line of 0.15 and clear of the upright
  // at 1 hour: (0.5321651786 - 0.19 x 2.5) / 2 = 0.0285825893.
  const int x = static_cast<int>(axis_x + (right - axis_x) * 2.5 / 7.75 + 0.5);
  int darkest_y = -1, darkest = kWhite;
  for (int y = static_cast<int>(row_of(kLegalLimit)) + 3; y < axis_y - 2; ++y)
    if (image.pixelColor(x, y).red() < darkest)
      darkest = image.pixelColor(x, y).red(), darkest_y = y;
  ASSERT_GE(darkest_y, 0);
  EXPECT_NEAR(0.5 * (axis_y - darkest_y) / (axis_y - top), 0.0285825893, 0.01);
}

}  // namespace
}  // namespace widmark
