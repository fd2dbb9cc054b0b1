#pragma once

#include <QLineEdit>

namespace widmark {

// The window's text box: a QLineEdit in every respect (text, editing,
// selection, input method, undo, scrolling), whose paint stays cheap however
// long its text grows. Qt 6.4's QLineEdit measures the ink of its whole text
// on every paint to place the line vertically, which for a pasted megabyte
// costs a tenth of a second or more per paint, on screen and in a print. A
// long text is painted here the same way, but measured only where it shows.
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

 private:
  void PaintLongText();
  // The line's part inside the frame, and how far the line is scrolled in it.
  QRect Contents();
  int Scrolled(const QRect& contents);
};

}  // namespace widmark
