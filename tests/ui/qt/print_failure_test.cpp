// A print through the real window, its print dialog and its failure box, into
// a PDF file on a disk that is full: the failure is told once, after the
// print button is back, and the earlier file of that name is kept.

#include <gtest/gtest.h>

#include <QFile>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <string>

#include "support/text_compare.h"
#include "support/tiny_filesystem.h"
#include "ui/qt/form1.h"
#include "ui/qt/support/fresh_home.h"
#include "ui/qt/support/modal_watch.h"

namespace widmark::testing {
namespace {

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PrintFailure, OnAFullDiskIsToldOnceAfterThePrintButtonIsBack) {
  // The dialog's choice must be a PDF file: ctest hides the machine's printers.
  ASSERT_TRUE(QPrinterInfo::availablePrinters().isEmpty()) << "run through ctest";
  TinyFilesystem disk(64);
  if (!disk.Mounted()) GTEST_SKIP() << kNoMountHere;
  // The file the dialog offers, from an earlier print, then a full disk.
  const QString offered = disk.FilePath(QStringLiteral("Widmark法算定計算.pdf"));
  const QByteArray earlier = "%PDF-1.4\n% an earlier print\n%%EOF\n";
  {
    QFile file(offered);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(earlier), earlier.size());
  }
  const FreshHome home(disk.Path());
  ASSERT_TRUE(disk.FillUp(QStringLiteral("filler")));

  Form1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QPushButton& print = *form.findChild<QPushButton*>(QStringLiteral("Command3"));
  const DialogCounter counter;
  bool dialog_seen = false, box_seen = false, button_back = false;
  std::string title, prompt;
  OnceDialogOpens([&](QDialog& dialog) {
    dialog_seen = qobject_cast<QPrintDialog*>(&dialog) != nullptr;
    OnceDialogOpens([&](QDialog& box) {
      auto* message = qobject_cast<QMessageBox*>(&box);
      box_seen = message != nullptr;
      button_back = !print.isHidden();
      title = box.windowTitle().toStdString();
      prompt = message ? message->text().toStdString() : "";
      box.reject();
    });
    dialog.accept();
  });
  QTest::mouseClick(&print, Qt::LeftButton);

  EXPECT_TRUE(dialog_seen);
  EXPECT_TRUE(box_seen);
  EXPECT_EQ(counter.shown, 2) << "the print dialog, then the one failure box";
  EXPECT_TRUE(button_back) << "the box opened while the print button was hidden";
  EXPECT_SAME_TEXT("印刷", title);
  EXPECT_SAME_TEXT(" 印刷できませんでした。プリンターを確かめてください。", prompt);
  EXPECT_FALSE(print.isHidden());
  EXPECT_EQ(FileBytes(offered), earlier);
}

}  // namespace
}  // namespace widmark::testing
