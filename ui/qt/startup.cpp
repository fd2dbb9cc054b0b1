#include "startup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/qt/form1.h"

namespace widmark {

bool InstallQtTranslation(QCoreApplication& application) {
  auto* translation = new QTranslator(&application);
  if (translation->load(QStringLiteral("qtbase_ja"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(translation))
    return true;
  delete translation;
  return false;
}

Form1* ShowMainWindow() {
  auto* window = new Form1;
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  return window;
}

}  // namespace widmark
