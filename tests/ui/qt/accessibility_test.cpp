// What a screen reader finds in the window through Qt's accessibility API:
// the labels' roles and names, the result's value, the events that announce
// a new result, and the buttons' names.

#include <QAccessible>
#include <QDialog>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "form1_fixture.h"
#include "support/designed_controls.h"
#include "support/input_boxes.h"
#include "support/modal_watch.h"
#include "support/text_compare.h"
#include "ui/window/control_table.h"

namespace widmark::testing {
namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

class Accessibility : public Form1Test {
 protected:
  // Shown is enough: on X without a window manager nothing becomes active.
  bool Shown() override { return QTest::qWaitForWindowExposed(form.get()); }
  // ADD_FAILURE records the failure without leaving the function, so a null still reaches the
  // caller: test the result before using it. The ASSERT macros would not compile here, as they
  // return no value. Qt's accessibility cache owns the interface, so nothing deletes it.
  QAccessibleInterface* Of(QWidget& widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    if (!accessible) ADD_FAILURE() << widget.objectName().toStdString() << " is not accessible";
    return accessible;
  }
  // Reads the result by several routes and fails the test where they disagree, then returns its
  // value for the caller to compare. Calling it after a click repeats all these checks in the new
  // state. An empty string comes back when an interface is missing, after the failure has been
  // recorded.
  QString ValueOfTheResult() {
    QAccessibleInterface* result = Of(Label("Label24"));
    if (!result) return QString();
    // Its unit in its name, as the boxes carry theirs: a review of it says it.
    EXPECT_EQ(result->text(QAccessible::Name), QStringLiteral("計算結果（ミリグラム）"));
    // The number with its unit, which the label beside it shows.
    EXPECT_EQ(result->text(QAccessible::Description),
              Label("Label24").Caption() + QStringLiteral("ミリグラム"));
    // The result is announced by TextUpdated. Were it to raise ValueChanged without this
    // interface, EveryEventIsBackedByAnInterfaceOfItsObject would fail.
    EXPECT_EQ(result->valueInterface(), nullptr) << "no value but the text";
    QAccessibleTextInterface* text = result->textInterface();
    if (!text) {
      ADD_FAILURE() << "the result offers no text";
      return QString();
    }
    // The end offset is exclusive, so the character count asks for the whole text. A reader may
    // take either route, and both must give the same string.
    EXPECT_EQ(text->text(0, text->characterCount()), result->text(QAccessible::Value));
    return result->text(QAccessible::Value);
  }
};

// The name a designed label reads as: its text without the blanks at either
// end, apart from the labels whose blanks inside place text too.
QString ExpectedName(const DesignedControl& designed, const CaptionLabel& label) {
  // For this one marker the expected text comes from the widget itself, so the check compares the
  // accessible name with the caption shown, not with the design's table.
  const QString text = designed.text == "<credit>" ? label.Caption() : Utf8(designed.text);
  // A fixed name, whatever number the caption holds. The caption goes into the value and the
  // description instead.
  if (designed.name == "Label24") return QStringLiteral("計算結果（ミリグラム）");
  // trimmed() strips only the ends, ideographic spaces (U+3000) among them. The run of 16 such
  // spaces within the text has to be removed apart from that; a shorter run would stay in the
  // expected name.
  if (designed.name == "Label33") return text.trimmed().remove(QString(16, QChar(0x3000)));
  // The caption starts with 32 full-width hyphens (U+FF0D), which are not blanks and so stay in
  // the name. Building them by count keeps the number readable.
  if (designed.name == "Label44")
    return QString(32, QChar(0xFF0D)) + QStringLiteral("飲酒運転を撲滅しょう！！");
  if (designed.name == "Label50") return QStringLiteral("法医学者により見解が異なる 1900～2300");
  return text.trimmed();
}

TEST_F(Accessibility, EveryLabelIsStaticTextNamedByItsCaptionAsRead) {
  int labels = 0;
  for (const DesignedControl& designed : DesignedControls()) {
    if (designed.kind != "label") continue;
    // Counted before the interface is asked for, so a label without one is reported by Of and does
    // not also upset the total below.
    ++labels;
    CaptionLabel& label = Label(designed.name);
    QAccessibleInterface* accessible = Of(label);
    if (!accessible) continue;
    EXPECT_EQ(accessible->role(), QAccessible::StaticText) << designed.name;
    EXPECT_SAME_TEXT(ExpectedName(designed, label).toStdString(),
                     accessible->text(QAccessible::Name).toStdString())
        << designed.name;
    EXPECT_FALSE(accessible->state().focusable) << designed.name;
    EXPECT_EQ(accessible->parent()->object(), &form->ClientArea()) << designed.name;
  }
  // Ties the design's list to the program's own control table: a label present in only one of them
  // shows up here, and so does a loop that matched nothing.
  EXPECT_EQ(labels, std::ranges::count_if(Form1Controls(), [](const ControlDef& c) {
              return c.kind == ControlKind::Label;
            }));
  // One name spelled out by hand, so that the test does not rest on ExpectedName alone.
  EXPECT_SAME_TEXT("分", Of(Label("Label27"))->text(QAccessible::Name).toStdString());
}

TEST_F(Accessibility, TheResultOffersWhatItShowsAsItsValue) {
  EXPECT_EQ(ValueOfTheResult(), QStringLiteral("0"));

  QTest::mouseClick(&Button("Command1"), Qt::LeftButton);
  const QString computed = Label("Label24").Caption();
  // If the computed value were "0" as well, the later checks could not tell a kept result from a
  // cleared one, so the test stops here.
  ASSERT_NE(computed, QStringLiteral("0"));
  EXPECT_EQ(ValueOfTheResult(), computed);

  // Refused: no drink at all. The result stays as it was.
  for (const char* box : {"Text1", "Text2", "Text9"}) TextBox(box).setText(QStringLiteral("0"));
  QTest::mouseClick(&Button("Command1"), Qt::LeftButton);
  // The list is not cleared between the two clicks of Command1, so the count covers both of them.
  ASSERT_EQ(messages->shown.size(), 2u);
  EXPECT_EQ(ValueOfTheResult(), computed);

  QTest::mouseClick(&Button("Command2"), Qt::LeftButton);
  EXPECT_EQ(ValueOfTheResult(), QStringLiteral("0"));
}

// Texts a box may hold: the fresh ones, one character, none, a long one.
QStringList TextsOfABox(const QString& initial) {
  // Each full-width digit is one UTF-16 unit, so QString::size() and the accessible's character
  // count agree for this text too. The empty string covers a box with no offset to ask about.
  return {initial, QStringLiteral("1"), QString(), QStringLiteral("１２３４５.６７８９０"),
          QString(300, QLatin1Char('7'))};
}

TEST_F(Accessibility, EveryTextBoxReportsOneAttributeRunOverItsWholeText) {
  for (Box input : kAllBoxes) {
    const std::string name = BoxName(input);
    QLineEdit& box = TextBox(name);
    QAccessibleInterface* accessible = Of(box);
    if (!accessible) continue;
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr) << name;
    // The list is built once, before the first setText, so its first entry is the text the box
    // opened with even though the loop then overwrites it.
    for (const QString& shown : TextsOfABox(box.text())) {
      box.setText(shown);
      const int length = int(shown.size());
      ASSERT_EQ(text->characterCount(), length) << name;
      EXPECT_EQ(text->text(0, length), shown) << name;
      EXPECT_EQ(accessible->text(QAccessible::Value), shown) << name;
      for (int offset = 0; offset < length; ++offset) {
        // Starting at -1 makes an untouched result fail: at offset 0 the check below would read 0
        // < -1.
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        EXPECT_LE(start, offset) << name << " \"" << shown.toStdString() << "\" at " << offset;
        // The end is exclusive and must lie past the offset. A reader that walks the text by
        // jumping to each run's end would otherwise stay where it is: for six characters, a run of
        // 0 to 6 lets it finish in one step.
        EXPECT_LT(offset, end) << name << " \"" << shown.toStdString() << "\" at " << offset;
      }
    }
  }
}

