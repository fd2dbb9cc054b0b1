#include "startup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/qt/form1.h"

namespace widmark {

namespace {

bool Install(QCoreApplication& application, const QString& name, const QString& folder) {
  auto* translation = new QTranslator(&application);
  if (translation->load(name, folder) && QCoreApplication::installTranslator(translation))
    return true;
  delete translation;
  return false;
}

}  // namespace

bool InstallQtTranslation(QCoreApplication& application) {
  // What Qt takes from locale data (the dates, sizes and kinds of file in
  // its file dialog) is worded as in Japan too.
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  const bool qt = Install(application, QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  // Asked before Qt's, being installed after it.
  const bool own =
      Install(application, QStringLiteral("widmark_ja"), QStringLiteral(":/translations"));
  return qt && own;
}

Form1* ShowMainWindow() {
  auto* window = new Form1;
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  return window;
}

}  // namespace widmark
