// Form1 as a user meets it: its fresh state, the keyboard, the mouse, and the
// calculate command pressed on the real window.

#include <QAccessible>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "core/calculation.h"
#include "core/calculation_inputs.h"
#include "core/report.h"
#include "form1_fixture.h"
#include "support/input_boxes.h"
#include "support/text_compare.h"
#include "ui/qt/support/designed_controls.h"
#include "ui/window/control_table.h"

namespace widmark::testing {
namespace {

// Drives a Form1 with synthesized key and mouse events, then checks what its controls show and
// which calls reached the window services. Most tests work through the fixture's `form` and
// `messages`: `calls` records the calls in order as text such as "SetCaption Label24 0", `shown`
// keeps the message requests, `on_show` runs while a message is open, and `replies` answers
// questions. The record grows until it is cleared, so a test that compares a single step empties
// it first. The close test stands apart, with its own window and a running event loop.
TEST_F(Form1Test, FreshWindowShowsTheDefaultInputsRightAlignedAndZeroAsTheResult) {
  for (Box input : kAllBoxes) {
    QLineEdit& box = TextBox(BoxName(input));
    EXPECT_SAME_TEXT(InitialTextOf(input), box.text().toStdString()) << BoxName(input);
    EXPECT_TRUE(box.alignment() & Qt::AlignRight) << BoxName(input);
  }
  EXPECT_SAME_TEXT("0", Label("Label24").Caption().toStdString());
  EXPECT_EQ(Label("Label24").Alignment(), Qt::AlignRight);
  EXPECT_EQ(FocusName(), "Text1");
  EXPECT_TRUE(messages->calls.empty()) << "no code of the program runs at start";
}

// After its first paint the window makes ready, in idle time, for the box of
// a first press; that shows nothing and changes nothing the user can see.
TEST_F(Form1Test, IdleAfterTheFirstPaintShowsNoBoxAndChangesNoControl) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  // Waiting runs the event loop for 50 ms, which gives idle work the chance to happen before the
  // checks below look for its traces.
  QTest::qWait(50);
  // topLevelWidgets() lists hidden windows as well, so a box built in advance may exist here; it
  // only must not be visible.
  for (QWidget* window : QApplication::topLevelWidgets())
    EXPECT_TRUE(window == form.get() || !window->isVisible())
        << window->metaObject()->className() << " " << window->windowTitle().toStdString();
  for (Box input : kAllBoxes)
    EXPECT_SAME_TEXT(InitialTextOf(input), TextBox(BoxName(input)).text().toStdString());
  EXPECT_SAME_TEXT("0", Label("Label24").Caption().toStdString());
  EXPECT_EQ(FocusName(), "Text1");
  EXPECT_TRUE(messages->calls.empty());
}

TEST_F(Form1Test, TabWalksTheDesignedOrderAndWrapsToTheFirst) {
  const std::vector<std::string> order = DesignedTabOrder();
  // Every text box and button of the program's table, none left out.
  ASSERT_EQ(order.size(),
            static_cast<std::size_t>(std::ranges::count_if(
                Form1Controls(), [](const ControlDef& c) { return c.tab_order > 0; })));
  ASSERT_EQ(FocusName(), order.front());
  // The loop takes one step more than there are controls left to reach, so the last Tab has to
  // wrap. With three controls, steps 1, 2 and 3 expect the entries 1, 2 and 0.
  for (std::size_t step = 1; step <= order.size(); ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(FocusName(), order[step % order.size()]) << "after Tab number " << step;
  }
}

TEST_F(Form1Test, ShiftTabWalksTheDesignedOrderBackAndWrapsToTheLast) {
  const std::vector<std::string> order = DesignedTabOrder();
  ASSERT_EQ(FocusName(), order.front());
  for (std::size_t step = 1; step <= order.size(); ++step) {
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    // Counts down from the end: with three controls, steps 1, 2 and 3 expect the entries 2, 1 and
    // 0. The step never exceeds the size, so the unsigned subtraction cannot wrap around.
    EXPECT_EQ(FocusName(), order[(order.size() - step) % order.size()])
        << "after Shift+Tab number " << step;
  }
}

TEST_F(Form1Test, TypingAfterTabReplacesTheTextOfTheBoxTabbedInto) {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(FocusName(), "Text2");
  // Nothing is selected by hand here. The digits replace the old text only because entering the
  // box by Tab selects all of it; otherwise they would be inserted into it.
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("450"));
  EXPECT_EQ(TextBox("Text2").text().toStdString(), "450");
}