// What Qt's own accessible of a line edit offers stays: role, name, state,
// caret, selection, editing, and each character where the box draws it.
TEST_F(Accessibility, ATextBoxKeepsWhatALineEditOffers) {
  QLineEdit& box = TextBox("Text5");
  QAccessibleInterface* accessible = Of(box);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::EditableText);
  EXPECT_SAME_TEXT("エタノールの比重", accessible->text(QAccessible::Name).toStdString());
  EXPECT_TRUE(accessible->state().editable);
  EXPECT_TRUE(accessible->state().focusable);
  EXPECT_TRUE(accessible->state().selectableText);
  EXPECT_FALSE(accessible->state().readOnly);

  QAccessibleTextInterface* text = accessible->textInterface();
  ASSERT_NE(text, nullptr);
  text->setCursorPosition(2);
  EXPECT_EQ(box.cursorPosition(), 2);
  EXPECT_EQ(text->cursorPosition(), 2);
  // The first argument is the selection's index, then come its start and its exclusive end. In
  // "0.7947" the offsets 1 to 4 cover ".79".
  text->setSelection(0, 1, 4);
  EXPECT_EQ(box.selectedText(), QStringLiteral(".79"));
  ASSERT_EQ(text->selectionCount(), 1);
  int start = -1, end = -1;
  text->selection(0, &start, &end);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 4);
  text->removeSelection(0);
  EXPECT_EQ(text->selectionCount(), 0);
  int word_start = -1, word_end = -1;
  // A line edit has a single line, so the line around offset 0 is the whole text.
  EXPECT_EQ(text->textAtOffset(0, QAccessible::LineBoundary, &word_start, &word_end),
            QStringLiteral("0.7947"));

  QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
  ASSERT_NE(editable, nullptr);
  // Each edit works on what the one before left: "0.7947" becomes "0.79", then "0.7947" again with
  // "47" inserted at 4, then "7947" without its first two characters. Changing one step shifts the
  // offsets of those after it.
  editable->replaceText(0, 6, QStringLiteral("0.79"));
  EXPECT_EQ(box.text(), QStringLiteral("0.79"));
  editable->insertText(4, QStringLiteral("47"));
  EXPECT_EQ(box.text(), QStringLiteral("0.7947"));
  editable->deleteText(0, 2);
  EXPECT_EQ(box.text(), QStringLiteral("7947"));
  accessible->setText(QAccessible::Value, QStringLiteral("0.8"));
  EXPECT_EQ(box.text(), QStringLiteral("0.8"));

  // Where a point falls the line edit knows as of its last paint.
  box.repaint();
  // The text interface gives its rectangles in screen coordinates, so the box's own rectangle is
  // mapped to the screen before they are compared.
  const QRect inside(box.mapToGlobal(QPoint(0, 0)), box.size());
  QRect previous;
  for (int i = 0; i < 3; ++i) {
    const QRect character = text->characterRect(i);
    ASSERT_FALSE(character.isEmpty()) << i;
    EXPECT_TRUE(inside.contains(character)) << i;
    // QRect::right() is left + width - 1. A character 8 wide at 10 ends at 17, and the next may
    // start at 17 or later, which allows an overlap of one pixel. On the first pass the null
    // rectangle's right edge is -1.
    EXPECT_GE(character.left(), previous.right()) << "out of order at " << i;
    EXPECT_EQ(text->offsetAtPoint(character.center()), i) << i;
    previous = character;
  }
  EXPECT_GE(previous.right(), inside.right() - 8) << "drawn at the right";
  // "0.8" has the offsets 0 to 2, so 3 is the end of the text, where no character is drawn.
  EXPECT_TRUE(text->characterRect(3).isNull());
}

