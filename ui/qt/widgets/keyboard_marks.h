#pragma once

#include <QVariant>
#include <QWidget>

namespace widmark {

// The marks that the keyboard's focus leaves on the window's controls, a
// text box's cursor and a focus frame, belong to the screen: a window drawn
// for paper shows none, whichever control has the focus and wherever the
// cursor's blink stands, while the window on the screen keeps its focus.

// The window's property that says it is being drawn for paper.
inline constexpr char kDrawnForPaper[] = "widmark_drawn_for_paper";

// Whether `widget` is painted now as part of its window drawn for paper.
inline bool DrawnForPaper(const QWidget& widget) {
  return widget.window()->property(kDrawnForPaper).toBool();
}

// While it lives, the window of `widget` (the window itself, or the part of
// it that is printed) is drawn for paper.
class DrawingForPaper {
 public:
  explicit DrawingForPaper(QWidget& widget) : window_(*widget.window()) {
    window_.setProperty(kDrawnForPaper, true);
  }
  ~DrawingForPaper() { window_.setProperty(kDrawnForPaper, QVariant()); }
  DrawingForPaper(const DrawingForPaper&) = delete;
  DrawingForPaper& operator=(const DrawingForPaper&) = delete;

 private:
  QWidget& window_;
};

}  // namespace widmark
