#pragma once

#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>

class QWidget;

namespace widmark {

// What a fresh process of BM_FreshProcesses tells the benchmark: one number
// on the descriptor kReportFd, then it exits.
constexpr int kReportFd = 3;

using ReportClock = std::chrono::steady_clock;

// A steady_clock reading (CLOCK_MONOTONIC, the same in every process) in
// nanoseconds.
std::int64_t Nanoseconds(ReportClock::time_point at);

// Writes `value` on kReportFd and ends the process at once: tearing the
// window down is not what is measured.
[[noreturn]] void ReportAndExit(std::int64_t value);

// Runs `then` once the event loop has moved on from the window's first paint
// event, when the window and its children have been painted.
class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget& window, std::function<void()> then);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> then_;
};

}  // namespace widmark
