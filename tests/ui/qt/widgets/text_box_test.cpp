// The window's text boxes with a megabyte typed into them: the whole text
// stays, edits as a line edit's, and paints what a box holding only the part
// in view paints. And a box holds only what it shows, however a text comes.

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include <functional>

#include "core/number_reading.h"
#include "support/input_boxes.h"
#include "ui/qt/form1_fixture.h"
#include "ui/qt/widgets/text_box.h"

namespace widmark::testing {
namespace {

constexpr int kMegabyte = 1 << 20;

// Digits, full-width digits, kana and letters, far past what any box shows.
QString LongText() {
  const QString piece = QString::fromUtf8("12.5１２．５あア漢xyz");
  QString text;
  text.reserve(kMegabyte + piece.size());
  while (text.size() < kMegabyte) text += piece;
  return text;
}

QImage RenderOf(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_ARGB32);
  image.fill(Qt::magenta);
  widget.render(&image);
  return image;
}

// The pixels that differ between two images of the same size.
int DifferentPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height() + b.width() * b.height();
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

class LongTextBox : public Form1Test {
 protected:
  // A plain QLineEdit set up as `box` is, beside it in the window.
  QLineEdit& PlainTwinOf(const QLineEdit& box, const QString& text) {
    auto* twin = new QLineEdit(form.get());
    twin->setFont(box.font());
    twin->setAlignment(box.alignment());
    twin->setFrame(box.hasFrame());
    twin->setMaxLength(box.maxLength());
    twin->setGeometry(box.geometry());
    twin->setText(text);
    twin->show();
    return *twin;
  }

