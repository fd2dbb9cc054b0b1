// libcups is loaded by the first print, not by the start of the program,
// and the program's calls reach the very copy that Qt's print support uses.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QSet>
#include <QTest>
#include <string>

#include "ui/qt/form1.h"
#include "ui/qt/printing/cups_library.h"

namespace widmark {
namespace {

// The files of libcups mapped into this process, by their canonical paths
// (/lib may be a link to /usr/lib).
QSet<std::string> MappedLibcups() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return {};
  QSet<std::string> files;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const qsizetype path = line.indexOf('/');
    if (path >= 0 && line.contains("/libcups.so"))
      files << QFileInfo(QString::fromLocal8Bit(line.mid(path))).canonicalFilePath().toStdString();
  }
  return files;
}

// The canonical path of the file that `function` lives in.
std::string FileOf(const void* function) {
  Dl_info info{};
  if (!dladdr(function, &info) || !info.dli_fname) return {};
  return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath().toStdString();
}

TEST(Cups, IsLoadedByTheFirstPrintAsTheOneCopyThatQtUses) {
  ASSERT_TRUE(QFile::exists(QStringLiteral("/proc/self/maps")));
  ASSERT_TRUE(MappedLibcups().isEmpty()) << "the test program links libcups";

  {
    Form1 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
  }
  EXPECT_TRUE(MappedLibcups().isEmpty()) << "the window loaded libcups";

  // What the print dialog does first: Qt's print support for CUPS, which
  // loads libcups.
  static_cast<void>(QPrinterInfo::availablePrinterNames());
  const QSet<std::string> mapped = MappedLibcups();
  ASSERT_EQ(mapped.size(), 1);

  const CupsLibrary* cups = Cups();
  ASSERT_NE(cups, nullptr);
  // Every function from that one file, which the dynamic linker would have
  // mapped a second time had the program loaded a copy of its own.
  const std::string file = FileOf(reinterpret_cast<const void*>(cups->cupsLastError));
  EXPECT_EQ(file, *mapped.begin());
#define WIDMARK_EXPECT_IN_QTS_COPY(name) \
  EXPECT_EQ(FileOf(reinterpret_cast<const void*>(cups->name)), file) << #name;
  WIDMARK_CUPS_FUNCTIONS(WIDMARK_EXPECT_IN_QTS_COPY)
#undef WIDMARK_EXPECT_IN_QTS_COPY
  EXPECT_EQ(MappedLibcups(), mapped);
  EXPECT_EQ(Cups(), cups) << "resolved once";
}

// Asked before Qt's print support is there, it loads libcups itself, and
// Qt's plugin then takes that copy.
TEST(Cups, LoadedBeforeQtsPrintSupportIsTheCopyQtTakes) {
  ASSERT_TRUE(MappedLibcups().isEmpty()) << "the test program links libcups";
  const CupsLibrary* cups = Cups();
  ASSERT_NE(cups, nullptr);
  const QSet<std::string> mapped = MappedLibcups();
  ASSERT_EQ(mapped.size(), 1);
  static_cast<void>(QPrinterInfo::availablePrinterNames());
  EXPECT_EQ(MappedLibcups(), mapped);
  EXPECT_EQ(FileOf(reinterpret_cast<const void*>(cups->cupsGetNamedDest)), *mapped.begin());
}

}  // namespace
}  // namespace widmark