// The ways a key reaches the focused control: sent to the widget, through the
// window as the window system hands keys on, and held down so that the
// window system repeats it before the release.
enum class Channel { Widget, Window, Held };

// One key as Strike sends it; the name serves only the failure messages.
struct Keystroke {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* name;
};

constexpr Keystroke kEnter{Qt::Key_Return, Qt::NoModifier, "Enter"};
// The keypad's Enter has a different key code from Return, so a handler that knows only one of the
// two would miss the other.
constexpr Keystroke kKeypadEnter{Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"};
constexpr Keystroke kSpace{Qt::Key_Space, Qt::NoModifier, "Space"};
constexpr Keystroke kEscape{Qt::Key_Escape, Qt::NoModifier, "Escape"};

// Gives `control` one complete keystroke. The two window channels send to the window, which hands
// the key to whichever widget has the focus, so the caller must focus `control` first.
void Strike(QWidget& control, const Keystroke& stroke, Channel channel) {
  switch (channel) {
    case Channel::Widget:
      QTest::keyClick(&control, stroke.key, stroke.modifiers);
      break;
    case Channel::Window:
      QTest::keyClick(control.window()->windowHandle(), stroke.key, stroke.modifiers);
      break;
    case Channel::Held:
      // A held key is one real press, three repeats and one real release, eight events in all. A
      // command that runs on every press or release would show up more than once in the record.
      QTest::keyPress(control.window()->windowHandle(), stroke.key, stroke.modifiers);
      for (int repeat = 0; repeat < 3; ++repeat) {
        // Each repeat is a release followed by a press. The last argument marks both as
        // auto-repeat, which is how a widget can tell them from the real ones.
        QKeyEvent up(QEvent::KeyRelease, stroke.key, stroke.modifiers, QString(), true);
        QApplication::sendEvent(&control, &up);
        QKeyEvent down(QEvent::KeyPress, stroke.key, stroke.modifiers, QString(), true);
        QApplication::sendEvent(&control, &down);
      }
      QTest::keyRelease(control.window()->windowHandle(), stroke.key, stroke.modifiers);
      break;
  }
  // Lets work that the key has posted finish before the caller reads the record.
  QCoreApplication::processEvents();
}

constexpr Channel kChannels[] = {Channel::Widget, Channel::Window, Channel::Held};

TEST_F(Form1Test, EnterKeypadEnterAndSpaceOnAFocusedButtonRunItsCommandOnce) {
  for (const std::string& name : DesignedTabOrder()) {
    QPushButton* button = form->findChild<QPushButton*>(QString::fromStdString(name));
    // The tab order holds text boxes too; for those the search for a push button finds nothing.
    if (!button) continue;
    // What one click runs; the close command closes the window, shown again.
    const auto again = [&] {
      // The assertion below leaves only this lambda when it fails, not the test, so the loop goes
      // on with the next stroke.
      if (form->isVisible()) return;
      form->show();
      ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    };
    messages->calls.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    // The calls of a mouse click are the measure for the keys, so no list of expected commands is
    // needed here. They are copied because the record is cleared before each stroke.
    const std::vector<std::string> once = messages->calls;
    ASSERT_FALSE(once.empty()) << name << " ran nothing";
    again();
    for (const Keystroke& stroke : {kEnter, kKeypadEnter, kSpace})
      for (const Channel channel : kChannels) {
        // The focus is set anew for each stroke, since the command just run, or closing and
        // showing the window, may have moved it.
        button->setFocus();
        ASSERT_EQ(FocusName(), name);
        messages->calls.clear();
        Strike(*button, stroke, channel);
        EXPECT_EQ(messages->calls, once)
            << stroke.name << " on " << name << " by channel " << int(channel);
        EXPECT_FALSE(button->isDown()) << name << " left pressed";
        again();
      }
  }
  // In a dialog, Qt lets Enter press a default or auto-default button while another control has
  // the focus. With both flags off, Enter is left to the focused control.
  for (QPushButton* button : form->findChildren<QPushButton*>()) {
    EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
    EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
  }
}

TEST_F(Form1Test, EnterInATextBoxAndEscapeAnywherePressNothing) {
  for (const std::string& name : DesignedTabOrder()) {
    QWidget& control = Find<QWidget>(name);
    const bool box = qobject_cast<QLineEdit*>(&control) != nullptr;
    for (const Channel channel : kChannels) {
      // Enter is struck only in text boxes, because on a button it rightly runs the command;
      // Escape must do nothing on either.
      const std::vector<Keystroke> strokes =
          box ? std::vector{kEnter, kKeypadEnter, kEscape} : std::vector{kEscape};
      for (const Keystroke& stroke : strokes) {
        control.setFocus();
        ASSERT_EQ(FocusName(), name);
        Strike(control, stroke, channel);
        EXPECT_EQ(FocusName(), name) << stroke.name << " moved the focus away from " << name;
        // The streamed front() is evaluated only when the expectation fails, and then the list has
        // an entry to name.
        EXPECT_TRUE(messages->calls.empty())
            << stroke.name << " in " << name << " ran " << messages->calls.front();
        // Emptied so that one stray call is reported for its own stroke and not again for all that
        // follow.
        messages->calls.clear();
      }
    }
  }
  for (Box input : kAllBoxes)
    EXPECT_SAME_TEXT(InitialTextOf(input), TextBox(BoxName(input)).text().toStdString());
}

TEST_F(Form1Test, ClickingALabelMovesNoFocusAndStartsNothing) {
  // Text4 serves as the marker: it has the focus before the first click and must still have it
  // after each one.
  TextBox("Text4").setFocus();
  QSet<QString> clicked;
  for (CaptionLabel* label : form->findChildren<CaptionLabel*>()) {
    // A point where this label is what the user sees and clicks.
    const QRect visible = label->geometry().intersected(form->rect());
    // Tries points two pixels apart until childAt() answers with this label. Labels may overlap
    // other controls or reach past the window's edge, and a point where something else lies on top
    // would test the wrong widget. A label without such a point is skipped.
    std::optional<QPoint> spot;
    for (int y = visible.top(); y <= visible.bottom() && !spot; y += 2)
      for (int x = visible.left(); x <= visible.right() && !spot; x += 2)
        if (form->childAt(x, y) == label) spot = QPoint(x, y);
    if (!spot) continue;
    // The click goes to the window and not to the label, so Qt's own search for the widget under
    // the pointer takes part in the test.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, *spot);
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, *spot);
    clicked.insert(label->objectName());
    EXPECT_EQ(FocusName(), "Text4") << "a click on " << label->objectName().toStdString();
  }
  // Guards against a test that passes because it skipped everything: these labels must have been
  // found and clicked.
  for (const char* name : {"Label1", "Label24", "Label27", "Label18", "Label33", "Label44"})
    EXPECT_TRUE(clicked.contains(QString::fromLatin1(name))) << name << " was never clickable";
  EXPECT_TRUE(messages->calls.empty()) << messages->calls.front();
}

