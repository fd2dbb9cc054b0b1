#pragma once

#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <chrono>

namespace widmark {

// From the press of a button to the first finished paint of the message box
// it opens, which is then closed. Installed on the application.
class BoxPaintWatch : public QObject {
 public:
  using Clock = std::chrono::steady_clock;

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Paint && !closing_) {
      closing_ = box;
      // Runs once the paint that is starting now has finished.
      QTimer::singleShot(0, box, [this] {
        painted_at = Clock::now();
        closing_->defaultButton()->click();
        closing_ = nullptr;
      });
    }
    return false;
  }
  Clock::time_point painted_at;

 private:
  QPointer<QMessageBox> closing_;
};

}  // namespace widmark