TEST_F(Accessibility, TheBoxesThatTheirNeighbourExplainsAreDescribedByIt) {
  struct Described {
    const char* box;
    const char* description;  // the caption beside it, as read aloud
  };
  const Described described[] = {
      {"Text5", "0.7947以下の数値を使用すべきでしょう。"},
      {"Text6", "被検査者に最も有利な数値は0.96です。"},
      {"Text7", "被検査者に最も有利な数値は0.19です。"},
      {"Text13", "法医学者により見解が異なる 1900～2300"},
  };
  for (Box input : kAllBoxes) {
    const std::string name = BoxName(input);
    QAccessibleInterface* accessible = Of(TextBox(name));
    if (!accessible) continue;
    // Stays empty for a box that the table does not list, so the loop also proves that those boxes
    // carry no description.
    std::string expected;
    for (const Described& d : described)
      if (name == d.box) expected = d.description;
    EXPECT_SAME_TEXT(expected, accessible->text(QAccessible::Description).toStdString()) << name;
  }
}

TEST_F(Accessibility, TheResultsTextPlacesEachCharacterWhereItIsDrawn) {
  form->Services().SetCaption("Label24", "0.25");
  QAccessibleTextInterface* text = Of(Label("Label24"))->textInterface();
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(text->characterCount(), 4);
  const QRect box(Label("Label24").mapToGlobal(QPoint(0, 0)), Label("Label24").size());
  QRect previous;
  for (int i = 0; i < 4; ++i) {
    const QRect character = text->characterRect(i);
    ASSERT_FALSE(character.isEmpty()) << i;
    EXPECT_TRUE(box.contains(character)) << i;
    if (i > 0) {
      EXPECT_GE(character.left(), previous.right()) << "out of order at " << i;
    }
    EXPECT_EQ(text->offsetAtPoint(character.center()), i);
    previous = character;
  }
  EXPECT_GE(previous.right(), box.right() - 4) << "drawn at the right";
  // The text stands at the right, so the top left corner holds no character, and the answer must
  // be -1 rather than the nearest offset.
  EXPECT_EQ(text->offsetAtPoint(box.topLeft()), -1);
  EXPECT_TRUE(text->characterRect(4).isNull());
  EXPECT_EQ(text->text(1, 3), QStringLiteral(".2"));
}

