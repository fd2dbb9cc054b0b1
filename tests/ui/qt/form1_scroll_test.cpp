// The window within its screen: on a screen too small for it, opened no
// larger than the screen holds and scrolling; made smaller than designed by
// the user, scrolling rather than cutting controls off; as designed or
// larger, without scroll bars and as it always was.

#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <string>

#include "support/offscreen_screens.h"
#include "ui/qt/form1.h"
#include "ui/qt/startup.h"
#include "ui/qt/support/designed_controls.h"
#include "ui/window/control_table.h"

namespace widmark::testing {
namespace {

const QSize kDesigned(641, 734);

QScrollArea& ScrollArea(Form1& form) {
  auto* area = form.findChild<QScrollArea*>();
  if (!area) ADD_FAILURE() << "the window has no scroll area";
  return *area;
}

// The part of the client area that the window shows, in its coordinates.
QRect InView(Form1& form) {
  QScrollArea& area = ScrollArea(form);
  return QRect(-form.ClientArea().pos(), area.viewport()->size());
}

// Whether as much of `place` shows as the window can show of it.
::testing::AssertionResult ShowsAsMuchAsFits(Form1& form, const QRect& place) {
  const QRect view = InView(form);
  const QRect shown = view & place;
  if (shown.width() == std::min(view.width(), place.width()) &&
      shown.height() == std::min(view.height(), place.height()))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "shows " << shown.width() << "x" << shown.height()
                                       << " of " << place.width() << "x" << place.height();
}

QRect PlaceOf(Form1& form, const std::string& name) {
  auto* control = form.ClientArea().findChild<QWidget*>(QString::fromStdString(name));
  if (!control) ADD_FAILURE() << "no " << name;
  return control ? control->geometry() : QRect();
}

QImage Rendered(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_RGB32);
  image.fill(Qt::magenta);
  widget.render(&image);
  return image;
}

class Form1Scroll : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<Form1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void TearDown() override {
    form.reset();
    RestoreOffscreenScreens();
  }

  std::unique_ptr<Form1> form;
};

// As designed, the client area fills the window exactly, no scroll bar
// shows, and the window draws what its client area does.
TEST_F(Form1Scroll, AsDesignedShowsNoScrollBarAndJustTheClientArea) {
  ASSERT_EQ(form->size(), kDesigned);
  QScrollArea& area = ScrollArea(*form);
  EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area.verticalScrollBar()->isVisible());
  EXPECT_EQ(form->ClientArea().geometry(), QRect(QPoint(0, 0), kDesigned));
  EXPECT_EQ(form->ClientArea().mapTo(form.get(), QPoint(0, 0)), QPoint(0, 0));
  if (QWidget* focused = form->focusWidget()) focused->clearFocus();
  EXPECT_TRUE(Rendered(*form) == Rendered(form->ClientArea()));
}

// Larger than designed: more of the lowest labels and of the back colour,
// no scroll bar, and the client area as large as the window.
TEST_F(Form1Scroll, LargerThanDesignedGrowsTheClientAreaWithoutScrollBars) {
  form->resize(800, 1000);
  QApplication::processEvents();
  QScrollArea& area = ScrollArea(*form);
  EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area.verticalScrollBar()->isVisible());
  EXPECT_EQ(form->ClientArea().geometry(), QRect(0, 0, 800, 1000));
  EXPECT_EQ(form->ClientArea().palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
  // The bottom right corner, beyond every control, shows the back colour.
  EXPECT_EQ(QColor(Rendered(*form).pixel(790, 990)), QColor(0xC0, 0xC0, 0xC0));
}

