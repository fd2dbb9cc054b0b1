// Twips to pixels at a logical density: the design's own pixels at 96 dpi,
// and at every other density edges that meet where they met in twips.

#include "ui/window/twips.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "ui/window/control_table.h"

namespace widmark {
namespace {

TEST(Pixels, AreTwipsTimesTheDensityOverTwipsPerInchToTheNearestPixel) {
  const struct {
    int twips, dpi, pixels;
  } cases[] = {
      {9615, 96, 641},  {11010, 96, 734},  {15, 96, 1},        {0, 96, 0},   {7, 96, 0},
      {8, 96, 1},       {9615, 120, 801},  {11010, 120, 918},  {12, 120, 1}, {6, 120, 1},
      {5, 120, 0},      {9615, 144, 962},  {11010, 144, 1101}, {10, 144, 1}, {9615, 72, 481},
      {11010, 72, 551}, {9615, 192, 1282}, {-8, 96, -1},       {-7, 96, 0},  {-6, 120, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Pixels(c.twips, c.dpi), c.pixels) << c.twips << " twips at " << c.dpi << " dpi";
}

TEST(Pixels, OfEveryDesignedControlAt96DpiAreItsTwipsOverFifteen) {
  for (const ControlDef& control : Form1Controls()) {
    const TwipsRect& r = control.rect;
    EXPECT_EQ(Pixels(r, kDesignDpi),
              (PixelRect{r.left / 15, r.top / 15, r.width / 15, r.height / 15}))
        << control.name;
  }
}

bool Overlap(int a_begin, int a_end, int b_begin, int b_end) {
  return a_begin < b_end && b_begin < a_end;
}

// Whether two rectangles overlap, and whether they meet along an edge.
struct Relation {
  bool overlap;
  bool meet;
  friend bool operator==(const Relation&, const Relation&) = default;
};

Relation Between(int al, int at, int aw, int ah, int bl, int bt, int bw, int bh) {
  const bool across = Overlap(al, al + aw, bl, bl + bw);
  const bool down = Overlap(at, at + ah, bt, bt + bh);
  const bool side = down && (al + aw == bl || bl + bw == al);
  const bool level = across && (at + ah == bt || bt + bh == at);
  return {across && down, side || level};
}

Relation Between(const TwipsRect& a, const TwipsRect& b) {
  return Between(a.left, a.top, a.width, a.height, b.left, b.top, b.width, b.height);
}

Relation Between(const PixelRect& a, const PixelRect& b) {
  return Between(a.left, a.top, a.width, a.height, b.left, b.top, b.width, b.height);
}

// Controls side by side stay side by side, without a gap or an overlap
// between them that the design does not have; and each one keeps its size
// within a pixel of the exact one.
TEST(Pixels, KeepWhichControlsMeetAndWhichOverlapAtEveryDensity) {
  const std::span<const ControlDef> controls = Form1Controls();
  for (const int dpi : {72, 96, 120, 144, 168, 192, 288}) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const TwipsRect& a = controls[i].rect;
      const PixelRect pa = Pixels(a, dpi);
      EXPECT_NEAR(pa.width, a.width * dpi / 1440.0, 1) << controls[i].name << " at " << dpi;
      EXPECT_NEAR(pa.height, a.height * dpi / 1440.0, 1) << controls[i].name << " at " << dpi;
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        const TwipsRect& b = controls[j].rect;
        const Relation twips = Between(a, b);
        const Relation pixels = Between(pa, Pixels(b, dpi));
        const std::string pair = std::string(controls[i].name) + ", " +
                                 std::string(controls[j].name) + " at " + std::to_string(dpi);
        if (twips.meet) {
          EXPECT_TRUE(pixels.meet) << pair;
        }
        // Apart in twips may come to meet where less than a pixel lies
        // between; never to overlap.
        if (!twips.overlap) {
          EXPECT_FALSE(pixels.overlap) << pair;
        }
      }
    }
  }
}

}  // namespace
}  // namespace widmark
