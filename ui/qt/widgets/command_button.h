#pragma once

#include <QPushButton>

namespace widmark {

// The window's push button. Enter and keypad Enter press it while it has the
// focus exactly as Space does: down on the press, clicked on the release. It
// is no default button, so Enter anywhere else presses none.
class CommandButton : public QPushButton {
 public:
  explicit CommandButton(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
};

}  // namespace widmark
