// The window's text boxes with a megabyte typed into them: the whole text
// stays, edits as a line edit's, and paints what a box holding only the part
// in view paints.

#include <QImage>
#include <QInputMethodEvent>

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
  QLineEdit& box = TextBox(BoxName(Sake));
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
  EXPECT_TRUE(Text(Sake) == box.text().toStdString());
}

// Scrolled to the end, a click and the input method's cursor rectangle land
// where the text shows: the box keeps its line edit's scroll up to date.
TEST_F(LongTextBox, AClickAndTheInputMethodFindTheScrolledText) {
  const QString text = WithinLayoutWidth();
  QLineEdit& box = TextBox(BoxName(Sake));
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

}  // namespace
}  // namespace widmark::testing