// Qt hands accessibility events on only while a platform bridge is active;
// the offscreen platform has none, so these cases run in a second CTest entry
// on X with the bridge on, which sets WIDMARK_ACCESSIBILITY_BRIDGE.
// The bridge comes up once it has found the accessibility bus.
bool BridgeOn() {
  // With the variable set, the wait runs the event loop for up to 10 seconds while the bridge
  // connects. Without it, the present state is taken at once, so an ordinary run loses no time.
  if (qEnvironmentVariableIsSet("WIDMARK_ACCESSIBILITY_BRIDGE"))
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
  return QAccessible::isActive();
}

// A macro because FAIL and GTEST_SKIP return from the function they stand in; inside a helper they
// would leave only the helper and the test would run on. Where the bridge was asked for, its
// absence is a failure: a skip would let that run succeed without checking anything.
#define SKIP_WITHOUT_BRIDGE()                                                         \
  do {                                                                                \
    if (!BridgeOn()) {                                                                \
      if (qEnvironmentVariableIsSet("WIDMARK_ACCESSIBILITY_BRIDGE"))                  \
        FAIL() << "the accessibility bridge did not come up";                         \
      GTEST_SKIP() << "no accessibility bridge here; see the entry that turns it on"; \
    }                                                                                 \
  } while (false)

// Records the events the window raises while it lives.
class Events {
 public:
  // Qt's handler is a plain function pointer that carries no object, so the static pointer leads
  // Record to this instance. It is set before the handler is installed. Keep one Events alive at a
  // time: a second would take over the recording, and its end would stop it for both.
  Events() {
    recorded_ = &events_;
    QAccessible::installUpdateHandler(&Record);
  }
  ~Events() {
    QAccessible::installUpdateHandler(nullptr);
    recorded_ = nullptr;
  }
  struct Event {
    // Not owned. A test that reads through it must do so while the window's controls still exist.
    QObject* object;
    QAccessible::Event type;
    QString value;   // ValueChanged
    QString before;  // TextUpdated
    QString after;
  };
  const std::vector<Event>& Of() const { return events_; }
  void Clear() { events_.clear(); }

 private:
  // The event is the sender's and need not outlast this call, so what the tests need is copied
  // out. The type decides which subclass the event is, and so which cast is valid; for other types
  // the strings stay empty.
  static void Record(QAccessibleEvent* event) {
    if (!recorded_) return;
    Event seen{event->object(), event->type(), {}, {}, {}};
    if (event->type() == QAccessible::ValueChanged)
      seen.value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    if (event->type() == QAccessible::TextUpdated) {
      seen.before = static_cast<QAccessibleTextUpdateEvent*>(event)->textRemoved();
      seen.after = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    }
    recorded_->push_back(seen);
  }
  static inline std::vector<Event>* recorded_ = nullptr;
  std::vector<Event> events_;
};

TEST_F(Accessibility, AChangeOfTheResultIsAnnounced) {
  SKIP_WITHOUT_BRIDGE();
  Events events;
  CaptionLabel& result = Label("Label24");
  // A click may raise events from other controls too. Only those of the result count, copied in
  // the order they came.
  const auto about_result = [&] {
    std::vector<Events::Event> seen;
    for (const Events::Event& event : events.Of())
      if (event.object == &result) seen.push_back(event);
    return seen;
  };

  QTest::mouseClick(&Button("Command1"), Qt::LeftButton);
  const QString computed = result.Caption();
  std::vector<Events::Event> seen = about_result();
  ASSERT_EQ(seen.size(), 2u);
  // The description repeats the number with its unit, so it changes along with the text. The name
  // is fixed, which is why no NameChanged is expected.
  EXPECT_EQ(seen[0].type, QAccessible::DescriptionChanged);
  EXPECT_EQ(seen[1].type, QAccessible::TextUpdated);
  EXPECT_EQ(seen[1].before, QStringLiteral("0"));
  EXPECT_EQ(seen[1].after, computed);

  // The same value again changes nothing and says nothing.
  events.Clear();
  QTest::mouseClick(&Button("Command1"), Qt::LeftButton);
  EXPECT_TRUE(about_result().empty());

  events.Clear();
  QTest::mouseClick(&Button("Command2"), Qt::LeftButton);
  seen = about_result();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].type, QAccessible::DescriptionChanged);
  EXPECT_EQ(seen[1].before, computed);
  EXPECT_EQ(seen[1].after, QStringLiteral("0"));
}

