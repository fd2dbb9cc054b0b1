// QtWindowServices::ShowMessage on a real QMessageBox, under every platform
// button layout that Qt knows.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEnterEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/text_compare.h"
#include "ui/qt/qt_window_services.h"

namespace widmark {
namespace {

// Stands in for a desktop theme with its own dialog button order.
class ButtonLayoutStyle : public QProxyStyle {
 public:
  // The proxy takes ownership of the Fusion style it wraps, so every hint not overridden below
  // looks the same on each desktop.
  explicit ButtonLayoutStyle(QDialogButtonBox::ButtonLayout layout)
      : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), layout_(layout) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    // Qt's dialog button boxes ask for this hint when they arrange their buttons, so answering it
    // is enough to imitate another platform's order.
    if (hint == SH_DialogButtonLayout) return layout_;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }

 private:
  QDialogButtonBox::ButtonLayout layout_;
};

// Runs `inspect` on the message box once it is open, while ShowMessage waits.
MessageReply ShowAndInspect(QtWindowServices& services, const MessageRequest& request,
                            std::function<void(QMessageBox&)> inspect) {
  // Set once the box has been inspected. It keeps the timer from inspecting twice and shows at the
  // end whether a box opened at all.
  bool seen = false;
  QTimer poll;
  // ShowMessage does not return until the box is closed, so the inspection has to run from within
  // the box's own event loop; a timer does that.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || seen) return;
    // Set before the call, because `inspect` sends events and may let the timer fire again while
    // it is still at work.
    seen = true;
    inspect(*box);
    // `inspect` is expected to close the box. If it does not, the box is closed here, so that the
    // test fails instead of waiting forever.
    if (box->isVisible()) {
      ADD_FAILURE() << "the box is still open";
      box->done(0);
    }
  });
  // Started before the blocking call below; afterwards it would be too late.
  poll.start(5);
  const MessageReply reply = services.ShowMessage(request);
  EXPECT_TRUE(seen) << "no message box opened";
  return reply;
}

// The box's buttons from left to right.
std::vector<QAbstractButton*> ButtonsInPlace(QMessageBox& box) {
  const QList<QAbstractButton*> list = box.buttons();
  std::vector<QAbstractButton*> buttons(list.begin(), list.end());
  // The list from buttons() says nothing about places on the screen, so the buttons are sorted by
  // their global x coordinate.
  std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) {
    return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
  });
  return buttons;
}

class MessageBoxTest : public ::testing::Test {
 protected:
  // The application's style outlives a test, so one set by a test would carry over to the next.
  // Fusion is put back after every test, failed ones included.
  void TearDown() override {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  }

  QWidget window;
  // Declared after `window`, which it is built from, so it is also destroyed before it.
  QtWindowServices services{window};
};

// Every box, the explanations too, is an alert to a screen reader, named by
// its title with its whole text as the value: Orca 43 reads the text of an
// alert whatever it holds, but of a dialog only the lines of three or more
// blank-separated words, which leaves a Japanese sentence unread.
TEST_F(MessageBoxTest, EveryBoxIsAnAlertToAScreenReaderWithItsWholeText) {
  for (const ButtonSet buttons : {ButtonSet::OkOnly, ButtonSet::YesNo}) {
    // The text mixes a blank line, CR LF pairs and a leading ideographic space; each pair has to
    // arrive as a single line feed, with the space kept.
    const MessageRequest request{"お尋ね", "一行目\r\n\r\n　三行目", buttons};
    ShowAndInspect(services, request, [&](QMessageBox& box) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
      ASSERT_NE(accessible, nullptr);
      EXPECT_EQ(accessible->role(), QAccessible::AlertMessage);
      EXPECT_SAME_TEXT("お尋ね", accessible->text(QAccessible::Name).toStdString());
      EXPECT_SAME_TEXT("一行目\n\n　三行目", accessible->text(QAccessible::Value).toStdString());
      // Only closes the box; the reply does not matter here.
      box.done(0);
    });
  }
}