// Smaller than designed: the client area keeps its size and scrolls, with
// scroll bars, by the wheel too; the window stays sizable down to nothing.
TEST_F(Form1Scroll, SmallerThanDesignedScrollsTheWholeClientArea) {
  EXPECT_EQ(form->minimumSize(), QSize(0, 0));
  form->resize(300, 200);
  QApplication::processEvents();
  QScrollArea& area = ScrollArea(*form);
  area.verticalScrollBar()->setValue(0);
  EXPECT_EQ(form->size(), QSize(300, 200));
  EXPECT_TRUE(area.horizontalScrollBar()->isVisible());
  EXPECT_TRUE(area.verticalScrollBar()->isVisible());
  EXPECT_EQ(form->ClientArea().size(), kDesigned);

  // The wheel over the controls scrolls down, and back up: as the window
  // system hands the wheel on, to the window, whose control under the
  // pointer passes it on to the scroll area underneath.
  const QPoint over(20, 100);
  ASSERT_TRUE(form->ClientArea().isAncestorOf(form->childAt(over)));
  const auto wheel = [&](int notches) {
    QWindowSystemInterface::handleWheelEvent(form->windowHandle(), over, form->mapToGlobal(over),
                                             QPoint(), QPoint(0, 120 * notches));
    QWindowSystemInterface::flushWindowSystemEvents();
  };
  wheel(-1);
  EXPECT_GT(area.verticalScrollBar()->value(), 0);
  wheel(1);
  EXPECT_EQ(area.verticalScrollBar()->value(), 0);

  // Scrolled to its far corner, the lowest and rightmost controls show.
  area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());
  area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
  EXPECT_TRUE(InView(*form).contains(PlaceOf(*form, "Command3")));
  EXPECT_EQ(InView(*form).bottomRight(), QPoint(kDesigned.width() - 1, kDesigned.height() - 1));
}

// Each control that takes the focus, by Tab or otherwise, scrolls into
// view; and a screen reader finds it where it shows.
TEST_F(Form1Scroll, TheFocusedControlScrollsIntoView) {
  form->resize(260, 180);
  QApplication::processEvents();
  const std::vector<std::string> order = DesignedTabOrder();
  for (std::size_t step = 1; step <= order.size(); ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    const std::string& name = order[step % order.size()];
    ASSERT_EQ(QApplication::focusWidget()->objectName().toStdString(), name);
    EXPECT_TRUE(ShowsAsMuchAsFits(*form, PlaceOf(*form, name))) << name << " after Tab";
  }
  // The focus set by the program, as an assistive tool sets it.
  auto* last = form->ClientArea().findChild<QWidget*>(QStringLiteral("Command3"));
  ASSERT_NE(last, nullptr);
  ScrollArea(*form).verticalScrollBar()->setValue(0);
  last->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  EXPECT_TRUE(ShowsAsMuchAsFits(*form, last->geometry()));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(last);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->rect(), QRect(last->mapToGlobal(QPoint(0, 0)), last->size()));
}

struct SmallScreen {
  const char* name;
  QRect geometry;
};

void PrintTo(const SmallScreen& screen, std::ostream* os) { *os << screen.name; }

class OnASmallScreen : public ::testing::TestWithParam<SmallScreen> {
 protected:
  void TearDown() override { RestoreOffscreenScreens(); }
};

// A laptop's 1366 x 768 less a panel, and 1920 x 1080 at 150 %, which the
// window sees as 1280 x 720: it opens whole within the screen with its
// frame, and every control can be reached.
TEST_P(OnASmallScreen, OpensWithinItAndScrolls) {
  const SmallScreen& small = GetParam();
  SetOffscreenScreens({{QStringLiteral("small"), small.geometry, 96}});
  const QPointer<Form1> window = ShowMainWindow();
  ASSERT_TRUE(window);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  const QRect available = window->screen()->availableGeometry();
  EXPECT_TRUE(available.contains(window->frameGeometry()))
      << window->frameGeometry().height() << " high in " << available.height();
  EXPECT_EQ(window->frameGeometry().height(), available.height());
  // As wide as designed and its scroll bar: no horizontal scroll bar.
  QScrollArea& area = ScrollArea(*window);
  EXPECT_TRUE(area.verticalScrollBar()->isVisible());
  EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
  EXPECT_EQ(area.viewport()->width(), kDesigned.width());
  area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
  EXPECT_GE(InView(*window).bottom(), kDesigned.height() - 1) << "the bottom cannot be reached";
  window->close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000));
}

INSTANTIATE_TEST_SUITE_P(Screens, OnASmallScreen,
                         ::testing::Values(SmallScreen{"Laptop", QRect(0, 0, 1366, 728)},
                                           SmallScreen{"FullHdAt150", QRect(0, 0, 1280, 720)}),
                         [](const auto& test) { return std::string(test.param.name); });

// Where the screen holds the window, it opens as designed.
TEST(OnALargeScreen, OpensAsDesigned) {
  SetOffscreenScreens({{QStringLiteral("large"), QRect(0, 0, 1280, 1024), 96}});
  const QPointer<Form1> window = ShowMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(window->size(), kDesigned);
  EXPECT_FALSE(ScrollArea(*window).verticalScrollBar()->isVisible());
  window->close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000));
  RestoreOffscreenScreens();
}

}  // namespace
}  // namespace widmark::testing
