// How long the window takes to come up, against a bare window of as many
// plain Qt controls and, in fresh processes, against its twin drawn by Qt's
// stock widgets (fresh_processes/); and how long a press of "計算する" takes
// until its message box has painted. Runs on Qt's offscreen platform.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "box_paint_watch.h"
#include "ui/qt/form1.h"
#include "ui/qt/widgets/window_fonts.h"
#include "ui/window/control_table.h"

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
    const PixelRect place = Pixels(control.rect, window->logicalDpiY());
    widget->setGeometry(place.left, place.top, place.width, place.height);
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

// Later presses: the window's first press, which is BM_FreshProcesses' to
// time, is made before the clock starts.
void BM_PressCalculateAgainUntilTheBoxHasPainted(benchmark::State& state) {
  Form1 form;
  ShowUntilPainted(form);
  auto* button = form.findChild<QPushButton*>(QStringLiteral("Command1"));
  BoxPaintWatch watch;
  qApp->installEventFilter(&watch);
  button->click();
  for (auto _ : state) {
    const auto start = Clock::now();
    button->click();  // returns once the box has been closed
    const std::chrono::duration<double> elapsed = watch.painted_at - start;
    state.SetIterationTime(elapsed.count());
  }
  qApp->removeEventFilter(&watch);
}
BENCHMARK(BM_PressCalculateAgainUntilTheBoxHasPainted)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(50)
    ->ReportAggregatesOnly(true);

// Fresh processes: the calculator (fresh_processes/form1_process.cpp) and its
// twin (fresh_processes/stock_twin_process.cpp), programs of their own beside
// this one, each reporting on the descriptor kReportFd once its first paint
// has finished, or how long its first press took.
constexpr int kReportFd = 3;
enum class Child { Form1, Twin, FirstPress };

struct ChildRun {
  bool reported = false;
  double seconds = 0;  // exec to the first paint, or the press that was timed
  double peak_kib = 0;
};

// The program beside this one that `child` runs, and its arguments.
std::string ChildProgram(Child child) {
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return {};
  std::string folder(self, std::size_t(length));
  folder.erase(folder.rfind('/') + 1);
  return folder + (child == Child::Twin ? "widmark_fresh_twin" : "widmark_fresh_form1");
}

// Starts `program` for `child` and waits for it. The child's report is a
// steady_clock reading, CLOCK_MONOTONIC like the one taken here before exec,
// or for a press the time it took.
ChildRun SpawnChild(std::string program, Child child) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], kReportFd);  // dup2 clears close-on-exec
  std::string press("--press");
  char* argv[] = {program.data(), child == Child::FirstPress ? press.data() : nullptr, nullptr};
  pid_t pid = 0;
  const auto start = Clock::now();
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  std::int64_t report = 0;
  const bool reported = spawned == 0 && read(ends[0], &report, sizeof report) == sizeof report;
  close(ends[0]);
  int status = 0;
  rusage usage{};
  if (spawned == 0) wait4(pid, &status, 0, &usage);
  if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  const std::int64_t started =
      std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
  const std::int64_t nanoseconds = child == Child::FirstPress ? report : report - started;
  return {true, double(nanoseconds) * 1e-9, double(usage.ru_maxrss)};
}

// The children are started by a small process forked at the top of main().
// A child's ru_maxrss counts the memory of the process it was spawned from up
// to its exec, and this benchmark, with its QApplication and windows, is
// bigger than either child: spawned from here, both would read the same.
class Spawner {
 public:
  // Before anything else of main(): the fork copies little, and no threads.
  static void Start() {
    const std::string form1 = ChildProgram(Child::Form1), twin = ChildProgram(Child::Twin);
    int requests[2], answers[2];
    if (pipe2(requests, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) return;
    const pid_t pid = fork();
    if (pid == 0) {
      close(requests[1]);
      close(answers[0]);
      Child child{};
      while (read(requests[0], &child, sizeof child) == sizeof child) {
        const ChildRun run = SpawnChild(child == Child::Twin ? twin : form1, child);
        if (write(answers[1], &run, sizeof run) != ssize_t(sizeof run)) break;
      }
      std::_Exit(EXIT_SUCCESS);
    }
    close(requests[0]);
    close(answers[1]);
    if (pid < 0) {
      close(requests[1]);
      close(answers[0]);
      return;
    }
    request_fd_ = requests[1];
    answer_fd_ = answers[0];
  }

  static ChildRun Run(Child child) {
    ChildRun run;
    if (request_fd_ < 0 || write(request_fd_, &child, sizeof child) != ssize_t(sizeof child) ||
        read(answer_fd_, &run, sizeof run) != ssize_t(sizeof run))
      return {};
    return run;
  }

 private:
  static inline int request_fd_ = -1;
  static inline int answer_fd_ = -1;
};

ChildRun RunFreshChild(Child child, benchmark::State& state) {
  const ChildRun run = Spawner::Run(child);
  if (!run.reported) state.SkipWithError("a fresh process did not report");
  return run;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Form1 and its stock twin, each from exec to its first paint in a process of
// its own, in turn, so that both meet the machine in the same stretch; the
// ratios are of the medians. Then the first press of "計算する" in a fresh
// window of a fresh process, until its box has painted.
void BM_FreshProcesses(benchmark::State& state) {
  const int runs = int(state.range(0));
  std::vector<double> form1_time, twin_time, form1_peak, twin_peak, first_press;
  for (auto _ : state) {
    for (int i = 0; i < runs && !state.error_occurred(); ++i) {
      const bool form1_first = i % 2 == 0;
      for (const Child child :
           {form1_first ? Child::Form1 : Child::Twin, form1_first ? Child::Twin : Child::Form1}) {
        const ChildRun run = RunFreshChild(child, state);
        (child == Child::Form1 ? form1_time : twin_time).push_back(run.seconds);
        (child == Child::Form1 ? form1_peak : twin_peak).push_back(run.peak_kib);
      }
      first_press.push_back(RunFreshChild(Child::FirstPress, state).seconds);
    }
  }
  const double form1_ms = 1e3 * Median(form1_time), twin_ms = 1e3 * Median(twin_time);
  const double form1_kib = Median(form1_peak), twin_kib = Median(twin_peak);
  state.counters["form1_ms"] = form1_ms;
  state.counters["twin_ms"] = twin_ms;
  state.counters["time_ratio"] = twin_ms > 0 ? form1_ms / twin_ms : 0;
  state.counters["form1_MiB"] = form1_kib / 1024;
  state.counters["twin_MiB"] = twin_kib / 1024;
  state.counters["rss_ratio"] = twin_kib > 0 ? form1_kib / twin_kib : 0;
  state.counters["first_press_ms"] = 1e3 * Median(first_press);
}
BENCHMARK(BM_FreshProcesses)->Arg(25)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace widmark

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QPA_PLATFORMTHEME", "");
  widmark::Spawner::Start();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QApplication application(argc, argv);
  widmark::SubstituteWindowFace();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
