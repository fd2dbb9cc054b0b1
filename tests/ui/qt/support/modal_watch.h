#pragma once

// Helpers for tests that run the window's real boxes and dialogs: act on a
// modal dialog once it is open, count the dialogs that open, and press a
// button by the channels that reach it past a modal box.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculation_inputs.h"
#include "ui/qt/widgets/caption_label.h"

namespace widmark::testing {

// The open modal dialog, if it is showing.
inline QDialog* OpenModalDialog() {
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  return dialog && dialog->isVisible() ? dialog : nullptr;
}

// The dialogs showing now, of the whole program.
inline int VisibleDialogs() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (qobject_cast<QDialog*>(widget) && widget->isVisible()) ++count;
  return count;
}

// Calls `act` once, with the modal dialog, as soon as one is open; gives up
// with a failure after `limit_ms`, rejecting what dialogs there are so that a
// test cannot hang.
inline void OnceDialogOpens(std::function<void(QDialog&)> act, int limit_ms = 10000) {
  auto* poll = new QTimer(qApp);
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  QObject::connect(poll, &QTimer::timeout, [poll, clock, act, limit_ms] {
    if (QDialog* dialog = OpenModalDialog()) {
      poll->stop();
      poll->deleteLater();
      act(*dialog);
    } else if (clock->elapsed() > limit_ms) {
      poll->stop();
      poll->deleteLater();
      ADD_FAILURE() << "no dialog opened";
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* open = qobject_cast<QDialog*>(widget)) open->reject();
    }
  });
  poll->start(5);
}

// Counts every dialog that is shown while it lives.
class DialogCounter : public QObject {
 public:
  DialogCounter() { qApp->installEventFilter(this); }
  ~DialogCounter() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show && object->isWidgetType() && qobject_cast<QDialog*>(object) &&
        static_cast<QWidget*>(object)->isWindow())
      ++shown;
    return false;
  }

  int shown = 0;
};

// The ways a press reaches a button while a modal box blocks the window's
// input: an assistive tool's press action, a queued signal, a key event sent
// straight to the button.
enum class Channel { Accessibility, QueuedClick, Key };

inline const char* ChannelName(Channel channel) {
  switch (channel) {
    case Channel::Accessibility:
      return "Accessibility";
    case Channel::QueuedClick:
      return "QueuedClick";
    case Channel::Key:
      break;
  }
  return "Key";
}

inline void Press(QPushButton& button, Channel channel) {
  switch (channel) {
    case Channel::Accessibility: {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
      ASSERT_NE(accessible, nullptr);
      ASSERT_NE(accessible->actionInterface(), nullptr);
      accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      break;
    }
    case Channel::QueuedClick:
      QMetaObject::invokeMethod(&button, &QAbstractButton::click, Qt::QueuedConnection);
      break;
    case Channel::Key:
      QTest::keyClick(&button, Qt::Key_Space);
      break;
  }
}

// Long enough for a press action's animated click to land.
inline constexpr int kPressLandsMs = 400;

// Every button of the window, each of which starts a command.
inline const char* const kButtons[] = {"Command1",  "Command2", "Command3", "Command4",
                                       "Command5",  "Command7", "Command8", "Command9",
                                       "Command10", "Command11"};

// What a command could change: the texts, the result and the buttons shown.
inline std::vector<std::string> Snapshot(const QWidget& form) {
  std::vector<std::string> state;
  for (std::string_view box : kInputBoxNamesByNumber)
    state.push_back(form.findChild<QLineEdit*>(QString::fromUtf8(box))->text().toStdString());
  state.push_back(
      form.findChild<CaptionLabel*>(QStringLiteral("Label24"))->Caption().toStdString());
  for (const char* button : kButtons)
    state.push_back(std::string(button) +
                    (form.findChild<QPushButton*>(QString::fromLatin1(button))->isHidden()
                         ? " hidden"
                         : " shown"));
  return state;
}

}  // namespace widmark::testing