  std::string Text(Box box) { return form->Services().GetText(BoxName(box)); }
};

TEST_F(LongTextBox, EveryBoxGivesItsMegabyteBackUnchanged) {
  const QString text = LongText();
  for (const Box box : kAllBoxes) {
    SCOPED_TRACE(BoxName(box));
    ASSERT_NE(dynamic_cast<widmark::TextBox*>(&TextBox(BoxName(box))), nullptr);
    form->Services().SetText(BoxName(box), text.toStdString());
    RenderOf(*form);
    EXPECT_TRUE(TextBox(BoxName(box)).text() == text);
    EXPECT_TRUE(Text(box) == text.toStdString());
  }
}

// Qt lays a line out only up to 2^23 pixels (QLineEdit shows no further
// either), which a megabyte passes; texts scrolled to the end stay short of it.
QString WithinLayoutWidth() { return LongText().left(64 * 1024); }

// The part in view at the start and at the end, plain and selected, against a
// plain line edit holding the same text, painted by QLineEdit itself; every box
// has its own font, width and alignment.
TEST_F(LongTextBox, PaintsWhatABoxOfThePartInViewPaints) {
  struct Case {
    const char* what;
    QString text;
    bool at_end;
    int selected;  // code units selected back from the cursor
  };
  const Case cases[] = {{"a megabyte, start", LongText(), false, 0},
                        {"a megabyte, start, selected", LongText(), false, 5},
                        {"64 KiB, end", WithinLayoutWidth(), true, 0},
                        {"64 KiB, end, selected", WithinLayoutWidth(), true, 7}};
  for (const Box box : kAllBoxes) {
    QLineEdit& long_box = TextBox(BoxName(box));
    for (const Case& c : cases) {
      SCOPED_TRACE(BoxName(box) + ", " + c.what);
      long_box.setText(c.text);
      long_box.setCursorPosition(0);
      RenderOf(long_box);  // scrolled home, as a new box is
      QLineEdit& twin = PlainTwinOf(long_box, c.text);
      for (QLineEdit* edit : {&long_box, &twin}) {
        // The same past: focus gone, which leaves the cursor's blink as it was.
        edit->setFocus();
        edit->clearFocus();
        const int cursor = c.at_end ? static_cast<int>(edit->text().size()) : 0;
        edit->setCursorPosition(cursor);
        if (c.selected > 0) edit->setSelection(cursor, c.at_end ? -c.selected : c.selected);
      }
      const QImage long_image = RenderOf(long_box);
      EXPECT_EQ(DifferentPixels(long_image, RenderOf(twin)), 0);
      // Not a blank box either: the text's ink shows.
      twin.clear();
      EXPECT_GT(DifferentPixels(long_image, RenderOf(twin)), 20);
      delete &twin;
    }
  }
}

// The same keys on a box with a megabyte and on a plain line edit with the
// same text leave the same text, cursor and selection.
TEST_F(LongTextBox, TypesDeletesUndoesAndSelectsAsALineEdit) {
  const QString text = LongText();
  QLineEdit& box = TextBox(BoxName(SakeVolume));
  box.setText(text);
  QLineEdit& twin = PlainTwinOf(box, text);
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Key keys[] = {{Qt::Key_End, {}},
                      {Qt::Key_7, {}},
                      {Qt::Key_5, {}},
                      {Qt::Key_Backspace, {}},
                      {Qt::Key_Z, Qt::ControlModifier},
                      {Qt::Key_Home, {}},
                      {Qt::Key_Delete, {}},
                      {Qt::Key_Right, Qt::ShiftModifier},
                      {Qt::Key_Z, Qt::ControlModifier},
                      {Qt::Key_Z, Qt::ControlModifier},
                      {Qt::Key_Home, {}},
                      {Qt::Key_End, Qt::ShiftModifier}};
  for (const Key& key : keys) {
    SCOPED_TRACE(QKeySequence(key.key | key.modifiers).toString().toStdString());
    // Sent to each straight, so that neither takes the focus, and with it the
    // selection, from the other.
    for (QLineEdit* edit : {&box, &twin}) {
      QTest::keyClick(edit, key.key, key.modifiers);
      RenderOf(*edit);
    }
    EXPECT_TRUE(box.text() == twin.text());
    EXPECT_EQ(box.cursorPosition(), twin.cursorPosition());
    EXPECT_EQ(box.selectionStart(), twin.selectionStart());
    EXPECT_EQ(box.selectionLength(), twin.selectionLength());
  }
  // The keys did something: all of the text is selected in the end.
  EXPECT_GT(box.selectionLength(), 1000000);
  EXPECT_TRUE(Text(SakeVolume) == box.text().toStdString());
}

// Scrolled to the end, a click and the input method's cursor rectangle land
// where the text shows: the box keeps its line edit's scroll up to date.
TEST_F(LongTextBox, AClickAndTheInputMethodFindTheScrolledText) {
  const QString text = WithinLayoutWidth();
  QLineEdit& box = TextBox(BoxName(SakeVolume));
  box.setText(text);
  box.setFocus();
  QTest::keyClick(&box, Qt::Key_End);
  RenderOf(box);

  const QRect cursor = box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
  EXPECT_TRUE(box.rect().contains(cursor.center())) << cursor.x() << "," << cursor.y();

  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() / 2, box.height() / 2));
  EXPECT_GT(box.cursorPosition(), text.size() - 100);
  EXPECT_LT(box.cursorPosition(), text.size());

  // A preedit shows and a commit goes in at the cursor.
  QTest::keyClick(&box, Qt::Key_End);
  QInputMethodEvent preedit(QString::fromUtf8("あ"), {});
  QApplication::sendEvent(&box, &preedit);
  EXPECT_FALSE(RenderOf(box).isNull());
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("亜"));
  QApplication::sendEvent(&box, &commit);
  EXPECT_TRUE(box.text() == text + QString::fromUtf8("亜"));
}

// The characters of the paste from a web page, a PDF file or a chat program
// that show as nothing, or as a blank, each between the digits of 200.
struct Unseen {
  const char* name;
  QString character;
  bool kept;  // a blank to the eye and to the number reading, kept in the box
};

const Unseen kUnseen[] = {
    {"zero-width space U+200B", QStringLiteral("\u200B"), false},
    {"zero-width non-joiner U+200C", QStringLiteral("\u200C"), false},
    {"zero-width joiner U+200D", QStringLiteral("\u200D"), false},
    {"word joiner U+2060", QStringLiteral("\u2060"), false},
    {"soft hyphen U+00AD", QStringLiteral("\u00AD"), false},
    {"left-to-right mark U+200E", QStringLiteral("\u200E"), false},
    {"right-to-left override U+202E", QStringLiteral("\u202E"), false},
    {"byte order mark U+FEFF", QStringLiteral("\uFEFF"), false},
    {"NUL", QString(QChar(0)), false},
    {"backspace", QStringLiteral("\b"), false},
    {"no-break space U+00A0", QStringLiteral("\u00A0"), true},
    {"narrow no-break space U+202F", QStringLiteral("\u202F"), true},
    {"figure space U+2007", QStringLiteral("\u2007"), true},
    {"line separator U+2028", QStringLiteral("\u2028"), true},
    {"paragraph separator U+2029", QStringLiteral("\u2029"), true},
};

