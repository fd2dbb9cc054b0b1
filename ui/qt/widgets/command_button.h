#pragma once

#include <QPushButton>

namespace widmark {

// The window's push button. Enter and keypad Enter press it while it has the
// focus exactly as Space does: down on the press, clicked on the release. It
// is no default button, so Enter anywhere else presses none. Drawn for paper
// (keyboard_marks.h) it shows no focus frame, and it is cut at the window's
// edge as on the screen, where that is safe (see paintEvent).
class CommandButton : public QPushButton {
 public:
  explicit CommandButton(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void initStyleOption(QStyleOptionButton* option) const override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace widmark
