// What a screen reader finds in the window through Qt's accessibility API:
// the labels' roles and names, the result's value, the events that announce
// a new result, and the buttons' names.

#include <QAccessible>
#include <vector>

#include "form1_fixture.h"
#include "support/designed_controls.h"
#include "support/text_compare.h"
#include "ui/accessibility.h"

namespace widmark::testing {
namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// Both strings are UTF-8: `caption` goes in as a control would hold it, `read` is the exact text
// expected back.
struct Reading {
  const char* caption;
  const char* read;
};

// Walks one table of caption and expected reading. The check is EXPECT-style, so a wrong row
// doesn't hide the rows after it, and the caption is streamed to show which row failed.
TEST(ReadableCaption, DropsTheBlanksThatOnlyPlaceACaption) {
  for (const Reading& reading : {
           Reading{"", ""},
           Reading{"　　　　　", ""},
           Reading{"計算する", "計算する"},
           // At either end.
           Reading{"            飲酒日本酒の量（単位はＣＣ）", "飲酒日本酒の量（単位はＣＣ）"},
           Reading{"　ウィドマーク法呼気中アルコール濃度算定法　",
                   "ウィドマーク法呼気中アルコール濃度算定法"},
           Reading{" 0.7947以下の数値を使用すべきでしょう。",
                   "0.7947以下の数値を使用すべきでしょう。"},
           // A run between full-width characters; a line break.
           Reading{"既定値　　　の説明", "既定値の説明"},
           Reading{"既定値\nの説明", "既定値の説明"},
           Reading{"下さい。　　　　酒税法", "下さい。酒税法"},
           // A run beside an ASCII character parts words.
           Reading{"異なる　　1900～2300", "異なる 1900～2300"},
           Reading{"Ver11   text", "Ver11 text"},
           // Letters spaced out one by one, three or more of them.
           Reading{"飲　酒　運　転　を　撲　滅　し　ょ　う　！　！", "飲酒運転を撲滅しょう！！"},
           Reading{"－－－　　　飲　酒　運　転", "－－－飲酒運転"},
           Reading{"a b c", "abc"},
           // A single blank between words stays.
           Reading{"１　この計算書は", "１　この計算書は"},
           Reading{"ご注意下さい。　参考数値", "ご注意下さい。　参考数値"},
           Reading{"飲　酒", "飲　酒"},
           Reading{"Ver11\u3000呼気中", "Ver11\u3000呼気中"},
       }) {
    EXPECT_SAME_TEXT(reading.read,
                     ReadableCaption(QString::fromUtf8(reading.caption)).text.toStdString())
        << reading.caption;
  }
}

// Each character occurs once in this caption, so matching characters pin the positions: the four
// units of the read text must come from indices 2, 5, 7 and 8, past two leading spaces, two
// full-width blanks and the line break.
TEST(ReadableCaption, KnowsWhereEachUnitStandsInTheCaption) {
  const QString caption = QStringLiteral("  分　　の\n説明");
  const ReadCaption read = ReadableCaption(caption);
  ASSERT_EQ(read.text, QStringLiteral("分の説明"));
  // Fatal, because the loop below uses every index of `read.text` to look into `read.source`.
  ASSERT_EQ(read.source.size(), read.text.size());
  for (qsizetype i = 0; i < read.text.size(); ++i)
    EXPECT_EQ(caption[read.source[i]], read.text[i]) << i;
}

class Accessibility : public Form1Test {
 protected:
  // Shown is enough: on X without a window manager nothing becomes active.
  bool Shown() override { return QTest::qWaitForWindowExposed(form.get()); }
  // Records a failure and returns null when Qt has no interface for the widget, so a loop can skip
  // that widget and go on. Qt keeps ownership of the interface; callers must not delete it.
  QAccessibleInterface* Of(QWidget& widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    if (!accessible) ADD_FAILURE() << widget.objectName().toStdString() << " is not accessible";
    return accessible;
  }
  // Reads the result by two routes, the text interface and the Value text, and expects them to
  // agree. It returns a QString, so it can't use ASSERT macros, which need a void function; it
  // adds a failure and returns an empty string instead.
  QString ValueOfTheResult() {
    QAccessibleInterface* result = Of(Label("Label24"));
    if (!result) return QString();
    // The name stays fixed whatever number is shown; the number belongs in the value.
    EXPECT_EQ(result->text(QAccessible::Name), QStringLiteral("計算結果"));
    QAccessibleTextInterface* text = result->textInterface();
    if (!text) {
      ADD_FAILURE() << "the result offers no text";
      return QString();
    }
    EXPECT_EQ(text->text(0, text->characterCount()), result->text(QAccessible::Value));
    return result->text(QAccessible::Value);
  }
};

// The name a designed label reads as: its text without the blanks at either
// end, apart from the labels whose blanks inside place text too.
QString ExpectedName(const DesignedControl& designed, const CaptionLabel& label) {
  // "<credit>" in the design table stands for text not written there, so the label's current
  // caption is used instead.
  const QString text = designed.text == "<credit>" ? label.Caption() : Utf8(designed.text);
  if (designed.name == "Label24") return QStringLiteral("計算結果");
  // Trimming handles only the ends; the run of sixteen full-width blanks inside this caption has
  // to vanish as well.
  if (designed.name == "Label33") return text.trimmed().remove(QString(16, QChar(0x3000)));
  if (designed.name == "Label44")
    return QString(32, QChar(0xFF0D)) + QStringLiteral("飲酒運転を撲滅しょう！！");
  // The blanks here stand beside an ASCII digit, so they shrink to one ordinary space instead of
  // disappearing.
  if (designed.name == "Label50") return QStringLiteral("法医学者により見解が異なる 1900～2300");
  // trimmed() strips full-width blanks too, since Qt counts U+3000 as a space, and it leaves
  // blanks inside the text alone.
  return text.trimmed();
}

TEST_F(Accessibility, EveryLabelIsStaticTextNamedByItsCaptionAsRead) {
  // Counted so that a table with missing labels, or a filter that matches nothing, can't pass by
  // checking too little.
  int labels = 0;
  for (const DesignedControl& designed : DesignedControls()) {
    if (designed.kind != "label") continue;
    ++labels;
    CaptionLabel& label = Label(designed.name);
    QAccessibleInterface* accessible = Of(label);
    if (!accessible) continue;
    EXPECT_EQ(accessible->role(), QAccessible::StaticText) << designed.name;
    EXPECT_SAME_TEXT(ExpectedName(designed, label).toStdString(),
                     accessible->text(QAccessible::Name).toStdString())
        << designed.name;
    EXPECT_FALSE(accessible->state().focusable) << designed.name;
    EXPECT_EQ(accessible->parent()->object(), form.get()) << designed.name;
  }
  EXPECT_EQ(labels, 51);
  // One name spelled out literally, independent of what ExpectedName works out.
  EXPECT_SAME_TEXT("分", Of(Label("Label27"))->text(QAccessible::Name).toStdString());
}

// The steps build on each other: the initial "0", a computed value, a refused calculation that
// must keep that value, then Command2 bringing back "0".
TEST_F(Accessibility, TheResultOffersWhatItShowsAsItsValue) {
  EXPECT_EQ(ValueOfTheResult(), QStringLiteral("0"));

  QTest::mouseClick(&Button("Command1"), Qt::LeftButton);
  const QString computed = Label("Label24").Caption();
  // If the computed result were "0" as well, the checks below couldn't tell a kept value from a
  // reset one.
  ASSERT_NE(computed, QStringLiteral("0"));
  EXPECT_EQ(ValueOfTheResult(), computed);

  // Refused: no drink at all. The result stays as it was.
  for (const char* box : {"Text1", "Text2", "Text9"}) TextBox(box).setText(QStringLiteral("0"));
  QTest::mouseClick(&Button("Command1"), Qt::LeftButton);
  // The count runs over the whole test, so it covers both clicks on Command1. It is fatal because
  // an unchanged value means little unless the messages came.
  ASSERT_EQ(messages->shown.size(), 2u);
  EXPECT_EQ(ValueOfTheResult(), computed);

  QTest::mouseClick(&Button("Command2"), Qt::LeftButton);
  EXPECT_EQ(ValueOfTheResult(), QStringLiteral("0"));
}

TEST_F(Accessibility, TheResultsTextPlacesEachCharacterWhereItIsDrawn) {
  form->Services().SetCaption("Label24", "0.25");
  QAccessibleTextInterface* text = Of(Label("Label24"))->textInterface();
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(text->characterCount(), 4);
  // Accessibility rectangles and points are in screen coordinates, so the label's box is mapped to
  // the screen before comparing.
  const QRect box(Label("Label24").mapToGlobal(QPoint(0, 0)), Label("Label24").size());
  QRect previous;
  for (int i = 0; i < 4; ++i) {
    const QRect character = text->characterRect(i);
    ASSERT_FALSE(character.isEmpty()) << i;
    EXPECT_TRUE(box.contains(character)) << i;
    if (i > 0) {
      // QRect::right() is left + width - 1. After a character at 10 with width 6, whose right is
      // 15, the next may start at 16, or at 15 with one pixel shared, but not earlier.
      EXPECT_GE(character.left(), previous.right()) << "out of order at " << i;
    }
    // The way back: the centre of a character's rectangle must lead to the same index.
    EXPECT_EQ(text->offsetAtPoint(character.center()), i);
    previous = character;
  }
  // After the loop `previous` holds the last character, which must end within four pixels of the
  // label's right edge.
  EXPECT_GE(previous.right(), box.right() - 4) << "drawn at the right";
  // The text sits at the right, so the top left corner hits no character and gives -1.
  EXPECT_EQ(text->offsetAtPoint(box.topLeft()), -1);
  // Index 4 is one past the last of the four characters.
  EXPECT_TRUE(text->characterRect(4).isNull());
  // The end offset is exclusive: 1 to 3 of "0.25" is ".2".
  EXPECT_EQ(text->text(1, 3), QStringLiteral(".2"));
}

// Qt hands accessibility events on only while a platform bridge is active;
// the offscreen platform has none, so these cases run in a second CTest entry
// on X with the bridge on, which sets WIDMARK_ACCESSIBILITY_BRIDGE.
// The bridge comes up once it has found the accessibility bus.
bool BridgeOn() {
  // With the variable set the bridge is expected, so this waits up to ten seconds for it;
  // otherwise the present state is the answer.
  if (qEnvironmentVariableIsSet("WIDMARK_ACCESSIBILITY_BRIDGE"))
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
  return QAccessible::isActive();
}

// A macro because FAIL and GTEST_SKIP return from the function they stand in, which must be the
// test body itself. Where the variable promises a bridge, its absence fails, so that run can't
// pass by skipping everything.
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
  // Qt takes a plain function as handler, so Record reaches the list through a static pointer.
  // That allows one living Events at a time; a second would take over the pointer.
  Events() {
    recorded_ = &events_;
    QAccessible::installUpdateHandler(&Record);
  }
  ~Events() {
    // The handler goes first, then the pointer, both before `events_` is destroyed, so no late
    // event is written into a dead list.
    QAccessible::installUpdateHandler(nullptr);
    recorded_ = nullptr;
  }
  struct Event {
    // Kept to compare identity with a widget of the window.
    QObject* object;
    QAccessible::Event type;
    QString value;   // ValueChanged
    QString before;  // TextUpdated
    QString after;
  };
  const std::vector<Event>& Of() const { return events_; }
  void Clear() { events_.clear(); }