TEST_F(MessageBoxTest, AnOkBoxHasOneOkButtonNoIconAndOneLineBreakPerCrLf) {
  const MessageRequest request{"注意", "　一行目 \r\n\r\n二行目", ButtonSet::OkOnly};
  const MessageReply reply = ShowAndInspect(services, request, [&](QMessageBox& box) {
    EXPECT_SAME_TEXT("注意", box.windowTitle().toStdString());
    // Two CR LF pairs become two line feeds, while the ideographic space at the start and the
    // plain space before the break stay as they are.
    EXPECT_SAME_TEXT("　一行目 \n\n二行目", box.text().toStdString());
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
    EXPECT_TRUE(box.isModal());
    EXPECT_EQ(box.parentWidget(), &window);
    ASSERT_EQ(box.buttons().size(), 1);
    EXPECT_EQ(box.buttons()[0]->text(), QStringLiteral("OK"));
    // The only button is both the default and the escape button, so Escape closes the box with Ok,
    // as the reply below confirms.
    EXPECT_EQ(box.defaultButton(), box.buttons()[0]);
    EXPECT_EQ(box.escapeButton(), box.buttons()[0]);
    QTest::keyClick(&box, Qt::Key_Escape);
  });
  EXPECT_EQ(reply, MessageReply::Ok);
}

// The text can be selected with the mouse as far as the style lets it, also
// by a drag that starts without the pointer having entered the label first.
TEST_F(MessageBoxTest, TheTextIsSelectableWithTheMouseAsTheStyleSays) {
  for (const bool enters_first : {true, false}) {
    SCOPED_TRACE(enters_first ? "the pointer enters first" : "a press without an enter");
    const MessageRequest request{"注意", "一行目の文\r\n二行目の文", ButtonSet::OkOnly};
    ShowAndInspect(services, request, [&](QMessageBox& box) {
      // The name that QMessageBox itself gives to the label with its text.
      auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      ASSERT_NE(label, nullptr);
      const auto style_flags = Qt::TextInteractionFlags(
          box.style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, &box));
      // The rest of the test rests on this: with a style that forbids selecting by mouse, the drag
      // below could prove nothing.
      ASSERT_TRUE(style_flags & Qt::TextSelectableByMouse);
      EXPECT_FALSE(label->hasSelectedText());
      // A little inside the label's corner, so that the drag begins on the text's first line.
      const QPoint from = label->contentsRect().topLeft() + QPoint(12, 4);
      if (enters_first) {
        // Sent by hand, because the synthesized press below is not relied on to produce an enter
        // event. Once the pointer has entered, the style's flags must be in force.
        QEnterEvent enter(from, from, label->mapToGlobal(QPointF(from)));
        QApplication::sendEvent(label, &enter);
        EXPECT_EQ(label->textInteractionFlags(), style_flags);
      }
      QTest::mousePress(label, Qt::LeftButton, {}, from);
      QTest::mouseMove(label, label->contentsRect().bottomRight() - QPoint(2, 2));
      QTest::mouseRelease(label, Qt::LeftButton, {},
                          label->contentsRect().bottomRight() - QPoint(2, 2));
      // In the second round no enter event was sent, so the press alone must have put the flags in
      // force in time for its own drag.
      EXPECT_EQ(label->textInteractionFlags(), style_flags);
      EXPECT_TRUE(label->hasSelectedText());
      // Two characters are enough to show that the selection is from the message, and they do not
      // depend on how a selected line break is returned.
      EXPECT_TRUE(box.text().contains(label->selectedText().left(2)))
          << label->selectedText().toStdString();
      box.done(0);
    });
  }
}

