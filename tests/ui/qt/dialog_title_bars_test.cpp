// The window's real boxes and print dialog under the buttons of a title bar
// that Qt draws itself (native Wayland): a compositor's larger size, such as
// a maximized one, and a minimize. The offscreen platform stands in for the
// compositor: it takes any size a window is given, as a maximizing one does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <functional>
#include <map>

#include "ui/qt/dialog_title_bars.h"
#include "ui/qt/form1.h"
#include "ui/qt/support/modal_watch.h"

namespace widmark::testing {
namespace {

const QSize kAnySize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

class DialogTitleBarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qApp->installEventFilter(&title_bars);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }
  void TearDown() override { qApp->removeEventFilter(&title_bars); }

  // Shows the verdict box and calls `act` with it, while it is open.
  void WithTheBox(const std::function<void(QMessageBox&)>& act) {
    bool seen = false;
    OnceDialogOpens([&](QDialog& dialog) {
      seen = true;
      auto* box = qobject_cast<QMessageBox*>(&dialog);
      if (!box)
        ADD_FAILURE() << "no message box";
      else
        act(*box);
      dialog.accept();
    });
    const MessageRequest request{"有罪です", "計算した結果\r\n\r\n0.1710825893となりました。",
                                 ButtonSet::OkOnly};
    form.Services().ShowMessage(request);
    EXPECT_TRUE(seen);
  }

  DialogTitleBars title_bars;
  Form1 form;
};

// Where each widget shown in the dialog lies (its text, its buttons).
std::map<const QWidget*, QRect> Places(const QWidget& dialog) {
  std::map<const QWidget*, QRect> places;
  for (const QWidget* widget : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (widget->isVisible()) places[widget] = widget->geometry();
  EXPECT_GE(places.size(), 2u) << "no text and buttons in the dialog";
  return places;
}

// The compositor's size for the dialog, as a configure event brings it.
void Resize(QWidget& dialog, const QSize& size) {
  dialog.windowHandle()->resize(size);
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.size() == size; }, 2000))
      << "the dialog is " << dialog.width() << " x " << dialog.height();
  QTest::qWait(20);  // the layout requests that a new size posts
}

TEST_F(DialogTitleBarsTest, ABoxTakesALargerSizeWithItsContentAtItsOwnSizeInTheMiddle) {
  WithTheBox([](QMessageBox& box) {
    QTest::qWait(20);  // after its own show event has fixed its size
    const QSize own = box.size();
    ASSERT_EQ(box.minimumSize(), own);
    // The box asks for its own size; its window takes any size from it up.
    EXPECT_EQ(box.maximumSize(), own);
    EXPECT_EQ(box.windowHandle()->minimumSize(), own);
    EXPECT_EQ(box.windowHandle()->maximumSize(), kAnySize);
    const auto places = Places(box);
    const QMargins margins = box.contentsMargins();

    // 301 x 201 larger: the content moves 150 right and 100 down, as it is.
    Resize(box, own + QSize(301, 201));
    for (const auto& [widget, place] : places)
      EXPECT_EQ(widget->geometry(), place.translated(150, 100))
          << widget->metaObject()->className();
    // The box's own layout requests change nothing.
    QCoreApplication::postEvent(&box, new QEvent(QEvent::LayoutRequest));
    QTest::qWait(20);
    EXPECT_EQ(box.size(), own + QSize(301, 201));
    for (const auto& [widget, place] : places)
      EXPECT_EQ(widget->geometry(), place.translated(150, 100))
          << widget->metaObject()->className();

    // Back at its own size, the box is as it was.
    Resize(box, own);
    EXPECT_EQ(box.contentsMargins(), margins);
    for (const auto& [widget, place] : places)
      EXPECT_EQ(widget->geometry(), place) << widget->metaObject()->className();
    EXPECT_EQ(box.windowHandle()->maximumSize(), kAnySize);
  });
}

TEST_F(DialogTitleBarsTest, AMinimizedBoxIsShownAgainAndStaysOpen) {
  WithTheBox([&](QMessageBox& box) {
    QWindow& window = *box.windowHandle();
    window.setWindowStates(Qt::WindowMinimized);  // as the title bar's button does
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.windowStates() == Qt::WindowNoState; }, 2000));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), &box);
    EXPECT_FALSE(form.isMinimized());
  });
}

// Qt lays out a dialog that it lets the user resize: it is left as it is.
TEST_F(DialogTitleBarsTest, TheResizablePrintDialogIsLeftToItsLayout) {
  bool seen = false;
  OnceDialogOpens([&](QDialog& dialog) {
    seen = true;
    QTest::qWait(20);
    ASSERT_NE(dialog.minimumSize(), dialog.maximumSize());
    const QSize most = dialog.windowHandle()->maximumSize();
    const QMargins margins = dialog.contentsMargins();
    Resize(dialog, dialog.size() + QSize(301, 201));
    EXPECT_EQ(dialog.contentsMargins(), margins);
    EXPECT_EQ(dialog.windowHandle()->maximumSize(), most);
    dialog.reject();
  });
  form.Services().PrintWindow({});
  EXPECT_TRUE(seen);
}

// Elsewhere the window manager draws the title bars.
TEST(DialogTitleBarsPlatform, IsInstalledOnWaylandOnly) {
  ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("wayland"));
  EXPECT_FALSE(WatchDialogTitleBars(*qApp));
}

}  // namespace
}  // namespace widmark::testing