 private:
  // Copies out what the tests need, since the event object can't be relied on after the handler
  // returns. The type decides which subclass the event is cast to.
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
  // Keeps only the result's own events, as a click may raise others in the window. It returns
  // copies, so `seen` outlives Clear().
  const auto about_result = [&] {
    std::vector<Events::Event> seen;
    for (const Events::Event& event : events.Of())
      if (event.object == &result) seen.push_back(event);
    return seen;
  };

  QTest::mouseClick(&Button("Command1"), Qt::LeftButton);
  const QString computed = result.Caption();
  std::vector<Events::Event> seen = about_result();
  // One change gives two events in a fixed order, the value first and then the text with its old
  // and new content. Fatal, because both are indexed below.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].type, QAccessible::ValueChanged);
  EXPECT_EQ(seen[0].value, computed);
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
  EXPECT_EQ(seen[0].value, QStringLiteral("0"));
  EXPECT_EQ(seen[1].before, computed);
  EXPECT_EQ(seen[1].after, QStringLiteral("0"));
}

// Unlike the result, whose name is fixed, this label has its caption as its name, so NameChanged
// comes in place of ValueChanged. The list is checked unfiltered: SetCaption may raise nothing
// else.
TEST_F(Accessibility, ALabelWithoutANameOfItsOwnIsRenamedWhenItsCaptionChanges) {
  SKIP_WITHOUT_BRIDGE();
  Events events;
  CaptionLabel& label = Label("Label18");
  label.SetCaption(QStringLiteral("  グラム"));
  ASSERT_EQ(events.Of().size(), 2u);
  EXPECT_EQ(events.Of()[0].type, QAccessible::NameChanged);
  EXPECT_EQ(events.Of()[0].object, &label);
  EXPECT_EQ(events.Of()[1].type, QAccessible::TextUpdated);
  EXPECT_EQ(events.Of()[1].after, QStringLiteral("グラム"));
  EXPECT_EQ(Of(label)->text(QAccessible::Name), QStringLiteral("グラム"));
  // Blanks that only move the text read the same: nothing to announce.
  events.Clear();
  label.SetCaption(QStringLiteral("グラム"));
  EXPECT_TRUE(events.Of().empty());
}

TEST_F(Accessibility, ButtonsAreNamedByTheirCaptionWithoutItsLineBreak) {
  // Makes sure the drawn text does hold a line break; without one the name check below would prove
  // nothing.
  ASSERT_TRUE(Button("Command11").text().contains(QLatin1Char('\n'))) << "drawn on two lines";
  EXPECT_SAME_TEXT("既定値の説明", Of(Button("Command11"))->text(QAccessible::Name).toStdString());
  for (const DesignedControl& designed : DesignedControls()) {
    if (designed.kind != "button") continue;
    QAccessibleInterface* accessible = Of(Button(designed.name));
    if (!accessible) continue;
    EXPECT_EQ(accessible->role(), QAccessible::Button) << designed.name;
    QString read = Utf8(designed.text);
    // In a button's expected name every full-width blank goes, inside the text as well as at the
    // ends.
    read.remove(QChar(0x3000));
    EXPECT_SAME_TEXT(read.toStdString(), accessible->text(QAccessible::Name).toStdString())
        << designed.name;
  }
}

}  // namespace
}  // namespace widmark::testing
