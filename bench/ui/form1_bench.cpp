// How long the window takes to come up, against a bare window of as many
// plain Qt controls, and how long a press of "計算する" takes until its
// message box has painted. Runs on Qt's offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <memory>

#include "ui/control_table.h"
#include "ui/form1.h"

namespace widmark {
namespace {

using Clock = std::chrono::steady_clock;

// The baseline: a window holding a plain QLabel, QLineEdit or QPushButton for
// every control of Form1, at the same place, with the same text.
std::unique_ptr<QWidget> BareWindow() {
  auto window = std::make_unique<QWidget>();
  window->resize(641, 734);
  for (const ControlDef& control : Form1Controls()) {
    const QString text = QString::fromUtf8(control.text.data(), qsizetype(control.text.size()));
    QWidget* widget = nullptr;
    switch (control.kind) {
      case ControlKind::Label:
        widget = new QLabel(text, window.get());
        break;
      case ControlKind::TextBox:
        widget = new QLineEdit(text, window.get());
        break;
      case ControlKind::Button:
        widget = new QPushButton(text, window.get());
        break;
    }
    widget->setGeometry(Pixels(control.rect.left), Pixels(control.rect.top),
                        Pixels(control.rect.width), Pixels(control.rect.height));
  }
  return window;
}

// Notes when a paint event reaches the watched widget; once the event loop
// has moved on from it, the widget and its children have been painted.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QObject& watched) { watched.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
  bool painted = false;
};

void ShowUntilPainted(QWidget& window) {
  PaintWatch watch(window);
  window.show();
  while (!watch.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QCoreApplication::processEvents();
}

// The window's teardown is not timed, nor the events it leaves behind: they
// are handled before the next window's clock starts.
template <class Make>
double SecondsToShow(Make make) {
  std::chrono::duration<double> elapsed{};
  {
    const auto start = Clock::now();
    auto window = make();
    ShowUntilPainted(*window);
    benchmark::DoNotOptimize(window.get());
    elapsed = Clock::now() - start;
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  return elapsed.count();
}

void BM_ShowForm1(benchmark::State& state) {
  for (auto _ : state)
    state.SetIterationTime(SecondsToShow([] { return std::make_unique<Form1>(); }));
}
BENCHMARK(BM_ShowForm1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ShowBareWindow(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(SecondsToShow(BareWindow));
}
BENCHMARK(BM_ShowBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

// Both windows in turn, so that the ratio comes from one stretch of one run.
void BM_Form1OverBareWindow(benchmark::State& state) {
  double form1 = 0, bare = 0;
  bool form1_first = true;
  for (auto _ : state) {
    // Turn about, so that neither window always meets the other's leftovers.
    double one = 0, other = 0;
    if (form1_first) {
      one = SecondsToShow([] { return std::make_unique<Form1>(); });
      other = SecondsToShow(BareWindow);
    } else {
      other = SecondsToShow(BareWindow);
      one = SecondsToShow([] { return std::make_unique<Form1>(); });
    }
    form1_first = !form1_first;
    form1 += one;
    bare += other;
    state.SetIterationTime(one + other);
  }
  state.counters["form1_ms"] = benchmark::Counter(1e3 * form1 / double(state.iterations()));
  state.counters["bare_ms"] = benchmark::Counter(1e3 * bare / double(state.iterations()));
  state.counters["ratio"] = form1 / bare;
}
BENCHMARK(BM_Form1OverBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the press of Command1 to the first finished paint of its message box,
// which is then closed. One press an iteration; the median of the repetitions
// is the median press.
class BoxPaintWatch : public QObject {
 public:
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

void BM_PressCalculateUntilTheBoxHasPainted(benchmark::State& state) {
  Form1 form;
  ShowUntilPainted(form);
  auto* button = form.findChild<QPushButton*>(QStringLiteral("Command1"));
  BoxPaintWatch watch;
  qApp->installEventFilter(&watch);
  for (auto _ : state) {
    const auto start = Clock::now();
    button->click();  // returns once the box has been closed
    const std::chrono::duration<double> elapsed = watch.painted_at - start;
    state.SetIterationTime(elapsed.count());
  }
  qApp->removeEventFilter(&watch);
}
BENCHMARK(BM_PressCalculateUntilTheBoxHasPainted)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(50)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace widmark

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QPA_PLATFORMTHEME", "");
  QApplication application(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