TEST_F(Form1Test, CalculateWithTheDefaultsShowsTheValueBeforeTheGuiltyBox) {
  std::string label_while_open;
  // Runs while the message is open, so it catches the caption as it stands at that moment. A
  // result written only after the box closed would leave the old "0" here.
  messages->on_show = [&](const MessageRequest&) {
    label_while_open = Label("Label24").Caption().toStdString();
  };
  QTest::mouseClick(&Button("Command1"), Qt::LeftButton);

  EXPECT_SAME_TEXT("0.1710825893", label_while_open);
  EXPECT_SAME_TEXT("0.1710825893", Label("Label24").Caption().toStdString());
  // The expected message comes from the same calculation over the initial texts, while the number
  // above is spelled out, so a change in the calculated value still fails the test.
  const CalculationReport guilty =
      MakeReport(Calculate(ReadCalculationInputs(InitialInputTexts())));
  ASSERT_EQ(messages->shown.size(), 1u);
  EXPECT_SAME_TEXT("有罪です", messages->shown[0].Title);
  EXPECT_SAME_TEXT(guilty.Message.Prompt, messages->shown[0].Prompt);
  EXPECT_EQ(messages->shown[0], guilty.Message);
  for (Box input : kAllBoxes)
    EXPECT_SAME_TEXT(InitialTextOf(input), TextBox(BoxName(input)).text().toStdString());
}

