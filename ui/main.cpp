#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/command_line.h"
#include "ui/form1.h"
#include "ui/window_fonts.h"

int main(int argc, char* argv[]) {
  if (const auto status = widmark::HandleCommandLine(argc, argv)) return *status;
  QApplication application(argc, argv);
  // The desktop entry's id, so that a Wayland compositor matches the window to it.
  QGuiApplication::setDesktopFileName(QStringLiteral(WIDMARK_DESKTOP_ID));
  // The window is Japanese whatever the desktop's language, and so are Qt's
  // own dialogs (printing) where the Japanese translation is installed.
  QTranslator qt_texts;
  if (qt_texts.load(QStringLiteral("qtbase_ja"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qt_texts);

  widmark::SubstituteWindowFace();
  auto* window = new widmark::Form1;
  window->setAttribute(Qt::WA_DeleteOnClose);  // closing the window destroys it
  window->show();
  return application.exec();
}