// Stands in for a style that lets the keyboard select a box's text too.
class KeyboardSelectionStyle : public QProxyStyle {
 public:
  KeyboardSelectionStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    // Both flags together, unlike a style that offers the mouse alone; all other hints come from
    // Fusion.
    if (hint == SH_MessageBox_TextInteractionFlags)
      return Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

TEST_F(MessageBoxTest, TextThatTheKeyboardMaySelectIsSelectableFromTheStart) {
  // Set before the box opens, since the box takes its flags from the style in use then. The
  // application owns the style from here on.
  QApplication::setStyle(new KeyboardSelectionStyle);
  const MessageRequest request{"注意", "一行目の文", ButtonSet::OkOnly};
  ShowAndInspect(services, request, [&](QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    // Checked before any pointer event: a keyboard user never enters the label with the mouse, so
    // the flags cannot wait for that.
    EXPECT_EQ(label->textInteractionFlags(),
              Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.done(0);
  });
}

// One way to answer the question. `act` must close the box, and it receives the buttons by their
// place on the screen, the left one as `yes`.
struct YesNoCase {
  const char* what;
  std::function<void(QMessageBox&, QAbstractButton& yes, QAbstractButton& no)> act;
  MessageReply reply;
};

// Enter answers through the default button; Escape and the close box both count as No, so
// dismissing the question never agrees to it.
const YesNoCase kYesNoCases[] = {
    {"Enter", [](QMessageBox& box, auto&, auto&) { QTest::keyClick(&box, Qt::Key_Return); },
     MessageReply::Yes},
    {"Escape", [](QMessageBox& box, auto&, auto&) { QTest::keyClick(&box, Qt::Key_Escape); },
     MessageReply::No},
    {"the close box", [](QMessageBox& box, auto&, auto&) { box.close(); }, MessageReply::No},
    {"a click on Yes",
     [](QMessageBox&, QAbstractButton& yes, auto&) { QTest::mouseClick(&yes, Qt::LeftButton); },
     MessageReply::Yes},
    {"a click on No",
     [](QMessageBox&, auto&, QAbstractButton& no) { QTest::mouseClick(&no, Qt::LeftButton); },
     MessageReply::No},
};

const QDialogButtonBox::ButtonLayout kLayouts[] = {
    QDialogButtonBox::WinLayout, QDialogButtonBox::MacLayout, QDialogButtonBox::KdeLayout,
    QDialogButtonBox::GnomeLayout, QDialogButtonBox::AndroidLayout};

TEST_F(MessageBoxTest, YesComesFirstAndIsTheDefaultWhateverThePlatformsButtonOrder) {
  for (const QDialogButtonBox::ButtonLayout layout : kLayouts) {
    SCOPED_TRACE(::testing::Message() << "layout " << layout);
    // Has to precede both the reference box and the message boxes, which ask the style for their
    // button order. Each new style replaces the one of the round before.
    QApplication::setStyle(new ButtonLayoutStyle(layout));
    // The layout does reorder Qt's own Yes and No where the platform says so.
    QDialogButtonBox standard(QDialogButtonBox::Yes | QDialogButtonBox::No);
    // The buttons get their places only when the box is laid out, so it is shown before their x
    // positions are compared.
    standard.show();
    const bool swaps =
        standard.button(QDialogButtonBox::No)->x() < standard.button(QDialogButtonBox::Yes)->x();
    EXPECT_EQ(swaps, layout == QDialogButtonBox::MacLayout ||
                         layout == QDialogButtonBox::GnomeLayout ||
                         layout == QDialogButtonBox::AndroidLayout);

    // Every action is tried under every layout, five by five, so 25 boxes open in turn.
    for (const YesNoCase& action : kYesNoCases) {
      SCOPED_TRACE(action.what);
      const MessageRequest request{"お尋ね", "はい？", ButtonSet::YesNo};
      const MessageReply reply = ShowAndInspect(services, request, [&](QMessageBox& box) {
        // Taken by place and then identified by text: under a layout that swaps Qt's own buttons,
        // はい must still be the left one.
        const auto buttons = ButtonsInPlace(box);
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_SAME_TEXT("はい", buttons[0]->text().toStdString());
        EXPECT_SAME_TEXT("いいえ", buttons[1]->text().toStdString());
        EXPECT_EQ(box.defaultButton(), buttons[0]);
        EXPECT_EQ(box.escapeButton(), buttons[1]);
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        action.act(box, *buttons[0], *buttons[1]);
      });
      EXPECT_EQ(reply, action.reply);
    }
  }
}

}  // namespace
}  // namespace widmark