TEST_F(Form1Test, ZeroKeepsTheOldResultWhileItsBoxIsOpenThenShowsZero) {
  // An old result that differs from the fresh window's "0"; otherwise keeping the old value and
  // writing the new one would look the same.
  form->Services().SetCaption("Label24", "0.25");
  for (const char* box : {"Text10", "Text11", "Text12"}) {
    // Selecting first makes the typed 0 replace the text; without it the digit would be added to
    // what the box already holds.
    TextBox(box).selectAll();
    QTest::keyClicks(&TextBox(box), QStringLiteral("0"));
  }
  std::string label_while_open;
  messages->on_show = [&](const MessageRequest&) {
    label_while_open = Label("Label24").Caption().toStdString();
  };
  QTest::mouseClick(&Button("Command1"), Qt::LeftButton);

  // The order is the reverse of the guilty case: the caption still reads "0.25" while the message
  // is open and becomes "0" only afterwards.
  EXPECT_EQ(label_while_open, "0.25");
  EXPECT_EQ(Label("Label24").Caption().toStdString(), "0");
  ASSERT_EQ(messages->shown.size(), 1u);
  EXPECT_SAME_TEXT("計算結果", messages->shown[0].Title);
}

// One input that yields no result: the box to change, the text typed into it and the title of the
// message that must follow.
struct Untouched {
  const char* box;
  const char* typed;
  const char* title;
};

void PrintTo(const Untouched& c, std::ostream* out) { *out << c.box << "=\"" << c.typed << "\""; }

class Form1LeavesTheResult : public Form1Test, public ::testing::WithParamInterface<Untouched> {};

TEST_P(Form1LeavesTheResult, WhenTheInputsAreRefusedOrTheArithmeticFaults) {
  // A caption that no case would produce by itself, so any write to the label is noticed.
  form->Services().SetCaption("Label24", "0.3");
  TextBox(GetParam().box).clear();
  QTest::keyClicks(&TextBox(GetParam().box), QString::fromUtf8(GetParam().typed));
  // The cases for Text1 need Text2 empty as well, so that nothing from the second box counts as a
  // drink. The string_view compares the characters; two plain pointers would be compared by
  // address.
  if (std::string_view(GetParam().box) == "Text1") TextBox("Text2").clear();
  QTest::mouseClick(&Button("Command1"), Qt::LeftButton);

  EXPECT_EQ(Label("Label24").Caption().toStdString(), "0.3");
  ASSERT_EQ(messages->shown.size(), 1u);
  EXPECT_SAME_TEXT(GetParam().title, messages->shown[0].Title);
  // The box keeps the text exactly as typed, so the user can correct it.
  EXPECT_EQ(TextBox(GetParam().box).text().toStdString(), GetParam().typed);
}