// "2", the character, "00": 200 to the eye, as the box must hold it.
QString Pasted(const Unseen& unseen) {
  return QStringLiteral("2") + unseen.character + QStringLiteral("00");
}
QString Held(const Unseen& unseen) { return unseen.kept ? Pasted(unseen) : QStringLiteral("200"); }

// Key presses that carry the text of one character each, as a keyboard or an
// input method in direct mode sends them; QTest's own typing knows ASCII only.
void SendKeys(QWidget& widget, const QString& text) {
  for (const QChar unit : text) {
    const int key = unit.unicode() >= '0' && unit.unicode() <= '9' ? unit.unicode() : 0;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(unit));
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(unit));
    QApplication::sendEvent(&widget, &release);
  }
}

class OnlyWhatShows : public Form1Test {
 protected:
  double Read(Box box) { return ReadNumber(form->Services().GetText(BoxName(box))); }

  // The ways a text comes into a box; each leaves the box's text otherwise
  // cleared first.
  struct Way {
    const char* name;
    std::function<void(QLineEdit&, const QString&)> put;
    // An edit, which the box filters as it goes: it can be undone. A text
    // set whole cannot.
    bool undoable = true;
  };
  static std::vector<Way> Ways() {
    return {
        {"typed", [](QLineEdit& box, const QString& text) { SendKeys(box, text); }},
        {"typed as one key",
         [](QLineEdit& box, const QString& text) {
           QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
           QApplication::sendEvent(&box, &press);
         }},
        {"pasted with Ctrl+V",
         [](QLineEdit& box, const QString& text) {
           QGuiApplication::clipboard()->setText(text);
           QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
         }},
        {"pasted with Shift+Insert",
         [](QLineEdit& box, const QString& text) {
           QGuiApplication::clipboard()->setText(text);
           QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"pasted from the context menu",
         [](QLineEdit& box, const QString& text) {
           QGuiApplication::clipboard()->setText(text);
           PasteFromContextMenu(box);
         }},
        {"dropped",
         [](QLineEdit& box, const QString& text) {
           QMimeData data;
           data.setText(text);
           const QPoint at(box.width() / 2, box.height() / 2);
           // A drop reaches the box only after the drag has entered it.
           QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
           QApplication::sendEvent(&box, &enter);
           QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
           QApplication::sendEvent(&box, &move);
           QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
           QApplication::sendEvent(&box, &drop);
           EXPECT_TRUE(drop.isAccepted());
         }},
        {"committed by an input method",
         [](QLineEdit& box, const QString& text) {
           QInputMethodEvent commit;
           commit.setCommitString(text);
           QApplication::sendEvent(&box, &commit);
         }},
        {"inserted by an assistive tool",
         [](QLineEdit& box, const QString& text) {
           QAccessible::queryAccessibleInterface(&box)->editableTextInterface()->insertText(0,
                                                                                            text);
         },
         false},
        {"replaced by an assistive tool",
         [](QLineEdit& box, const QString& text) {
           box.setText(QStringLiteral("9"));
           QAccessible::queryAccessibleInterface(&box)->editableTextInterface()->replaceText(0, 1,
                                                                                             text);
         },
         false},
        {"set as the value by an assistive tool",
         [](QLineEdit& box, const QString& text) {
           QAccessible::queryAccessibleInterface(&box)->setText(QAccessible::Value, text);
         },
         false},
        {"set by the program", [](QLineEdit& box, const QString& text) { box.setText(text); },
         false},
    };
  }

  // Opens the box's context menu and presses its paste action, as a user would.
  static void PasteFromContextMenu(QLineEdit& box) {
    bool pressed = false;
    QTimer::singleShot(0, [&] {
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible())
          for (QAction* action : menu->actions())
            if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
              action->trigger();
              pressed = true;
              menu->close();
            }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), box.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&box, &event);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pressed; })) << "no paste in the context menu";
  }
};

