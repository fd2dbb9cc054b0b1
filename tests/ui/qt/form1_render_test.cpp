// The window rendered offscreen at one device pixel a pixel, checked for what
// a person would look at.

#include <QImage>

#include "form1_fixture.h"

namespace widmark::testing {
namespace {

bool Dark(QRgb pixel) { return qGray(pixel) < 110; }

bool Navy(QRgb pixel) {
  return qBlue(pixel) > 70 && qRed(pixel) < 90 && qGreen(pixel) < 90 &&
         qBlue(pixel) > qRed(pixel) + 40;
}

// The smallest rectangle holding every pixel of `area` that `ink` picks; null
// where there is none.
template <class Pick>
QRect InkIn(const QImage& image, const QRect& area, Pick ink) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (ink(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
  return box;
}

// The runs of rows of `area` that hold ink, top to bottom.
template <class Pick>
std::vector<QRect> InkBands(const QImage& image, const QRect& area, Pick ink) {
  std::vector<QRect> bands;
  bool in_band = false;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const QRect row = InkIn(image, QRect(area.left(), y, area.width(), 1), ink);
    if (row.isNull()) {
      in_band = false;
    } else if (in_band) {
      bands.back() |= row;
    } else {
      bands.push_back(row);
      in_band = true;
    }
  }
  return bands;
}

class Form1Render : public Form1Test {
 protected:
  QImage Render() {
    QImage image(form->size(), QImage::Format_ARGB32);
    image.setDevicePixelRatio(1);
    image.fill(Qt::magenta);
    form->render(&image);
    return image;
  }
  QRect Place(const char* name) { return Find<QWidget>(name).geometry(); }
};

TEST_F(Form1Render, TheResultIsAGreySunkenBoxWithItsValueAtTheRight) {
  const QImage image = Render();
  const QRect box = Place("Label24");
  const QColor grey(0xE0, 0xE0, 0xE0);
  // The left half holds no text: nothing but the grey.
  const QRect left_half(box.left() + 3, box.top() + 3, box.width() / 2, box.height() - 6);
  EXPECT_TRUE(InkIn(image, left_half, [&](QRgb p) { return QColor(p) != grey; }).isNull());
  // Sunken: dark along the top and left, light along the bottom and right.
  // The outermost pixels lie under the spacer labels beside and below it.
  const int middle_y = box.center().y(), middle_x = box.center().x();
  const int left = qGray(image.pixel(box.left() + 1, middle_y));
  const int top = qGray(image.pixel(middle_x, box.top() + 1));
  const int right = qGray(image.pixel(box.right() - 1, middle_y));
  const int bottom = qGray(image.pixel(middle_x, box.bottom() - 1));
  EXPECT_LT(left, grey.lightness());
  EXPECT_LT(top, grey.lightness());
  EXPECT_GT(right, left);
  EXPECT_GT(bottom, top);
  // "0" at the right edge, from the top.
  const QRect zero = InkIn(image, box.adjusted(3, 3, -3, -3), Dark);
  ASSERT_FALSE(zero.isNull());
  EXPECT_GE(zero.left(), box.right() - 20);
  EXPECT_LE(zero.top(), box.top() + 12);
}

TEST_F(Form1Render, TheResultShowsWhatItIsSetToAtOnce) {
  const QRect box = Place("Label24");
  struct Shown {
    const char* caption;
    int least_width;  // of its ink
  };
  // The stand-in face has no emoji; a fallback face draws it.
  for (const Shown& shown :
       {Shown{"0.1710825893", 100}, Shown{"\U0001F600", 8}, Shown{"\U0001F6000.5", 30}}) {
    form->Services().SetCaption("Label24", shown.caption);
    const QRect ink = InkIn(Render(), box.adjusted(3, 3, -3, -3), Dark);
    ASSERT_FALSE(ink.isNull()) << shown.caption;
    EXPECT_GE(ink.width(), shown.least_width) << shown.caption;
    EXPECT_GE(ink.right(), box.right() - 6) << shown.caption << " is not at the right";
  }
}

TEST_F(Form1Render, MinutesShowLevelWithTheMinutesBoxAtTheLabelsLeftEdge) {
  const QImage image = Render();
  const QRect label = Place("Label27"), minutes = Place("Text8");
  // The part of Label27 that no button or text box covers.
  const QRect open(minutes.right() + 1, label.top(), Place("Command7").left() - minutes.right() - 1,
                   label.height());
  const QRect ink = InkIn(image, open, Dark);
  ASSERT_FALSE(ink.isNull()) << "no 分 to be seen";
  EXPECT_GE(ink.top(), minutes.top());
  EXPECT_LE(ink.bottom(), minutes.bottom());
  EXPECT_LE(ink.left(), label.left() + 4);
  EXPECT_LE(ink.width(), 17) << "one glyph";
}

TEST_F(Form1Render, TheDefaultsButtonShowsItsCaptionOnTwoCentredLines) {
  const QImage image = Render();
  const QRect button = Place("Command11");
  const std::vector<QRect> bands = InkBands(image, button.adjusted(4, 4, -4, -4), Dark);
  ASSERT_EQ(bands.size(), 2u);
  for (const QRect& line : bands) {
    EXPECT_NEAR(line.center().x(), button.center().x(), 6) << "a line off centre";
    EXPECT_NEAR(line.width(), 3 * 15, 8) << "not three characters wide";
  }
  EXPECT_LT(bands[0].bottom(), bands[1].top());
}

TEST_F(Form1Render, TheTitleStandsCentredOnTheFirstLineOfTheBackdrop) {
  const QImage image = Render();
  const QRect backdrop = Place("Label1");
  const int first_line = 23;  // a 21-pixel face: one line
  const QRect title = InkIn(image, QRect(0, 0, backdrop.width(), first_line), Navy);
  ASSERT_FALSE(title.isNull());
  EXPECT_NEAR(title.center().x(), backdrop.center().x(), 4);
  EXPECT_GT(title.width(), 380) << "the whole title";
  // Nothing of it on the second line, where Label1 shows between other labels.
  EXPECT_TRUE(InkIn(image, QRect(100, first_line, 390, 16), Navy).isNull());
}

// A line that runs past the window's bottom edge shows cut in half: the ink of
// every line in the bottom rows ends above the last row, at the designed size
// and in the larger window too.
TEST_F(Form1Render, NoLineIsCutAtTheWindowsBottomEdge) {
  const QImage image = Render();
  ASSERT_EQ(image.height(), 734);
  const QColor face = form->palette().color(QPalette::Button);
  const auto ink = [&](QRgb pixel) { return QColor(pixel) != face; };
  const QRect bottom_rows(0, 734 - 40, image.width(), 40);
  const std::vector<QRect> lines = InkBands(image, bottom_rows, ink);
  ASSERT_FALSE(lines.empty()) << "the lines above the edge are missing";
  for (const QRect& line : lines)
    EXPECT_LT(line.bottom(), 733) << "a line from row " << line.top() << " runs into the edge";
  // Nothing drawn beside the faces in the last rows, which would be a line's top.
  EXPECT_TRUE(InkIn(image, QRect(0, 728, image.width(), 6), ink).isNull());
}

TEST_F(Form1Render, MadeTallerItShowsTheBottomLabelsAndThenTheWindowColour) {
  const QRect bottom_label = Place("Label47");
  ASSERT_GT(bottom_label.bottom(), 734);
  form->resize(641, 900);
  const QImage image = Render();
  // No text below the designed edge: what shows there is the labels' face.
  EXPECT_TRUE(InkIn(image, QRect(0, 735, 641, bottom_label.bottom() - 735), Dark).isNull())
      << "a line below the designed bottom edge";
  const QColor face = form->palette().color(QPalette::Button);
  const QColor window(0xC0, 0xC0, 0xC0);
  for (int y = 735; y < image.height(); y += 5) {
    const QColor expected = y <= bottom_label.bottom() ? face : window;
    EXPECT_EQ(QColor(image.pixel(2, y)), expected) << "row " << y;
  }
}

}  // namespace
}  // namespace widmark::testing