// The first three inputs are refused with 注意, the last three get as far as the arithmetic and end
// in 計算エラー. The text 1e999 lies beyond the largest double, about 1.8e308.
INSTANTIATE_TEST_SUITE_P(Cases, Form1LeavesTheResult,
                         ::testing::Values(Untouched{"Text1", "", "注意"},         // no drink
                                           Untouched{"Text4", "0", "注意"},        // no time
                                           Untouched{"Text3", "kg", "注意"},       // no weight
                                           Untouched{"Text6", "0", "計算エラー"},  // r = 0
                                           Untouched{"Text13", "0", "計算エラー"},
                                           Untouched{"Text1", "1e999", "計算エラー"}));

// The print reads them too, for its worksheet.
TEST_F(Form1Test, OnlyTheCalculateAndPrintButtonsReadTheInputs) {
  // Command8 is left out along with the two buttons that read, because it closes the window.
  for (const char* name :
       {"Command2", "Command4", "Command5", "Command7", "Command9", "Command10", "Command11"})
    QTest::mouseClick(&Button(name), Qt::LeftButton);
  // Reading Text1 stands for reading the inputs. The whole entry is compared, so "GetText Text10"
  // would not count as a match.
  EXPECT_EQ(std::count(messages->calls.begin(), messages->calls.end(), "GetText Text1"), 0);
}

// What a press of each button does to the window, as the services see it.
struct ButtonPress {
  const char* button;
  std::vector<std::string> calls;
};

void PrintTo(const ButtonPress& c, std::ostream* out) { *out << c.button; }

class Form1Button : public Form1Test, public ::testing::WithParamInterface<ButtonPress> {};

TEST_P(Form1Button, RunsItsOwnCommandAndNothingElse) {
  messages->replies = {MessageReply::Yes};  // the inquiry's question, where there is one
  QTest::mouseClick(&Button(GetParam().button), Qt::LeftButton);
  // The whole record is compared in order, so an additional call fails the test just as a missing
  // or misplaced one does.
  EXPECT_EQ(messages->calls, GetParam().calls);
}

// Twelve texts and then the result's caption, in the order in which they are written, with Text9
// last of the boxes. Text13 is absent because clearing leaves it alone.
std::vector<std::string> ClearCalls() {
  std::vector<std::string> calls;
  for (const char* write :
       {"Text1 0", "Text2 0", "Text3 0", "Text4 0", "Text5 0.7947", "Text6 0.78", "Text7 0.15",
        "Text8 0", "Text10 15", "Text11 5", "Text12 0", "Text9 0"})
    calls.push_back(std::string("SetText ") + write);
  calls.push_back("SetCaption Label24 0");
  return calls;
}

// The print asks whether an earlier print waits, and reads the thirteen
// boxes for its worksheet before the button hides.
std::vector<std::string> PrintCalls() {
  std::vector<std::string> calls{"EarlierPrintWaiting"};
  for (Box box : kAllBoxes) calls.push_back("GetText " + BoxName(box));
  // The button must be gone before the window is printed and back afterwards. Hiding a focused
  // widget makes it lose the focus, hence the last call.
  for (const char* call : {"SetVisible Command3 false", "PrintWindow", "SetVisible Command3 true",
                           "SetFocus Command3"})
    calls.push_back(call);
  return calls;
}

INSTANTIATE_TEST_SUITE_P(
    EveryButtonButCalculate, Form1Button,
    ::testing::Values(ButtonPress{"Command2", ClearCalls()}, ButtonPress{"Command3", PrintCalls()},
                      ButtonPress{"Command4", {"ShowMessage 使用目的", "ShowMessage ご注意"}},
                      ButtonPress{"Command5", {"ShowMessage お尋ね", "ShowMessage お遊びです"}},
                      ButtonPress{"Command7", {"ShowMessage 判決例"}},
                      ButtonPress{"Command8", {"CloseWindow"}},
                      ButtonPress{"Command9", {"ShowMessage 地獄への警告"}},
                      ButtonPress{"Command10", {"ShowMessage 影響"}},
                      ButtonPress{"Command11", {"ShowMessage ディフオルト数値"}}),
    [](const auto& test) { return std::string(test.param.button); });

