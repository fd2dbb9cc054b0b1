// The window at logical densities other than the design's 96 dpi, as a
// desktop gives them with Xft.dpi 120 or 144 and Qt's scaling off or
// rounded: every place, size and font in proportion, every caption on as
// many lines as at 96 dpi and cut no more than there; and the window
// following its screen's density as it changes, and onto another screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <map>
#include <memory>
#include <string>

#include "support/offscreen_screens.h"
#include "ui/qt/form1.h"
#include "ui/qt/widgets/caption_label.h"
#include "ui/window/control_table.h"

namespace widmark::testing {
namespace {

// Qt's scaling off, as QT_ENABLE_HIGHDPI_SCALING=0 sets it on a desktop:
// each screen's logical dots per inch reach the window as the screen gives
// them. Before the tests' application is made.
[[maybe_unused]] const bool kUnscaled = qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");

// The smallest rectangle of `area` that holds every dark pixel of `image`.
QRect DarkIn(const QImage& image, const QRect& area) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 100) box |= QRect(x, y, 1, 1);
  return box;
}

// The window as it paints, without a focused control: a caret blinks.
QImage Unfocused(QWidget& window) {
  if (QWidget* focused = window.focusWidget()) focused->clearFocus();
  QImage image(window.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  window.render(&image);
  return image;
}

QImage Rendered(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  widget.render(&image);
  return image;
}

// `widget` rendered alone at `size`, then given its own size back.
QImage RenderedAt(QWidget& widget, QSize size) {
  const QSize own = widget.size();
  widget.resize(size);
  QImage image = Rendered(widget);
  widget.resize(own);
  return image;
}

// What a person sees of a control's caption or text: on how many lines it
// stands, how many words are condensed to fit, and whether any of it is cut
// off (ink that a larger control shows beyond the control's edge).
struct Look {
  int lines = 0;
  int condensed = 0;
  bool cut = false;

  friend bool operator==(const Look&, const Look&) = default;
};

Look LabelLook(CaptionLabel& label) {
  Look look;
  look.lines = static_cast<int>(label.Lines().size());
  for (const double stretch : label.LineStretches()) look.condensed += stretch < 1;
  // Taller by three lines: the lines it cuts off below are drawn there.
  const int extra = 3 * label.fontMetrics().height();
  const QImage tall = RenderedAt(label, label.size() + QSize(0, extra));
  const QColor back = label.BackColour();
  const int border = label.Sunken() ? 2 : 0;
  for (int y = label.height(); y < tall.height() - border && !look.cut; ++y)
    for (int x = border; x < tall.width() - border && !look.cut; ++x) {
      const QColor pixel = tall.pixelColor(x, y);
      look.cut = std::abs(pixel.red() - back.red()) + std::abs(pixel.green() - back.green()) +
                     std::abs(pixel.blue() - back.blue()) >
                 90;
    }
  return look;
}

// Whether a centred caption or text is larger than the room that
// `contents` gives it in the control: its ink measured in a control larger
// every way, where none of it is cut.
template <class Contents>
bool CentredInkCut(QWidget& control, Contents contents) {
  const QSize larger = control.size() + QSize(control.width(), 2 * control.height());
  const QRect whole = DarkIn(RenderedAt(control, larger), contents(larger));
  const QRect room = contents(control.size());
  return whole.width() > room.width() || whole.height() > room.height();
}

Look ButtonLook(QPushButton& button) {
  Look look;
  look.lines = static_cast<int>(button.text().count(QLatin1Char('\n'))) + 1;
  look.cut = CentredInkCut(button, [&](QSize size) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = QRect(QPoint(0, 0), size);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  });
  return look;
}

Look BoxLook(QLineEdit& box) {
  Look look;
  look.lines = 1;
  look.cut = CentredInkCut(box, [&](QSize size) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = QRect(QPoint(0, 0), size);
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    return box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
  });
  return look;
}

std::map<std::string, Look> LooksOf(Form1& form) {
  std::map<std::string, Look> looks;
  for (const ControlDef& control : Form1Controls()) {
    const QString name = QString::fromUtf8(control.name);
    if (auto* label = form.findChild<CaptionLabel*>(name))
      looks[std::string(control.name)] = LabelLook(*label);
    else if (auto* button = form.findChild<QPushButton*>(name))
      looks[std::string(control.name)] = ButtonLook(*button);
    else if (auto* box = form.findChild<QLineEdit*>(name))
      looks[std::string(control.name)] = BoxLook(*box);
    else
      ADD_FAILURE() << "no " << control.name;
  }
  return looks;
}

std::unique_ptr<Form1> ShownForm1() {
  auto form = std::make_unique<Form1>();
  form->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  return form;
}

