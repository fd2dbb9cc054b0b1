// The calculator as BM_FreshProcesses starts it: what the program's main()
// does up to the first paint of its window, which it reports. With --press,
// it presses "計算する" 100 ms after that paint, as a user would, and
// reports how long the press took until its message box had painted.

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cstring>

#include "bench/ui/qt/box_paint_watch.h"
#include "first_paint_report.h"
#include "ui/qt/form1.h"
#include "ui/qt/startup.h"
#include "ui/qt/widgets/window_fonts.h"

int main(int argc, char** argv) {
  using namespace widmark;
  const bool press = argc == 2 && std::strcmp(argv[1], "--press") == 0;
  int qt_argc = 1;
  QApplication application(qt_argc, argv);
  InstallQtTranslation(application);
  SubstituteWindowFace();
  Form1* window = ShowMainWindow();
  FirstPaint first_paint(*window, [&] {
    if (!press) ReportAndExit(Nanoseconds(ReportClock::now()));
    QTimer::singleShot(std::chrono::milliseconds(100), [&] {
      auto* button = window->findChild<QPushButton*>(QStringLiteral("Command1"));
      BoxPaintWatch watch;
      qApp->installEventFilter(&watch);
      const auto start = ReportClock::now();
      button->click();  // returns once the box has been closed
      ReportAndExit(Nanoseconds(watch.painted_at) - Nanoseconds(start));
    });
  });
  return application.exec();
}
