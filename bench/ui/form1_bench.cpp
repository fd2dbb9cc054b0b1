// How long the window takes to come up, against a bare window of as many
// plain Qt controls, and how long a press of "計算する" takes until its
// message box has painted. Runs on Qt's offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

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

// Every window is timed as a first paint in a warm program. Fonts, and the
// glyphs their engines have rendered, stay loaded from one window to the
// next, the same for both windows. The style's pixmap cache does not: Fusion
// keeps each button bevel it paints there, keyed by size and palette, and
// a bare window's buttons share the application's palette, so each would
// paint from the bevels of the one before, while Form1 has a palette of its
// own in every instance and never could. A window shown for the first time
// finds none.
void ForgetPaintedPixmaps() { QPixmapCache::clear(); }

// The window's teardown is not timed, nor the events it leaves behind: they
// are handled before the next window's clock starts.
template <class Make>
double SecondsToShow(Make make) {
  ForgetPaintedPixmaps();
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

double SecondsToShowForm1() {
  return SecondsToShow([] { return std::make_unique<Form1>(); });
}
double SecondsToShowBareWindow() { return SecondsToShow(BareWindow); }

// The time below which a quarter of the values lie.
double LowerQuartile(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto quartile = values.begin() + std::ptrdiff_t(values.size() / 4);
  std::nth_element(values.begin(), quartile, values.end());
  return *quartile;
}

// Each window on its own. The two figures come from different stretches of
// the run, and on a shared machine a loop of windows drifts by half or more
// over a fraction of a second, so they are no ratio: that is the next one's.
void BM_ShowForm1(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(SecondsToShowForm1());
}
BENCHMARK(BM_ShowForm1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ShowBareWindow(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(SecondsToShowBareWindow());
}
BENCHMARK(BM_ShowBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

// Both windows in one stretch of the run, in short runs of their own: a few
// of one, then a few of the other, so that a pair of runs meets the machine
// at one speed. The first window of a run is not counted: it meets what the
// other window left in the processor's caches and the allocator, and comes
// out a few hundredths, at times a tenth, slower than after one of its kind.
// Nothing of Qt's that it meets changes its work: counted in instructions,
// each window does the same after either. The figures are lower quartiles: a
// slow stretch of the machine adds about the same time to either window,
// which would pull a ratio of means or medians towards 1, and the quartile
// is what each costs outside of them.
void BM_Form1OverBareWindow(benchmark::State& state) {
  constexpr int kRun = 4;
  std::vector<double> form1, bare;
  bool form1_first = true;
  const auto run = [](std::vector<double>& times, double (*show)()) {
    double total = show();  // after the other window: not counted
    for (int i = 1; i < kRun; ++i) {
      times.push_back(show());
      total += times.back();
    }
    return total;
  };
  for (auto _ : state) {
    // Turn about which window goes first.
    double total = 0;
    if (form1_first) {
      total += run(form1, SecondsToShowForm1);
      total += run(bare, SecondsToShowBareWindow);
    } else {
      total += run(bare, SecondsToShowBareWindow);
      total += run(form1, SecondsToShowForm1);
    }
    form1_first = !form1_first;
    state.SetIterationTime(total);
  }
  const double form1_time = LowerQuartile(form1), bare_time = LowerQuartile(bare);
  state.counters["form1_ms"] = benchmark::Counter(1e3 * form1_time);
  state.counters["bare_ms"] = benchmark::Counter(1e3 * bare_time);
  state.counters["ratio"] = bare_time > 0 ? form1_time / bare_time : 0;
}
BENCHMARK(BM_Form1OverBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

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
