/*
 * Installs the translation before showing the window, then runs the event loop.
 */
#include <QApplication>

#include "ui/startup.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  widmark::InstallQtTranslation(application);
  widmark::ShowMainWindow();
  return application.exec();
}
