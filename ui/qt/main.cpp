#include <QApplication>

#include "ui/qt/command_line.h"
#include "ui/qt/dialog_title_bars.h"
#include "ui/qt/startup.h"
#include "ui/qt/widgets/window_fonts.h"

int main(int argc, char* argv[]) {
  if (const auto status = widmark::HandleCommandLine(argc, argv)) return *status;
  QApplication application(argc, argv);
  // The desktop entry's id, so that a Wayland compositor matches the window to it.
  QGuiApplication::setDesktopFileName(QStringLiteral(WIDMARK_DESKTOP_ID));
  widmark::InstallQtTranslation(application);
  widmark::WatchDialogTitleBars(application);
  widmark::SubstituteWindowFace();
  widmark::ShowMainWindow();
  return application.exec();
}