TEST_F(OnlyWhatShows, EveryWayIntoEveryBoxHoldsAndReadsWhatShows) {
  for (const Way& way : Ways()) {
    for (const Unseen& unseen : kUnseen) {
      for (const Box box : kAllBoxes) {
        SCOPED_TRACE(std::string(way.name) + ", " + unseen.name + ", " + BoxName(box));
        QLineEdit& edit = TextBox(BoxName(box));
        edit.setFocus();
        edit.clear();
        way.put(edit, Pasted(unseen));
        EXPECT_EQ(edit.text().toStdString(), Held(unseen).toStdString());
        EXPECT_EQ(Read(box), 200.0);
        if (way.undoable) {
          EXPECT_TRUE(edit.isUndoAvailable());
          edit.undo();
          EXPECT_TRUE(edit.text().isEmpty());
        }
      }
    }
  }
}

// The calculation reads what the boxes show: 200 CC of sake with an invisible
// character inside, and 70 kg with a word joiner, give the initial result.
TEST_F(OnlyWhatShows, ACalculationOfPastedTextsGivesTheResultOfWhatShows) {
  QGuiApplication::clipboard()->setText(QStringLiteral("2\u200B00"));
  TextBox("Text1").selectAll();
  QTest::keyClick(&TextBox("Text1"), Qt::Key_V, Qt::ControlModifier);
  QGuiApplication::clipboard()->setText(QStringLiteral("7\u20600"));
  TextBox("Text3").selectAll();
  QTest::keyClick(&TextBox("Text3"), Qt::Key_V, Qt::ControlModifier);
  QTest::mouseClick(&Button("Command1"), Qt::LeftButton);
  ASSERT_EQ(messages->shown.size(), 1u);
  EXPECT_EQ(messages->shown[0].Title, "有罪です");
  EXPECT_EQ(Label("Label24").Caption().toStdString(), "0.1710825893");
}

// A paste with characters that draw nothing edits as the paste of the rest
// does in a plain line edit: the same text, cursor, selection and undo steps.
TEST_F(OnlyWhatShows, APasteKeepsItsUndoStepCursorAndSelection) {
  QLineEdit& box = TextBox("Text1");
  QLineEdit plain(form.get());
  for (QLineEdit* edit : {&box, &plain}) {
    edit->setText(QStringLiteral("1550"));
    edit->setFocus();
  }
  struct Step {
    const char* what;
    std::function<void(QLineEdit&)> act;
    QString pasted, plain_pasted;
  };
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
    return [k, m](QLineEdit& edit) { QTest::keyClick(&edit, k, m); };
  };
  const Step steps[] = {
      {"select 55", [](QLineEdit& edit) { edit.setSelection(1, 2); }, {}, {}},
      {"paste over it", key(Qt::Key_V, Qt::ControlModifier), QStringLiteral("2\u200B0\u202E0"),
       QStringLiteral("200")},
      {"undo", key(Qt::Key_Z, Qt::ControlModifier), {}, {}},
      {"redo", key(Qt::Key_Y, Qt::ControlModifier), {}, {}},
      {"home", key(Qt::Key_Home), {}, {}},
      {"paste at the start", key(Qt::Key_V, Qt::ControlModifier), QStringLiteral("\u2060-\u00AD"),
       QStringLiteral("-")},
      {"undo", key(Qt::Key_Z, Qt::ControlModifier), {}, {}},
      {"undo again", key(Qt::Key_Z, Qt::ControlModifier), {}, {}},
      {"end", key(Qt::Key_End), {}, {}},
      {"type 5", key(Qt::Key_5), {}, {}},
      {"paste after it", key(Qt::Key_V, Qt::ControlModifier), QStringLiteral("\u200B7"),
       QStringLiteral("7")},
      {"undo the paste", key(Qt::Key_Z, Qt::ControlModifier), {}, {}},
      {"undo the 5", key(Qt::Key_Z, Qt::ControlModifier), {}, {}},
      {"redo twice",
       [](QLineEdit& edit) {
         QTest::keyClick(&edit, Qt::Key_Y, Qt::ControlModifier);
         QTest::keyClick(&edit, Qt::Key_Y, Qt::ControlModifier);
       },
       {},
       {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    for (QLineEdit* edit : {&box, &plain}) {
      if (!step.pasted.isNull())
        QGuiApplication::clipboard()->setText(edit == &box ? step.pasted : step.plain_pasted);
      step.act(*edit);
    }
    EXPECT_EQ(box.text().toStdString(), plain.text().toStdString());
    EXPECT_EQ(box.cursorPosition(), plain.cursorPosition());
    EXPECT_EQ(box.selectionStart(), plain.selectionStart());
    EXPECT_EQ(box.selectedText(), plain.selectedText());
    EXPECT_EQ(box.isUndoAvailable(), plain.isUndoAvailable());
    EXPECT_EQ(box.isRedoAvailable(), plain.isRedoAvailable());
  }
  // The steps did edit: the last paste and the 5 before it are back.
  EXPECT_EQ(box.text(), QStringLiteral("155057"));
}

// An input method's composition shows, and is committed, without what draws
// nothing; its cursor and underline stay on the characters they were on.
TEST_F(OnlyWhatShows, AnInputMethodsPreeditAndCommitHoldOnlyWhatShows) {
  QLineEdit& box = TextBox("Text1");
  box.clear();
  box.setFocus();
  // A cursor that does not blink, so that both pictures show it.
  const int flash_time = QApplication::cursorFlashTime();
  QApplication::setCursorFlashTime(0);
  const auto composed = [&](const QString& preedit, int underlined, int cursor) {
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    QInputMethodEvent compose(preedit, {{QInputMethodEvent::TextFormat, underlined, 2, underline},
                                        {QInputMethodEvent::Cursor, cursor, 1, QVariant()}});
    QApplication::sendEvent(&box, &compose);
    QImage shown(box.size(), QImage::Format_ARGB32);
    box.render(&shown);
    const QVariant position = box.inputMethodQuery(Qt::ImCursorPosition);
    QInputMethodEvent cancel;
    QApplication::sendEvent(&box, &cancel);
    return std::pair(shown, position);
  };
  // "20" underlined at "0", the cursor after it; the override would turn it round.
  const auto unseen = composed(QStringLiteral("\u202E2\u200B0\u200D"), 2, 4);
  const auto plain = composed(QStringLiteral("20"), 1, 2);
  QApplication::setCursorFlashTime(flash_time);
  EXPECT_EQ(unseen.first, plain.first);
  EXPECT_EQ(unseen.second, plain.second);
  EXPECT_TRUE(box.text().isEmpty());

  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("2\u200B00\u00AD"));
  QApplication::sendEvent(&box, &commit);
  EXPECT_EQ(box.text(), QStringLiteral("200"));
  EXPECT_EQ(box.cursorPosition(), 3);
}