// The bridge to the accessibility bus drops an event whose object offers no
// interface to read it by ("ValueChanged event and no ValueInterface"): every
// event that the result and the boxes send must be backed.
TEST_F(Accessibility, EveryEventIsBackedByAnInterfaceOfItsObject) {
  SKIP_WITHOUT_BRIDGE();
  Events events;
  QTest::mouseClick(&Button("Command1"), Qt::LeftButton);
  for (const char* box : {"Text1", "Text2", "Text9"}) TextBox(box).setText(QStringLiteral("0"));
  QTest::mouseClick(&Button("Command1"), Qt::LeftButton);
  QTest::mouseClick(&Button("Command2"), Qt::LeftButton);
  TextBox("Text4").setFocus();
  // Typing, Home and Shift+End bring about the changes of text, caret and selection that the
  // switch below checks.
  QTest::keyClicks(&TextBox("Text4"), QStringLiteral("12"));
  QTest::keyClick(&TextBox("Text4"), Qt::Key_Home);
  QTest::keyClick(&TextBox("Text4"), Qt::Key_End, Qt::ShiftModifier);
  // Without any event the loop below would pass while checking nothing.
  ASSERT_FALSE(events.Of().empty());
  for (const Events::Event& event : events.Of()) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(event.object);
    ASSERT_NE(accessible, nullptr);
    const std::string about =
        event.object->objectName().toStdString() + " event " + std::to_string(int(event.type));
    switch (event.type) {
      case QAccessible::ValueChanged:
        EXPECT_NE(accessible->valueInterface(), nullptr) << about;
        break;
      case QAccessible::TextInserted:
      case QAccessible::TextRemoved:
      case QAccessible::TextUpdated:
      case QAccessible::TextCaretMoved:
      case QAccessible::TextSelectionChanged:
        EXPECT_NE(accessible->textInterface(), nullptr) << about;
        break;
      default:
        break;
    }
  }
}

// The line edit sends its own events of text and caret, which the box's
// accessible must back.
TEST_F(Accessibility, ATextBoxAnnouncesWhatIsTypedAndWhereTheCaretGoes) {
  SKIP_WITHOUT_BRIDGE();
  Events events;
  QLineEdit& box = TextBox("Text3");
  box.setFocus();
  // With everything selected, the typed "8" replaces the old text and leaves the caret at 1, so
  // that Home has somewhere to move it.
  box.selectAll();
  QTest::keyClicks(&box, QStringLiteral("8"));
  QTest::keyClick(&box, Qt::Key_Home);
  box.setText(QStringLiteral("65"));
  std::vector<QAccessible::Event> seen;
  for (const Events::Event& event : events.Of())
    if (event.object == &box) seen.push_back(event.type);
  const auto saw = [&](QAccessible::Event type) {
    return std::find(seen.begin(), seen.end(), type) != seen.end();
  };
  // Typing over a selection may be reported as an insertion or as an update; either will do.
  EXPECT_TRUE(saw(QAccessible::TextInserted) || saw(QAccessible::TextUpdated));
  EXPECT_TRUE(saw(QAccessible::TextCaretMoved));
  EXPECT_TRUE(saw(QAccessible::TextUpdated));
  QAccessibleInterface* accessible = Of(box);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->textInterface()->text(0, 2), QStringLiteral("65"));
}

TEST_F(Accessibility, ALabelWithoutANameOfItsOwnIsRenamedWhenItsCaptionChanges) {
  SKIP_WITHOUT_BRIDGE();
  Events events;
  CaptionLabel& label = Label("Label18");
  label.SetCaption(QStringLiteral("  グラム"));
  // Counts the events of all objects, not just the label's, so a change of this caption must not
  // make another control speak.
  ASSERT_EQ(events.Of().size(), 2u);
  EXPECT_EQ(events.Of()[0].type, QAccessible::NameChanged);
  EXPECT_EQ(events.Of()[0].object, &label);
  EXPECT_EQ(events.Of()[1].type, QAccessible::TextUpdated);
  // The caption keeps its two leading blanks, while the announced text and the name come without
  // them.
  EXPECT_EQ(events.Of()[1].after, QStringLiteral("グラム"));
  EXPECT_EQ(Of(label)->text(QAccessible::Name), QStringLiteral("グラム"));
  // Blanks that only move the text read the same: nothing to announce.
  events.Clear();
  label.SetCaption(QStringLiteral("グラム"));
  EXPECT_TRUE(events.Of().empty());
}

