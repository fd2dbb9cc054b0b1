// The start-up code that main runs: Qt's own texts in Japanese, and the one
// window that goes with its close.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "support/text_compare.h"
#include "ui/qt/form1.h"
#include "ui/qt/startup.h"

namespace widmark {
namespace {

QString StandardButtonText(QDialogButtonBox::StandardButton which) {
  QDialogButtonBox buttons(which);
  return buttons.button(which)->text();
}

// Qt's standard buttons (those of the print dialog among them) speak English
// until the translations are in.
TEST(InstallQtTranslation, MakesQtsOwnDialogTextsJapanese) {
  ASSERT_EQ(StandardButtonText(QDialogButtonBox::Cancel), QStringLiteral("Cancel"))
      << "a translation was installed before the test";
  ASSERT_TRUE(InstallQtTranslation(*QCoreApplication::instance()))
      << "Qt's Japanese translation is needed: install qt6-translations-l10n";
  EXPECT_SAME_TEXT("キャンセル", StandardButtonText(QDialogButtonBox::Cancel).toStdString());
  EXPECT_SAME_TEXT("印刷", QCoreApplication::translate("QPrintDialog", "Print").toStdString());
  // The program's own, for what Qt's lacks.
  EXPECT_SAME_TEXT(
      "両面印刷",
      QCoreApplication::translate("QPrintSettingsOutput", "Double Sided Printing").toStdString());
  EXPECT_SAME_TEXT(
      "印刷品質",
      QCoreApplication::translate("PrinterDescription", "cupsPrintQuality").toStdString());
  EXPECT_EQ(QLocale().language(), QLocale::Japanese);
}

TEST(ShowMainWindow, ShowsTheWindowWhichGoesOnceClosed) {
  const QPointer<Form1> window = ShowMainWindow();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
  window->close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000));
}

// The window's icon is read as the PNG images it is made of: nothing loads
// Qt's image format plugins (and their libraries) before the first paint.
TEST(ShowMainWindow, LoadsNoImageFormatPlugin) {
  const QPointer<Form1> window = ShowMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  QTest::qWait(50);
  QFile maps(QStringLiteral("/proc/self/maps"));
  ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
  const QByteArray mapped = maps.readAll();
  EXPECT_FALSE(mapped.contains("/imageformats/")) << "an image format plugin was loaded";
  EXPECT_FALSE(window->windowIcon().pixmap(32, 32).isNull());
  window->close();
}

}  // namespace
}  // namespace widmark