// A box set by the program or an assistive tool keeps the cursor where the
// rest of the text puts it, and a megabyte keeps its length but for what
// draws nothing.
TEST_F(OnlyWhatShows, ATextSetWholeLosesOnlyWhatDrawsNothing) {
  QLineEdit& box = TextBox("Text1");
  QString megabyte;
  for (int i = 0; i < 100000; ++i) megabyte += QStringLiteral("1234567890\u200B");
  box.setText(megabyte);
  EXPECT_EQ(box.text().size(), 1000000);
  EXPECT_FALSE(box.text().contains(QChar(0x200B)));
  form->Services().SetText("Text2", "3\u200D00");
  EXPECT_EQ(form->Services().GetText("Text2"), "300");
}

// The X11 selection, pasted by the middle button; only where the platform
// has one: the offscreen one has not, the X server of the accessibility bus
// (WIDMARK_ACCESSIBILITY_BRIDGE set) has.
class OnlyWhatShowsOnX : public OnlyWhatShows {
 protected:
  // Shown is enough: on X without a window manager nothing becomes active.
  bool Shown() override { return QTest::qWaitForWindowExposed(form.get()); }
};

TEST_F(OnlyWhatShowsOnX, TheMiddleButtonPastesWhatShows) {
  if (!QGuiApplication::clipboard()->supportsSelection()) {
    ASSERT_FALSE(qEnvironmentVariableIsSet("WIDMARK_ACCESSIBILITY_BRIDGE")) << "X has a selection";
    GTEST_SKIP() << "no selection clipboard on this platform";
  }
  QLineEdit& box = TextBox("Text1");
  box.clear();
  QGuiApplication::clipboard()->setText(QStringLiteral("2\u200B00"), QClipboard::Selection);
  ASSERT_TRUE(QTest::qWaitFor([] {
    return QGuiApplication::clipboard()->text(QClipboard::Selection) == QStringLiteral("2\u200B00");
  }));
  QTest::mouseClick(&box, Qt::MiddleButton, {}, QPoint(box.width() / 2, box.height() / 2));
  EXPECT_EQ(box.text(), QStringLiteral("200"));
  // An edit of the box's own, not a text set whole.
  EXPECT_TRUE(box.isUndoAvailable());
}

}  // namespace
}  // namespace widmark::testing
