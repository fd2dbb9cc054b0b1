// The window's real message boxes and print dialog. While one is open no
// command of the window runs, whatever channel presses its button; a close
// of the window then rejects the dialog and ends the window once the dialog
// is gone, with no memory error (the sanitizer build runs this too).

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "ui/qt/form1.h"
#include "ui/qt/startup.h"
#include "ui/qt/support/modal_watch.h"

namespace widmark::testing {
namespace {

QPushButton& Button(QWidget& form, const char* name) {
  return *form.findChild<QPushButton*>(QString::fromLatin1(name));
}

// A button that opens a dialog, and how many dialogs a press of it opens
// when each is rejected.
struct Opener {
  const char* button;
  int dialogs;
};

// The verdict box, the inquiry (its question, then the other answer) and the
// print dialog.
const Opener kOpeners[] = {{"Command1", 1}, {"Command5", 2}, {"Command3", 1}};

// Rejects every dialog that opens, `count` of them, one after the other.
void RejectDialogs(int count) {
  if (count <= 0) return;
  OnceDialogOpens([count](QDialog& dialog) {
    dialog.reject();
    RejectDialogs(count - 1);
  });
}

struct PressCase {
  Opener opener;
  Channel channel;
};

std::string CaseName(const PressCase& c) {
  return std::string(c.opener.button) + "Open" + ChannelName(c.channel);
}

void PrintTo(const PressCase& c, std::ostream* os) { *os << CaseName(c); }

class PressUnderADialog : public ::testing::TestWithParam<PressCase> {};

TEST_P(PressUnderADialog, RunsNoCommandAndChangesNothing) {
  Form1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const DialogCounter counter;
  // Rejects every dialog but the one under test, such as one that a failing
  // guard let open (a key press runs its command at once, inside the press).
  QPointer<QDialog> kept;
  QTimer sweeper;
  QObject::connect(&sweeper, &QTimer::timeout, [&kept] {
    if (QDialog* dialog = OpenModalDialog(); dialog && dialog != kept) dialog->reject();
  });
  bool pressed = false;
  OnceDialogOpens([&](QDialog& dialog) {
    kept = &dialog;
    sweeper.start(20);
    const std::vector<std::string> before = Snapshot(form);
    for (const char* name : kButtons) Press(Button(form, name), GetParam().channel);
    QTest::qWait(kPressLandsMs);
    pressed = true;
    EXPECT_EQ(OpenModalDialog(), &dialog) << "the dialog closed, or another opened over it";
    EXPECT_EQ(VisibleDialogs(), 1);
    EXPECT_EQ(Snapshot(form), before);
    EXPECT_TRUE(form.isVisible());
    kept = nullptr;  // this one too now, and the inquiry's answer after it
  });
  QTest::mouseClick(&Button(form, GetParam().opener.button), Qt::LeftButton);
  sweeper.stop();

  EXPECT_TRUE(pressed);
  EXPECT_EQ(counter.shown, GetParam().opener.dialogs);
  EXPECT_EQ(VisibleDialogs(), 0);
  EXPECT_TRUE(form.isVisible());
  // The window takes commands again.
  RejectDialogs(1);
  QTest::mouseClick(&Button(form, "Command7"), Qt::LeftButton);
  EXPECT_EQ(counter.shown, GetParam().opener.dialogs + 1);
}

std::vector<PressCase> PressCases() {
  std::vector<PressCase> cases;
  for (const Opener& opener : kOpeners)
    for (Channel channel : {Channel::Accessibility, Channel::QueuedClick, Channel::Key})
      cases.push_back({opener, channel});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, PressUnderADialog, ::testing::ValuesIn(PressCases()),
                         [](const auto& test) { return CaseName(test.param); });

struct CloseCase {
  Opener opener;
  const char* how;
  std::function<void(QWidget&)> close;
};

std::string CaseName(const CloseCase& c) { return std::string(c.opener.button) + "Open" + c.how; }

void PrintTo(const CloseCase& c, std::ostream* os) { *os << CaseName(c); }

class CloseUnderADialog : public ::testing::TestWithParam<CloseCase> {};

// The window as main makes it, which destroys itself once closed.
TEST_P(CloseUnderADialog, RejectsTheDialogThenEndsTheWindow) {
  const QPointer<Form1> form = ShowMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  const DialogCounter counter;
  QPointer<QDialog> open;
  OnceDialogOpens([&](QDialog& dialog) {
    open = &dialog;
    GetParam().close(*form);
  });
  QTest::mouseClick(&Button(*form, GetParam().opener.button), Qt::LeftButton);

  EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, 10000)) << "the window stayed";
  EXPECT_TRUE(open.isNull()) << "the dialog outlived the window";
  EXPECT_EQ(counter.shown, 1) << "a box opened after the close";
  EXPECT_EQ(VisibleDialogs(), 0);
}

// A dialog of the program that the window's services did not open (one of
// another window, or of a helper) is left alone by the window's close.
TEST(CloseUnderADialog, LeavesOtherDialogsOfTheProgramOpen) {
  const QPointer<Form1> form = ShowMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  QDialog other;
  other.show();
  QPointer<QDialog> open;
  OnceDialogOpens([&](QDialog& dialog) {
    open = &dialog;
    form->close();
  });
  QTest::mouseClick(&Button(*form, "Command1"), Qt::LeftButton);

  EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, 10000)) << "the window stayed";
  EXPECT_TRUE(open.isNull()) << "the box outlived the window";
  EXPECT_TRUE(other.isVisible()) << "a dialog the window did not open was rejected";
  other.close();
}

std::vector<CloseCase> CloseCases() {
  std::vector<CloseCase> cases;
  for (const Opener& opener : kOpeners) {
    cases.push_back({opener, "Close", [](QWidget& form) { form.close(); }});
    cases.push_back({opener, "QueuedClose", [](QWidget& form) {
                       QMetaObject::invokeMethod(&form, &QWidget::close, Qt::QueuedConnection);
                     }});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseUnderADialog, ::testing::ValuesIn(CloseCases()),
                         [](const auto& test) { return CaseName(test.param); });

}  // namespace
}  // namespace widmark::testing