TEST_F(Form1Test, ClearThenCalculateAsksForTheDrinkAndKeepsTheTypedDivisor) {
  // Typed before the clear command, so the later check on "2300" shows that the command passed
  // this box over.
  TextBox("Text13").selectAll();
  QTest::keyClicks(&TextBox("Text13"), QStringLiteral("2300"));
  QTest::mouseClick(&Button("Command2"), Qt::LeftButton);
  EXPECT_EQ(TextBox("Text6").text().toStdString(), "0.78");
  EXPECT_EQ(TextBox("Text7").text().toStdString(), "0.15");
  EXPECT_EQ(TextBox("Text13").text().toStdString(), "2300");

  // Clearing has put 0 into the drink boxes, so the calculation stops at its first question and
  // shows one message.
  QTest::mouseClick(&Button("Command1"), Qt::LeftButton);
  ASSERT_EQ(messages->shown.size(), 1u);
  EXPECT_SAME_TEXT("注意", messages->shown[0].Title);
  EXPECT_SAME_TEXT(" 飲酒量を入力してください", messages->shown[0].Prompt);
}

// The close button through the window's own services, under a running event
// loop: the window goes and the loop ends with it.
TEST(Form1Close, TheCloseButtonClosesTheWindowAndEndsTheEventLoop) {
  // Allocated with new because the window deletes itself once closed; an owner such as unique_ptr
  // would delete it a second time.
  auto* form = new Form1;
  form->setAttribute(Qt::WA_DeleteOnClose);
  QPointer<Form1> alive(form);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));

  bool timed_out = false;
  // A timer of zero fires only once the event loop runs, so the click happens inside exec() below
  // and not before it.
  QTimer::singleShot(0, form, [form] {
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Command8")), Qt::LeftButton);
  });
  QTimer::singleShot(10000, qApp, [&timed_out] {
    timed_out = true;
    QApplication::quit();
  });
  // By default Qt ends the loop when the last visible window closes, which is the way out that
  // this test expects.
  const int status = QApplication::exec();

  EXPECT_FALSE(timed_out) << "the event loop went on after the close button";
  EXPECT_EQ(status, 0);
  // A window that deletes itself on closing does so by a deferred event. The loop has already
  // ended, so that event is delivered by hand before the pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull()) << "the closed window was not destroyed";
  if (alive) delete form;
}

TEST_F(Form1Test, TextBoxesTakeTextOfAnyLength) {
  QLineEdit& box = TextBox("Text1");
  // Longer than the 32767 characters that a QLineEdit accepts by default; with that limit in place
  // the text would be cut.
  const QString long_text(100000, QLatin1Char('7'));
  box.setText(long_text);
  EXPECT_EQ(box.text().size(), long_text.size());
  QTest::keyClick(&box, Qt::Key_End);
  // Typing has to get past the limit too, not just setText().
  QTest::keyClicks(&box, QStringLiteral("8"));
  EXPECT_EQ(box.text().size(), long_text.size() + 1);
}

TEST_F(Form1Test, TextBoxesAndTheResultCarryNamesForScreenReaders) {
  // A set keeps equal names once, so its size matches the number of inputs only if no two boxes
  // share a name.
  QSet<QString> names;
  for (Box input : kAllBoxes) {
    const std::string box = BoxName(input);
    const QString name = TextBox(box).accessibleName();
    EXPECT_FALSE(name.isEmpty()) << box;
    names.insert(name);
    // Asks through the accessibility interface as well, since that is where a screen reader gets
    // the name, not from the widget's property.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&TextBox(box));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), name) << box;
  }
  EXPECT_EQ(names.size(), int(kInputCount)) << "two text boxes share a name";
  EXPECT_SAME_TEXT("計算結果（ミリグラム）", Label("Label24").accessibleName().toStdString());
}

}  // namespace
}  // namespace widmark::testing
