/*
 * Catches a window's first paint with an event filter and passes the parent process one raw 64-bit
 * number.
 */
#include "first_paint_report.h"

#include <unistd.h>

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <utility>

namespace widmark {

std::int64_t Nanoseconds(ReportClock::time_point at) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

void ReportAndExit(std::int64_t value) {
  const bool written = write(kReportFd, &value, sizeof value) == ssize_t(sizeof value);
  // After a short or failed write the status is nonzero, and SpawnChild discards the run.
  std::_Exit(written ? EXIT_SUCCESS : EXIT_FAILURE);
}

FirstPaint::FirstPaint(QWidget& window, std::function<void()> then) : then_(std::move(then)) {
  window.installEventFilter(this);
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    // Later paints must not queue `then_` again.
    watched->removeEventFilter(this);
    // The filter runs before the widget paints, hence the deferral.
    QTimer::singleShot(0, this, then_);
  }
  return false;
}

}  // namespace widmark
