#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace widmark {

// The window's text box: a QLineEdit in every respect (text, editing,
// selection, input method, undo, scrolling), whose paint stays cheap however
// long its text grows. Qt 6.4's QLineEdit measures the ink of its whole text
// on every paint to place the line vertically, which for a pasted megabyte
// costs a tenth of a second or more per paint, on screen and in a print. A
// long text is painted here the same way, but measured only where it shows.
//
// It holds only what it shows: the characters that draw nothing (Drawn() in
// drawn_text.h) never enter it, whether typed, pasted (the keys, the context
// menu, the middle button), dropped, committed or composed by an input
// method, set by the program or by an assistive tool. Edits keep their undo
// steps and the cursor where the rest of the text puts it.
//
// Drawn for paper (keyboard_marks.h) it shows neither its cursor nor its
// focus frame.
class TextBox : public QLineEdit {
 public:
  explicit TextBox(QWidget* parent = nullptr);

  // Up to this many code units (text and input method's preedit together) the
  // box paints exactly as QLineEdit does; measuring them all is cheap.
  static constexpr int kWholeTextMeasured = 4096;

  // Where the character at `offset` of the shown text is drawn, in the box's
  // coordinates; null past the end.
  QRect CharacterRect(int offset);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // Drawn for paper, no focus frame (keyboard_marks.h).
  void initStyleOption(QStyleOptionFrame* option) const override;

 private:
  // The clipboard's text inserted as the line edit's own paste inserts it,
  // less what draws nothing.
  void Paste(QClipboard::Mode mode);
  // A text that came past the edits above (set by the program, say): set
  // again without what draws nothing.
  void KeepDrawn(const QString& text);

  void PaintLongText();
  // The line's part inside the frame, and how far the line is scrolled in it.
  QRect Contents();
  int Scrolled(const QRect& contents);
};

}  // namespace widmark