TEST_F(Accessibility, ButtonsAreNamedByTheirCaptionWithoutItsLineBreak) {
  ASSERT_TRUE(Button("Command11").text().contains(QLatin1Char('\n'))) << "drawn on two lines";
  EXPECT_SAME_TEXT("既定値の説明", Of(Button("Command11"))->text(QAccessible::Name).toStdString());
  for (const DesignedControl& designed : DesignedControls()) {
    if (designed.kind != "button") continue;
    QAccessibleInterface* accessible = Of(Button(designed.name));
    if (!accessible) continue;
    EXPECT_EQ(accessible->role(), QAccessible::Button) << designed.name;
    QString read = Utf8(designed.text);
    // Takes out ideographic spaces inside the caption as well as at its ends, where the labels are
    // merely trimmed.
    read.remove(QChar(0x3000));
    EXPECT_SAME_TEXT(read.toStdString(), accessible->text(QAccessible::Name).toStdString())
        << designed.name;
  }
}

// A box or a dialog holds the program's other windows while it is open: a
// screen reader is told so by its modal state. The box keeps what Qt's own
// accessible of a message box offers.
TEST_F(Accessibility, EveryBoxIsAModalAlertWhileItIsOpen) {
  bool seen = false;
  // Set up before ShowMessage, which returns only once the box is closed: the checks must run from
  // within it. The flag shows afterwards that they did.
  OnceDialogOpens([&](QDialog& box) {
    seen = true;
    QAccessibleInterface* accessible = Of(box);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::AlertMessage);
    EXPECT_TRUE(accessible->state().modal);
    EXPECT_SAME_TEXT("有罪です", accessible->text(QAccessible::Name).toStdString());
    // The request's CR LF pairs are read as single line feeds, with the empty line between the two
    // kept.
    EXPECT_SAME_TEXT("一行目\n\n二行目", accessible->text(QAccessible::Value).toStdString());
    EXPECT_FALSE(Of(*form)->state().modal) << "the window holds nothing";
    box.accept();
  });
  form->Services().ShowMessage({"有罪です", "一行目\r\n\r\n二行目", ButtonSet::OkOnly});
  EXPECT_TRUE(seen);
}

TEST_F(Accessibility, ThePrintDialogAndThePropertiesItOpensAreModalDialogs) {
  int seen = 0;
  OnceDialogOpens([&](QDialog& print) {
    ++seen;
    QAccessibleInterface* accessible = Of(print);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Dialog);
    EXPECT_TRUE(accessible->state().modal);
    EXPECT_SAME_TEXT("印刷", accessible->text(QAccessible::Name).toStdString());
    auto* properties = print.findChild<QPushButton*>(QStringLiteral("properties"));
    ASSERT_NE(properties, nullptr);
    // The inner watch must be in place before the click, as the properties dialog opens during it.
    // Closing goes from the inside out: the properties first, then the print dialog that opened
    // them.
    OnceDialogOpens([&](QDialog& dialog) {
      ++seen;
      EXPECT_NE(&dialog, &print);
      QAccessibleInterface* opened = Of(dialog);
      ASSERT_NE(opened, nullptr);
      EXPECT_EQ(opened->role(), QAccessible::Dialog);
      EXPECT_TRUE(opened->state().modal);
      dialog.reject();
      print.reject();
    });
    properties->click();
  });
  form->Services().PrintWindow({});
  // One for each dialog. A count of 1 would mean that the properties never opened.
  EXPECT_EQ(seen, 2);
}

// Shown without holding anything, a dialog is not modal.
TEST_F(Accessibility, ADialogThatHoldsNothingIsNotModal) {
  QDialog dialog(form.get());
  // show() returns at once and leaves the dialog non-modal, so the test can examine it directly
  // without a watch, even though the window is its parent.
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QAccessibleInterface* accessible = Of(dialog);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::Dialog);
  EXPECT_FALSE(accessible->state().modal);
}

}  // namespace
}  // namespace widmark::testing
