// A print through the real window and its print dialog, with 印刷する pressed
// as a user or an assistive tool presses it: the page is the one printed with
// nothing focused, and the keyboard focus is back on 印刷する afterwards, the
// print done, cancelled or failed. (On the offscreen platform the window is
// not active again when the page is drawn, so its controls show no marks
// either way; form1_print_test draws the active window with its marks on the
// screen, and the check over the accessibility bus prints on X.)

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <string>

#include "ui/qt/form1.h"
#include "ui/qt/printing/poppler_reading.h"
#include "ui/qt/support/fresh_home.h"
#include "ui/qt/support/modal_watch.h"

namespace widmark::testing {
namespace {

enum class Pressed { ByClick, ByTabAndSpace, ByAccessibilityAction, WithNothingFocused };
enum class Ending { Printed, Cancelled, Failed };

const char* Name(Pressed pressed) {
  switch (pressed) {
    case Pressed::ByClick:
      return "a click";
    case Pressed::ByTabAndSpace:
      return "Tab and Space";
    case Pressed::ByAccessibilityAction:
      return "an accessibility action, the cursor in Text1";
    case Pressed::WithNothingFocused:
      break;
  }
  return "an accessibility action, nothing focused";
}

const char* Name(Ending ending) {
  switch (ending) {
    case Ending::Printed:
      return "printed";
    case Ending::Cancelled:
      return "cancelled";
    case Ending::Failed:
      break;
  }
  return "failed";
}

// The window's part of a page: inside the frame that the page draws round
// it, the first ink from the top.
QImage WindowOnPage(const QImage& page) {
  const auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 160; };
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      if (!dark(x, y)) continue;
      int right = x, bottom = y;
      while (right + 1 < page.width() && dark(right + 1, y)) ++right;
      while (bottom + 1 < page.height() && dark(x, bottom + 1)) ++bottom;
      return page.copy(QRect(QPoint(x, y), QPoint(right, bottom)));
    }
  return QImage();
}

class PrintPressed : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dialog's choice must be a PDF file: ctest hides the machine's printers.
    ASSERT_TRUE(QPrinterInfo::availablePrinters().isEmpty()) << "run through ctest";
    ASSERT_TRUE(home.IsValid());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // A cursor that does not blink: shown whenever its box has the focus.
    flash_time = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
  }
  void TearDown() override { QApplication::setCursorFlashTime(flash_time); }

  QPushButton& Print() { return *form.findChild<QPushButton*>(QStringLiteral("Command3")); }
  QLineEdit& Box(const char* name) {
    return *form.findChild<QLineEdit*>(QString::fromLatin1(name));
  }
  std::string FocusName() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : "(nothing)";
  }
  // The file that the dialog offers on a machine without printers.
  QString Offered() const {
    return QDir(QDir::homePath()).filePath(QStringLiteral("Widmark法算定計算.pdf"));
  }

  // Presses 印刷する as `pressed` says and ends the dialog as `ending` says;
  // the window on the page, when printed.
  std::optional<QImage> PrintAndPress(Pressed pressed, Ending ending) {
    QFile::remove(Offered());
    QDir(Offered()).removeRecursively();
    // A folder in the file's place: the page cannot be written.
    if (ending == Ending::Failed) {
      EXPECT_TRUE(QDir().mkpath(Offered()));
    }
    // Active, as the window is when a user presses its button.
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    bool box_seen = false;
    OnceDialogOpens([&](QDialog& dialog) {
      if (ending == Ending::Cancelled) {
        dialog.reject();
        return;
      }
      if (ending == Ending::Failed) {
        OnceDialogOpens([&](QDialog& box) {
          box_seen = qobject_cast<QMessageBox*>(&box) != nullptr;
          box.accept();
        });
      }
      dialog.accept();
    });
    switch (pressed) {
      case Pressed::ByClick:
        QTest::mouseClick(&Print(), Qt::LeftButton);
        break;
      case Pressed::ByTabAndSpace:
        Box("Text13").setFocus(Qt::MouseFocusReason);
        for (int tabs = 0; tabs < 30 && QApplication::focusWidget() != &Print(); ++tabs)
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(FocusName(), "Command3");
        QTest::keyClick(&Print(), Qt::Key_Space);
        break;
      case Pressed::ByAccessibilityAction:
      case Pressed::WithNothingFocused:
        if (pressed == Pressed::ByAccessibilityAction) {
          QLineEdit& box = Box("Text1");
          QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() / 2, box.height() / 2));
          EXPECT_EQ(FocusName(), "Text1");
        } else if (QWidget* focus = QApplication::focusWidget()) {
          focus->clearFocus();
        }
        Press(Print(), Channel::Accessibility);
        break;
    }
    // The press action's click is animated; the print then runs to its end.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Print().isDown() && !OpenModalDialog(); }));
    QTest::qWait(kPressLandsMs);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !OpenModalDialog() && Print().isVisible(); }));
    EXPECT_EQ(box_seen, ending == Ending::Failed);
    if (ending != Ending::Printed) return std::nullopt;
    const auto page = PageImage(Offered(), 72, 1, false);
    if (!page) return std::nullopt;
    return WindowOnPage(*page);
  }

  FreshHome home;
  Form1 form;
  int flash_time = 0;
};

TEST_F(PrintPressed, LeavesNoKeyboardMarksOnThePageAndTheFocusOnTheButton) {
  const std::optional<QImage> reference =
      PrintAndPress(Pressed::WithNothingFocused, Ending::Printed);
  ASSERT_TRUE(reference && !reference->isNull());
  // The window heads the page, at least half the page's width.
  EXPECT_GT(reference->width(), 250);
  for (const Ending ending : {Ending::Printed, Ending::Cancelled, Ending::Failed})
    for (const Pressed pressed :
         {Pressed::ByClick, Pressed::ByTabAndSpace, Pressed::ByAccessibilityAction}) {
      SCOPED_TRACE(std::string(Name(pressed)) + ", " + Name(ending));
      const std::optional<QImage> window = PrintAndPress(pressed, ending);
      if (ending == Ending::Printed) {
        ASSERT_TRUE(window);
        EXPECT_TRUE(*window == *reference) << "the page shows a cursor or a focus frame";
      }
      // The window's focus, which it has again once the desktop makes it
      // active again.
      EXPECT_EQ(form.focusWidget(), &Print());
      form.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
      EXPECT_EQ(FocusName(), "Command3");
    }
}

}  // namespace
}  // namespace widmark::testing