QSize DesignedSize(int dpi) {
  const WindowDef& window = Form1Window();
  return {Pixels(window.client_width, dpi), Pixels(window.client_height, dpi)};
}

// Every control at its design's place at `dpi`, in its font at that density.
void ExpectLaidOutAt(Form1& form, int dpi) {
  EXPECT_EQ(form.LaidOutDpi(), dpi);
  for (const ControlDef& control : Form1Controls()) {
    auto* widget = form.findChild<QWidget*>(QString::fromUtf8(control.name));
    ASSERT_NE(widget, nullptr) << control.name;
    const PixelRect place = Pixels(control.rect, dpi);
    EXPECT_EQ(widget->geometry(), QRect(place.left, place.top, place.width, place.height))
        << control.name << " at " << dpi << " dpi";
    const double points = control.font.points > 0 ? control.font.points : Form1Window().font_points;
    // The face's line height is about 1.07 of its size.
    EXPECT_NEAR(QFontMetricsF(widget->font()).height(), points * dpi / 72 * 1.07,
                points * dpi / 72 * 0.12)
        << control.name << " at " << dpi << " dpi";
  }
}

class Density : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override { RestoreOffscreenScreens(); }
};

// Side by side with the window at 96 dpi: the window and each control as
// large as the density makes them, each caption on as many lines, condensed
// no more, and cut nowhere it is not cut at 96 dpi.
TEST_P(Density, KeepsTheDesignsProportionsAndEveryCaptionItsLines) {
  const int dpi = GetParam();
  RestoreOffscreenScreens();
  std::map<std::string, Look> designed;
  {
    const auto form = ShownForm1();
    ASSERT_EQ(form->logicalDpiY(), 96);
    designed = LooksOf(*form);
  }
  // Large enough to hold the window at the density.
  SetOffscreenScreens({{QString(), QRect(0, 0, 2400, 2400), dpi}});
  const auto form = ShownForm1();
  ASSERT_EQ(form->logicalDpiY(), dpi);
  EXPECT_EQ(form->size(), DesignedSize(dpi));
  ExpectLaidOutAt(*form, dpi);
  const std::map<std::string, Look> looks = LooksOf(*form);
  for (const auto& [name, look] : designed) {
    SCOPED_TRACE(name);
    const Look& at = looks.at(name);
    EXPECT_EQ(at.lines, look.lines);
    EXPECT_EQ(at.condensed, look.condensed);
    if (!look.cut) {
      EXPECT_FALSE(at.cut) << "cut at " << dpi << " dpi and not at 96";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Dpi, Density, ::testing::Values(72, 120, 144, 192),
                         [](const auto& test) { return std::to_string(test.param); });

class FollowedDensity : public ::testing::Test {
 protected:
  void TearDown() override { RestoreOffscreenScreens(); }
};

// The density of the window's screen changes under it (a desktop's Xft.dpi
// set anew): the window is laid out as one made at the new density, and as
// it was once the density is back.
TEST_F(FollowedDensity, OfItsScreenAsItChanges) {
  RestoreOffscreenScreens();
  const auto form = ShownForm1();
  const QImage at96 = Unfocused(*form);
  SetOffscreenScreens({{QString(), QRect(0, 0, 2400, 2400), 120}});
  ExpectLaidOutAt(*form, 120);
  EXPECT_EQ(form->size(), DesignedSize(120));
  {
    const auto fresh = ShownForm1();
    EXPECT_TRUE(Unfocused(*form) == Unfocused(*fresh)) << "unlike a window made at 120 dpi";
  }
  SetOffscreenScreens({{QString(), QRect(0, 0, 2400, 2400), 96}});
  ExpectLaidOutAt(*form, 96);
  EXPECT_TRUE(Unfocused(*form) == at96) << "unlike the window it was at 96 dpi";
}

// Dragged onto a second screen of another density, the window takes that
// screen's density; made larger by the user than its design, it stays as
// much larger.
TEST_F(FollowedDensity, OntoAnotherScreen) {
  SetOffscreenScreens({{QString(), QRect(0, 0, 1200, 1200), 96},
                       {QStringLiteral("denser"), QRect(1200, 0, 2400, 2400), 144}});
  const auto form = ShownForm1();
  ASSERT_EQ(form->screen()->name(), QString());
  form->resize(DesignedSize(96) + QSize(100, 60));
  form->move(1300, 100);
  QTRY_COMPARE(form->screen()->name(), QStringLiteral("denser"));
  ExpectLaidOutAt(*form, 144);
  EXPECT_EQ(form->size(), DesignedSize(144) + QSize(150, 90));
}

}  // namespace
}  // namespace widmark::testing
