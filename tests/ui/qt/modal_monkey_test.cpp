// A seeded monkey on the real window with its real boxes and print dialog,
// answered by timers: while a dialog is open it presses the window's buttons
// by every channel, closes the window now and then, and answers the dialog
// at random. Runs for a bounded time; the sanitizer build runs it too.
//
// It checks: never two dialogs at once; nothing in the window changes while
// a dialog is open; a window closed under a dialog opens no further dialog
// and is destroyed soon after; the print button is back after every print.
//
// The seed is printed; WIDMARK_MONKEY_SEED=N repeats a run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ui/qt/form1.h"
#include "ui/qt/startup.h"
#include "ui/qt/support/fresh_home.h"
#include "ui/qt/support/modal_watch.h"
#include "ui/qt/widgets/caption_label.h"

namespace widmark::testing {
namespace {

constexpr qint64 kRunMs = 15'000;
// A window closed under a dialog must be gone this soon after its dialog.
constexpr qint64 kGoneWithinMs = 2'000;

std::uint32_t Seed() {
  if (const char* given = std::getenv("WIDMARK_MONKEY_SEED"))
    return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
  return 20261220;
}

class ModalMonkey {
 public:
  explicit ModalMonkey(std::uint32_t seed) : random_(seed) {
    QObject::connect(&actions_, &QTimer::timeout, [this] { Act(); });
    QObject::connect(&answers_, &QTimer::timeout, [this] { Answer(); });
    QObject::connect(&sweeper_, &QTimer::timeout, [this] { Sweep(); });
  }

  void Run() {
    clock_.start();
    actions_.start(1);
    answers_.start(2);
    sweeper_.start(50);
    loop_.exec();
    actions_.stop();
    answers_.stop();
    sweeper_.stop();
    if (window_) {
      window_->close();
      EXPECT_TRUE(QTest::qWaitFor([this] { return window_.isNull(); }, kGoneWithinMs));
    }
  }

  int windows = 0, dialogs = 0, presses_under_dialogs = 0, closes_under_dialogs = 0, prints = 0;

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  void Fail(const std::string& what) {
    if (std::exchange(failed_, true)) return;  // the first fault; the rest follow from it
    ADD_FAILURE() << what << " (seed " << seed_text_ << ", " << clock_.elapsed() << " ms in)";
    stopping_ = true;
  }

  // The main loop's turn: no dialog is open.
  void Act() {
    if (clock_.elapsed() > kRunMs) stopping_ = true;
    if (OpenModalDialog()) return;  // a late press opened one; Answer() has it
    if (closing_ && window_) {
      if (closed_at_.elapsed() > kGoneWithinMs) Fail("a window closed under a dialog stayed");
      return;
    }
    if (closing_ && counter_.shown != shown_at_close_)
      Fail("a dialog opened after the window was closed under one");
    closing_ = false;
    if (stopping_) {
      loop_.quit();
      return;
    }
    if (!window_) {
      window_ = ShowMainWindow();
      ++windows;
      if (!QTest::qWaitForWindowExposed(window_)) Fail("the window did not show");
      return;
    }

    // A print is under way further out: setting up the printer may run the
    // event loop before its dialog shows.
    if (window_->findChild<QPushButton*>(QStringLiteral("Command3"))->isHidden()) return;

    const char* name = kButtons[Pick(std::size(kButtons))];
    if (std::string_view(name) == "Command8" && Pick(4) != 0) return;  // long runs of windows
    auto* button = window_->findChild<QPushButton*>(QString::fromLatin1(name));
    if (std::string_view(name) == "Command3") ++prints;
    // Runs the command; returns once its boxes and dialogs are answered.
    QTest::mouseClick(button, Qt::LeftButton);
    if (VisibleDialogs() != 0 && !OpenModalDialog()) Fail("a dialog stayed open after its command");
    if (window_ && !closing_ &&
        window_->findChild<QPushButton*>(QStringLiteral("Command3"))->isHidden())
      Fail("the print button stayed hidden");
  }

  // A timer of its own, which no press of the monkey's can hold up: a dialog
  // that a failing guard let open inside a press would otherwise never be
  // answered.
  void Sweep() {
    if (VisibleDialogs() > 1) Fail("two dialogs open at once");
    if (clock_.elapsed() > kRunMs + 10'000 && !stopping_) Fail("the run did not end");
    if (!stopping_) return;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
        dialog->reject();
  }

  // Inside a command's dialog.
  void Answer() {
    QDialog* dialog = OpenModalDialog();
    if (!dialog || stopping_) return;
    if (VisibleDialogs() != 1) return Fail("two dialogs open at once");
    if (dialog != current_) {
      current_ = dialog;
      ++dialogs;
      if (window_) snapshot_ = Snapshot(*window_);
    }
    if (window_ && !closing_ && Snapshot(*window_) != snapshot_)
      return Fail("the window changed while a dialog was open");

    const int choice = Pick(20);
    if (choice < 9 && window_) {
      const auto channel = std::array{Channel::Accessibility, Channel::QueuedClick,
                                      Channel::Key}[static_cast<std::size_t>(Pick(3))];
      Press(*window_->findChild<QPushButton*>(
                QString::fromLatin1(kButtons[Pick(std::size(kButtons))])),
            channel);
      ++presses_under_dialogs;
    } else if (choice < 11 && window_ && !closing_) {
      closing_ = true;
      closed_at_.start();
      shown_at_close_ = counter_.shown;
      ++closes_under_dialogs;
      if (Pick(2))
        QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
      else
        window_->close();
    } else if (choice < 14) {
      dialog->reject();
    } else if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
      const QList<QAbstractButton*> buttons = box->buttons();
      buttons[Pick(static_cast<int>(buttons.size()))]->click();
    } else if (qobject_cast<QPrintDialog*>(dialog) && Pick(3) == 0) {
      dialog->accept();  // prints into a PDF file in the test's own home
    } else {
      dialog->reject();
    }
  }

  std::mt19937 random_;
  std::string seed_text_ = std::to_string(Seed());
  QEventLoop loop_;
  QTimer actions_, answers_, sweeper_;
  QElapsedTimer clock_, closed_at_;
  DialogCounter counter_;
  QPointer<Form1> window_;
  QPointer<QDialog> current_;
  std::vector<std::string> snapshot_;
  bool closing_ = false, stopping_ = false, failed_ = false;
  int shown_at_close_ = 0;
};

TEST(ModalMonkey, RealDialogsAnsweredByTimersWithPressesAndClosesUnderThem) {
  const std::uint32_t seed = Seed();
  std::cout << "modal monkey seed " << seed << " (repeat with WIDMARK_MONKEY_SEED=" << seed
            << ")\n";
  // Printed PDF files land in a fresh home, not the user's.
  const FreshHome home;
  ASSERT_TRUE(home.IsValid());
  // The monkey's own loop must outlive the windows it closes.
  QApplication::setQuitOnLastWindowClosed(false);

  ModalMonkey monkey(seed);
  monkey.Run();

  QApplication::setQuitOnLastWindowClosed(true);
  std::cout << monkey.windows << " windows, " << monkey.dialogs << " dialogs, "
            << monkey.presses_under_dialogs << " presses and " << monkey.closes_under_dialogs
            << " closes under them, " << monkey.prints << " prints\n";
  EXPECT_GT(monkey.windows, 1);
  EXPECT_GT(monkey.dialogs, 0);
  EXPECT_GT(monkey.presses_under_dialogs, 0);
  EXPECT_GT(monkey.closes_under_dialogs, 0);
  EXPECT_EQ(VisibleDialogs(), 0);
}

}  // namespace
}  // namespace widmark::testing
