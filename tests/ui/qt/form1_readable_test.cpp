// The window rendered offscreen and read as a person would: every text stands
// out from what is behind it under light and dark desktop palettes, and no
// caption loses a glyph at its label's edges.

#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPicture>
#include <QTimer>
#include <map>

#include "form1_fixture.h"
#include "support/designed_controls.h"
#include "ui/qt/widgets/window_colours.h"

namespace widmark::testing {
namespace {

QImage Rendered(QWidget& widget, qreal scale = 1) {
  QImage image(widget.size() * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::magenta);
  widget.render(&image);
  return image;
}

// The colour most pixels of `area` have: what the text stands on.
QRgb Backdrop(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

// The strongest contrast of any pixel of `area` against its backdrop: that
// of the text's solid strokes.
double MeasuredContrast(const QImage& image, const QRect& area) {
  const QColor back(Backdrop(image, area));
  double most = 1;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      most = std::max(most, ContrastRatio(QColor(image.pixel(x, y)), back));
  return most;
}

// A pixel that differs visibly from the label's own backdrop.
bool Ink(QRgb pixel, QRgb back) { return ContrastRatio(QColor(pixel), QColor(back)) > 1.25; }

// A palette as a dark desktop scheme sets it: dark faces, light text.
QPalette DarkDesktop() {
  const QColor face(0x31, 0x36, 0x3B), view(0x23, 0x26, 0x29), text(0xEF, 0xF0, 0xF1);
  QPalette palette(text, face, QColor(0x47, 0x4D, 0x54), QColor(0x1B, 0x1E, 0x20),
                   QColor(0x2A, 0x2E, 0x32), text, Qt::white, view, face);
  palette.setColor(QPalette::ButtonText, text);
  return palette;
}

struct Desktop {
  const char* name;
  bool dark;
};

class Readable : public Form1Test, public ::testing::WithParamInterface<Desktop> {
 protected:
  void SetUp() override {
    saved_ = QApplication::palette();
    if (GetParam().dark) QApplication::setPalette(DarkDesktop());
    Form1Test::SetUp();
  }
  void TearDown() override {
    form.reset();
    QApplication::setPalette(saved_);
  }

 private:
  QPalette saved_;
};

TEST_P(Readable, EveryCaptionStandsOutFromItsLabel) {
  form->Services().SetCaption("Label24", "0.1710825893");
  int measured = 0;
  for (CaptionLabel* label : form->findChildren<CaptionLabel*>()) {
    if (label->Caption().trimmed().isEmpty()) continue;
    const QImage image = Rendered(*label);
    const int inset = label->Sunken() ? 3 : 0;
    const QRect inside = image.rect().adjusted(inset, inset, -inset, -inset);
    const double least = LeastContrast(label->font());
    EXPECT_GE(MeasuredContrast(image, inside), least)
        << label->objectName().toStdString() << " on " << GetParam().name;
    ++measured;
  }
  EXPECT_GE(measured, 30);
}

TEST_P(Readable, TheColouredCaptionsKeepTheirHue) {
  for (const DesignedControl& designed : DesignedControls()) {
    if (designed.kind != "label" || designed.text_colour == "-") continue;
    const QColor designed_colour(QString::fromStdString(designed.text_colour));
    const QColor ink = Label(designed.name).InkColour();
    EXPECT_NEAR(ink.hslHue(), designed_colour.hslHue(), 2) << designed.name;
    EXPECT_LE(ink.lightness(), designed_colour.lightness()) << designed.name << " made lighter";
    EXPECT_GE(ContrastRatio(ink, Label(designed.name).BackColour()),
              LeastContrast(Label(designed.name).font()))
        << designed.name;
  }
}

TEST_P(Readable, TextBoxesAndButtonsStandOutToo) {
  const QImage image = Rendered(*form);
  for (const DesignedControl& designed : DesignedControls()) {
    if (designed.kind == "label") continue;
    const QRect place = Find<QWidget>(designed.name).geometry().adjusted(3, 3, -3, -3);
    EXPECT_GE(MeasuredContrast(image, place), 4.5) << designed.name << " on " << GetParam().name;
  }
}

TEST_P(Readable, TheWindowKeepsLightFacesWhileMessageBoxesFollowTheDesktop) {
  const QPalette& colours = form->palette();
  EXPECT_GT(colours.color(QPalette::Button).lightness(),
            colours.color(QPalette::ButtonText).lightness());
  EXPECT_GT(colours.color(QPalette::Base).lightness(), colours.color(QPalette::Text).lightness());
  EXPECT_EQ(colours.color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
  QMessageBox box(form.get());
  EXPECT_EQ(box.palette().color(QPalette::Button), QApplication::palette().color(QPalette::Button));
  EXPECT_EQ(box.palette().color(QPalette::WindowText),
            QApplication::palette().color(QPalette::WindowText));
}

TEST_P(Readable, AChangeOfDesktopSchemeIsFollowed) {
  const QPalette other = GetParam().dark ? QPalette(QColor(0xEF, 0xEF, 0xEF)) : DarkDesktop();
  QApplication::setPalette(other);
  const QPalette& colours = form->palette();
  EXPECT_GT(colours.color(QPalette::Button).lightness(),
            colours.color(QPalette::ButtonText).lightness());
  EXPECT_EQ(colours.color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
  const bool dark_now = !GetParam().dark;
  EXPECT_EQ(colours.color(QPalette::Button) == QColor(0xC0, 0xC0, 0xC0), dark_now);
}

// While the event loop runs, as on a desktop: Qt tells the application of a
// new palette then, not its windows.
TEST_P(Readable, AChangeOfDesktopSchemeIsFollowedWhileTheEventLoopRuns) {
  const QPalette other = GetParam().dark ? QPalette(QColor(0xEF, 0xEF, 0xEF)) : DarkDesktop();
  QTimer::singleShot(0, [&] {
    QApplication::setPalette(other);
    QCoreApplication::exit(0);
  });
  ASSERT_EQ(QCoreApplication::exec(), 0);
  const bool dark_now = !GetParam().dark;
  EXPECT_EQ(form->palette().color(QPalette::Button) == QColor(0xC0, 0xC0, 0xC0), dark_now);
  EXPECT_EQ(form->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
}

INSTANTIATE_TEST_SUITE_P(Desktops, Readable,
                         ::testing::Values(Desktop{"light", false}, Desktop{"dark", true}),
                         [](const auto& test) { return std::string(test.param.name); });

struct Scale {
  const char* name;
  qreal factor;
};

class NoGlyphCut : public Form1Test, public ::testing::WithParamInterface<Scale> {};

// What a label paints, recorded and played back with room around it: the
// widget's own clip is not recorded, so ink that the label would lose past
// its edges shows in the margin.
constexpr int kMargin = 24;
QImage Unclipped(CaptionLabel& label, qreal scale) {
  QPicture picture;
  label.render(&picture);
  QImage image((label.size() + QSize(2 * kMargin, 2 * kMargin)) * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  painter.translate(kMargin, kMargin);
  picture.play(&painter);
  return image;
}

TEST_P(NoGlyphCut, NoCaptionCrossesItsLabelsSidesOrTop) {
  const qreal scale = GetParam().factor;
  int checked = 0;
  for (CaptionLabel* label : form->findChildren<CaptionLabel*>()) {
    if (label->Caption().trimmed().isEmpty()) continue;
    const std::string name = label->objectName().toStdString();
    const QImage image = Unclipped(*label, scale);
    const QRect drawn(QPoint(kMargin, kMargin) * scale, label->size() * scale);
    // Lines below the bottom edge are cut off as designed: only the rows the
    // label spans, and those above it.
    // A sunken label clips its caption to its border itself.
    for (int y = 0; y <= drawn.bottom() && !label->Sunken(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (!drawn.contains(x, y)) {
          ASSERT_FALSE(Ink(image.pixel(x, y), QColor(Qt::magenta).rgb()))
              << name << " draws past its edge at " << x - drawn.left() << "," << y - drawn.top();
        }
    if (label->Sunken()) {
      // The border clips what it holds: nothing may reach it.
      const int border = int(2 * scale);
      const QRect inside = drawn.adjusted(border, border, -border, -border);
      const QRgb back = Backdrop(image, inside);
      for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (const int x : {inside.left(), inside.right()})
          EXPECT_FALSE(Ink(image.pixel(x, y), back)) << name << " reaches its border, row " << y;
    }
    ++checked;
  }
  EXPECT_GE(checked, 30);
}

TEST_P(NoGlyphCut, TheVersionIsDrawnCondensedInFull) {
  CaptionLabel& version = Label("Label51");
  ASSERT_EQ(version.Lines().size(), 1);
  const double stretch = version.LineStretches()[0];
  EXPECT_LT(stretch, 1) << "\"Ver11\" fits its label uncondensed in this face";
  EXPECT_GE(stretch, 0.75) << "condensed past legibility";
  // Condensed just enough: the word spans nearly the whole label and
  // stops short of its right edge.
  const QImage image = Unclipped(version, GetParam().factor);
  const QRect drawn(QPoint(kMargin, kMargin) * GetParam().factor,
                    version.size() * GetParam().factor);
  const QRgb back = Backdrop(image, drawn);
  int left = image.width(), right = -1;
  for (int y = drawn.top(); y <= drawn.bottom(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Ink(image.pixel(x, y), back) && Ink(image.pixel(x, y), QColor(Qt::magenta).rgb())) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  ASSERT_GE(right, left) << "no ink";
  EXPECT_GE(left, drawn.left());
  EXPECT_LT(right, drawn.right());
  EXPECT_GE(right - left + 1, 0.85 * drawn.width());
}

TEST_P(NoGlyphCut, TheRowOfDashesFillsItsLineAboveTheSlogan) {
  CaptionLabel& banner = Label("Label44");
  const QStringList& lines = banner.Lines();
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0].trimmed(), QString(32, QChar(0xFF0D)));
  EXPECT_TRUE(lines[1].trimmed().startsWith(QStringLiteral("飲　酒"))) << "the slogan moved";

  const qreal scale = GetParam().factor;
  const QImage image = Rendered(banner, scale);
  const QRgb back = Backdrop(image, image.rect());
  const int first_line_bottom = int(QFontMetricsF(banner.font()).height() * scale);
  int left = image.width(), right = -1;
  for (int y = 0; y < first_line_bottom; ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Ink(image.pixel(x, y), back)) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  ASSERT_GE(right, left) << "no dashes to be seen";
  EXPECT_GE(right - left + 1, 0.9 * image.width());
}

INSTANTIATE_TEST_SUITE_P(Scales, NoGlyphCut,
                         ::testing::Values(Scale{"OneToOne", 1}, Scale{"Double", 2}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace widmark::testing
