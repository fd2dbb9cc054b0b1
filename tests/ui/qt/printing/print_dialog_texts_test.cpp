// Under the program's translations, as main() installs them, Qt's print
// dialog, its printer properties and the file dialog of its output file
// show no English: every text Qt asks to have translated for them has its
// Japanese, and no text they show holds an English word. Here with a PDF
// file, as on a machine without printers; print_system_test looks at the
// printers of a print system.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTimer>
#include <QWidget>

#include "core/version.h"
#include "core/worksheet.h"
#include "ui/qt/printing/window_printer.h"
#include "ui/qt/startup.h"
#include "ui/qt/support/fresh_home.h"
#include "ui/qt/support/print_dialog_walk.h"
#include "ui/window/control_table.h"

namespace widmark {
namespace {

using namespace testing;

TEST(PrintDialogTexts, AreJapaneseForAPdfFile) {
  ASSERT_TRUE(QPrinterInfo::availablePrinters().isEmpty()) << "run through ctest";
  UntranslatedTexts untranslated;  // asked last: what no translation has
  QCoreApplication::installTranslator(&untranslated);
  ASSERT_TRUE(InstallQtTranslation(*QCoreApplication::instance()));
  // The change of language reaches the widgets, as it does before main()'s
  // first window; arriving later, it would give Qt's 印刷 button its "OK" back.
  QCoreApplication::processEvents();

  // A folder and a PDF file beside the one offered, for the file dialog to list.
  FreshHome home;
  ASSERT_TRUE(QDir(home.FilePath(QString())).mkdir(QStringLiteral("控え")));
  QFile earlier(home.FilePath(QStringLiteral("前回.pdf")));
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("%PDF-1.4\n%%EOF\n");
  earlier.close();

  QWidget window;
  window.resize(200, 100);
  window.show();
  QList<ShownText> texts;
  int opened = 0;
  QTimer::singleShot(0, [&] {
    QTimer* poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible()) return;
      poll->stop();
      texts = EveryTextOf(*dialog, &opened);
      dialog->reject();
    });
    poll->start(20);
  });
  EXPECT_EQ(PrintWindowWithDialog(
                window, MakeWorksheet(InitialInputTexts(), {2026, 1, 2, 3, 4, 5}, kVersion)),
            PrintResult::Cancelled);
  EXPECT_EQ(opened, 2) << "the properties and the file dialog";
  EXPECT_GT(texts.size(), 100);
  EXPECT_EQ(EnglishOf(texts), "");
  EXPECT_EQ(untranslated.Texts(), "");
}

}  // namespace
}  // namespace widmark
