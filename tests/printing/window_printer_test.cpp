/*
 * Checks the printing code from the outside: it draws a sample window to an image, prints
 * worksheets to PDF files in temporary folders, and reads the results back by pixel and through
 * poppler's tools. The image tests compare areas of the window with known colours. The PDF tests
 * go through a helper that runs a tool and returns its output, from which the page count, the text
 * and the word boxes are taken. The dialog tests redirect the home folder first, then set a timer
 * that answers the modal dialog, and only then start the blocking print call. Widgets and printers
 * here need the application object to exist before a test starts.
 */
#include "ui/printing/window_printer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/calculation.h"
#include "ui/printing/page_painter.h"

namespace widmark {
namespace {

const QColor kWindowBack(0xC0, 0xC0, 0xC0);
const QColor kResultBack(0xE0, 0xE0, 0xE0);
// A fixed print time, so that a worksheet's contents do not depend on when the tests run.
constexpr PrintTime kPrintedAt{2026, 12, 20, 14, 5, 9};

// A stand-in for the calculator window: grey back, a text box, the boxed
// result label and a print button in the lower right.
class TestWindow : public QWidget {
 public:
  TestWindow() {
    resize(320, 200);
    QPalette back = palette();
    back.setColor(QPalette::Window, kWindowBack);
    setPalette(back);
    setAutoFillBackground(true);

    // The children belong to the window through the parent argument, so the raw pointers need no
    // delete and stay valid as long as the window does.
    input = new QLineEdit(QStringLiteral("200"), this);
    input->setGeometry(10, 10, 130, 26);
    input->setAlignment(Qt::AlignRight);

    result = new QLabel(QStringLiteral("0.1710825893"), this);
    result->setGeometry(10, 60, 150, 30);
    QPalette boxed = result->palette();
    boxed.setColor(QPalette::Window, kResultBack);
    result->setPalette(boxed);
    // A child label leaves its back to the parent unless this is set, and the image test would
    // then find the window's grey inside the box.
    result->setAutoFillBackground(true);
    // Right alignment keeps the left end of the box free of text; the image test samples the bare
    // back colour there.
    result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    button = new QPushButton(QStringLiteral("印刷する"), this);
    button->setGeometry(200, 150, 100, 36);
    show();
  }

  QLineEdit* input;
  QLabel* result;
  QPushButton* button;
};

// Calls `check` on every image pixel that covers `area` (window pixels).
bool EveryPixel(const QImage& image, QRect area, const std::function<bool(QColor)>& check) {
  // Areas are in window pixels but pixelColor counts image pixels, so both edges are scaled.
  // QRect's bottom and right are the last pixels inside, hence the + 1 before scaling: QRect(12,
  // 62, 4, 4) at ratio 3 covers x from 36 to 47 and y from 186 to 197. The cast means whole ratios
  // only.
  const int ratio = static_cast<int>(image.devicePixelRatio());
  for (int y = area.top() * ratio; y < (area.bottom() + 1) * ratio; ++y)
    for (int x = area.left() * ratio; x < (area.right() + 1) * ratio; ++x)
      if (!check(image.pixelColor(x, y))) return false;
  return true;
}

bool AllOf(const QImage& image, QRect area, QColor color) {
  return EveryPixel(image, area, [&](QColor pixel) { return pixel == color; });
}

bool HasDarkPixel(const QImage& image, QRect area) {
  // Turns the search round: EveryPixel stops at the first pixel of lightness 100 or less, and that
  // stop is the dark pixel wanted. The two back colours have lightness 192 and 224, so they don't
  // count as dark.
  return !EveryPixel(image, area, [](QColor pixel) { return pixel.lightness() > 100; });
}

struct ImageCase {
  const char* name;
  int ratio;
  bool button_hidden;
};

// GoogleTest finds this overload by the argument's namespace and shows the case name in its
// messages instead of the raw bytes.
void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.name; }

class WindowImage : public ::testing::TestWithParam<ImageCase> {};

TEST_P(WindowImage, ShowsTheContentsAndNoHiddenChild) {
  TestWindow window;
  window.button->setVisible(!GetParam().button_hidden);
  const QImage image = RenderWindowImage(window, GetParam().ratio);

  // Later checks read pixels by scaled position, so a wrong size or ratio ends the test here. At
  // ratio 3 the 320 by 200 window must give 960 by 600 pixels.
  ASSERT_EQ(image.size(), window.size() * GetParam().ratio);
  ASSERT_EQ(image.devicePixelRatio(), GetParam().ratio);
  // The result label: its own back colour inside the box, its text in it.
  EXPECT_TRUE(AllOf(image, QRect(12, 62, 4, 4), kResultBack));
  EXPECT_TRUE(HasDarkPixel(image, window.result->geometry()));
  // The text box: a light field with the typed digits.
  EXPECT_TRUE(HasDarkPixel(image, window.input->geometry().adjusted(3, 3, -3, -3)));
  // This patch lies to the right of the text box and the label and above the button, so only the
  // window's own back may show.
  EXPECT_TRUE(AllOf(image, QRect(180, 10, 100, 100), kWindowBack));

  // One comparison serves both kinds of case: a hidden button must leave its whole area in the
  // back colour, and a shown one must change at least one pixel of it.
  const bool button_area_is_bare = AllOf(image, window.button->geometry(), kWindowBack);
  EXPECT_EQ(button_area_is_bare, GetParam().button_hidden);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowImage,
                         ::testing::Values(ImageCase{"ButtonHidden", 1, true},
                                           ImageCase{"ButtonShown", 1, false},
                                           ImageCase{"ButtonHiddenSharp", 3, true},
                                           ImageCase{"ButtonShownSharp", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs one of poppler's tools; fails the test when it is missing.
std::optional<QString> Poppler(const char* program, const QStringList& arguments) {
  // CMake's find_program leaves a value ending in NOTFOUND when it finds nothing, so the path is
  // tested before a process is started.
  if (QString(program).isEmpty() || QString(program).endsWith("NOTFOUND")) {
    ADD_FAILURE() << "pdfinfo and pdftotext are needed: install poppler-utils";
    return std::nullopt;
  }
  QProcess process;
  process.start(program, arguments);
  // waitForFinished is false when the program could not start or ran longer than 60 seconds; the
  // exit code counts only after it succeeds. The failure is recorded here, so callers only have to
  // stop on an empty optional.
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE() << program << " failed: " << process.readAllStandardError().toStdString();
    return std::nullopt;
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

int PageCount(const QString& pdf) {
  const auto info = Poppler(WIDMARK_PDFINFO, {pdf});
  if (!info) return -1;
  const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(*info);
  // -1 stands for no output or no match and can't equal an expected page count.
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString WithoutBlanks(QString text) {
  // Wrapped or spaced text comes back from the PDF with extra blanks and line breaks. Callers
  // strip both the page text and the wanted text, so a value still matches when it was broken over
  // two lines.
  return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// Every word lies inside the printable area (in points, from the paper's
// corner): nothing of the worksheet runs into the margins or off the paper.
void ExpectEveryWordInside(const QString& pdf, const QRectF& printable) {
  // With -bbox the tool writes each word with its edges in points from the page's top left corner,
  // the same measure as the printable area. The last dash sends the output to standard output.
  const auto boxes =
      Poppler(WIDMARK_PDFTOTEXT, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(boxes);
  // Word boxes reach a little beyond the glyphs, to the font's ascent and descent.
  const QRectF allowed = printable.adjusted(-1, -1, 1, 1);
  const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([\\d.-]+)\" yMin=\"([\\d.-]+)\" xMax=\"([\\d.-]+)\" yMax=\"([\\d.-]+)\">([^<]*)<"));
  int words = 0;
  for (auto it = word.globalMatch(*boxes); it.hasNext(); ++words) {
    const auto m = it.next();
    const QRectF box(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                     QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    EXPECT_TRUE(allowed.contains(box)) << m.captured(5).toStdString() << " at " << box.left() << ","
                                       << box.top() << " to " << box.right() << "," << box.bottom();
  }
  // Without a lower limit, output in which the pattern matches nothing would pass the loop above
  // unchecked.
  EXPECT_GT(words, 20);
}

std::unique_ptr<QPrinter> PdfPrinter(const QString& file, QPageSize::PageSizeId size,
                                     QPageLayout::Orientation orientation) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  // Setting the name does not open the file; a path that can't be written shows up only when
  // painting begins.
  printer->setOutputFileName(file);
  printer->setPageSize(QPageSize(size));
  printer->setPageOrientation(orientation);
  return printer;
}

struct PageCase {
  const char* name;
  InputTexts texts;
  QPageSize::PageSizeId size;
  QPageLayout::Orientation orientation;
};

void PrintTo(const PageCase& page, std::ostream* os) { *os << page.name; }

InputTexts With(std::size_t text_box, const char* text) {
  InputTexts texts = InitialInputTexts();
  // Text boxes are counted from 1, so With(2, "0") replaces texts[1]. A text_box of 0 would wrap
  // round to a huge index.
  texts[text_box - 1] = text;
  return texts;
}

class PrintedPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(PrintedPage, IsOnePdfPageThatHoldsTheWorksheet) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
  TestWindow window;
  window.button->hide();
  const Worksheet sheet = MakeWorksheet(GetParam().texts, kPrintedAt, "11.0");
  auto printer = PdfPrinter(pdf, GetParam().size, GetParam().orientation);

  ASSERT_EQ(PrintWindowPage(*printer, window, sheet), PrintResult::Printed);
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(PageCount(pdf), 1);

  const auto text = Poppler(WIDMARK_PDFTOTEXT, {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                pdf, QStringLiteral("-")});
  ASSERT_TRUE(text);
  const QString flat = WithoutBlanks(*text);
  EXPECT_TRUE(flat.contains(WithoutBlanks(QString::fromStdString(sheet.Title))));
  for (const WorksheetSection& section : sheet.Sections)
    for (const WorksheetRow& row : section.Rows) {
      // A row without a value is looked for by its working instead.
      const QString value =
          WithoutBlanks(QString::fromStdString(row.Value.empty() ? row.Working : row.Value));
      EXPECT_TRUE(flat.contains(value)) << row.Name << ": " << value.toStdString();
    }
  ExpectEveryWordInside(pdf, printer->pageLayout().paintRect(QPageLayout::Point));
}

// A5 portrait and A4 landscape are both 210 mm high, against 297 mm for A4 portrait, so fitting on
// one page is hardest there. The long typed text tests the width instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintedPage,
    ::testing::Values(
        PageCase{"InitialA4", InitialInputTexts(), QPageSize::A4, QPageLayout::Portrait},
        PageCase{"RefusedA4", With(2, "0"), QPageSize::A4, QPageLayout::Portrait},
        PageCase{"FaultLetter", With(6, "0"), QPageSize::Letter, QPageLayout::Portrait},
        PageCase{"LongNumbersA5", With(8, "20"), QPageSize::A5, QPageLayout::Portrait},
        PageCase{"InitialA4Landscape", InitialInputTexts(), QPageSize::A4, QPageLayout::Landscape},
        PageCase{"LongTypedTextA4",
                 With(3, "70kgくらいだと思うがはっきりしない、前回の健康診断では七十二キロ"),
                 QPageSize::A4, QPageLayout::Portrait}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintWindowPage, FailsWhenThePrinterCannotBegin) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The folder "missing" is never created, so the PDF file can't be opened.
  const QString pdf = folder.filePath(QStringLiteral("missing/page.pdf"));
  TestWindow window;
  auto printer = PdfPrinter(pdf, QPageSize::A4, QPageLayout::Portrait);
  EXPECT_EQ(
      PrintWindowPage(*printer, window, MakeWorksheet(InitialInputTexts(), kPrintedAt, "11.0")),
      PrintResult::Failed);
  EXPECT_FALSE(QFile::exists(pdf));
}

// Points HOME at a fresh folder for one test, so that the PDF file the
// printing offers lands there.
class FreshHome {
 public:
  FreshHome() : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("HOME", folder_.path().toLocal8Bit());
    // Qt looks up the documents folder in user-dirs.dirs under this path, so changing HOME alone
    // could still lead to the real user's folder.
    qputenv("XDG_CONFIG_HOME", folder_.filePath(QStringLiteral("config")).toLocal8Bit());
  }
  // Environment variables belong to the whole process, so the old values must be back before
  // another test runs. qgetenv gives an empty result for an unset variable, so an empty
  // XDG_CONFIG_HOME is unset again. The temporary folder is removed after this body, when its
  // member is destroyed.
  ~FreshHome() {
    qputenv("HOME", home_);
    if (config_.isEmpty())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", config_);
  }
  QString FilePath(const QString& name) const { return folder_.filePath(name); }

 private:
  QTemporaryDir folder_;
  QByteArray home_, config_;
};

const QString kOfferedName = QStringLiteral("Widmark法算定計算.pdf");

struct OfferCase {
  const char* name;
  bool documents_folder;
  const char* file_already;  // empty: none
  const char* offered;       // relative to the fresh home
};

void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class OfferPdfFileCase : public ::testing::TestWithParam<OfferCase> {};

TEST_P(OfferPdfFileCase, NamesAFileOnlyWhenThereIsNone) {
  FreshHome home;
  if (GetParam().documents_folder) {
    // An empty name gives the fresh home itself. The folder has to be really there, since the case
    // without it expects the file directly in the home.
    ASSERT_TRUE(QDir(home.FilePath(QString())).mkpath(QStringLiteral("Documents")));
  }
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  // The star reads the first character, which is zero for an empty string, so such a case starts
  // with no file name.
  printer.setOutputFileName(*GetParam().file_already ? home.FilePath(GetParam().file_already)
                                                     : QString());
  OfferPdfFile(printer);
  EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(printer.outputFileName(), home.FilePath(QString::fromUtf8(GetParam().offered)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OfferPdfFileCase,
    ::testing::Values(OfferCase{"InTheDocumentsFolder", true, "",
                                "Documents/Widmark法算定計算.pdf"},
                      OfferCase{"InTheHomeWithoutOne", false, "", "Widmark法算定計算.pdf"},
                      OfferCase{"KeepsAChosenFile", true, "chosen.pdf", "chosen.pdf"}),
    [](const auto& info) { return std::string(info.param.name); });

// Answers the print dialog once it is open; gives up after a while so that a
// dialog that never opens cannot hang the test.
void AnswerPrintDialog(bool accept, bool* answered) {
  // Call this before the printing call, which blocks in the dialog's own event loop; the timer
  // fires inside that loop. The flag behind `answered` must stay valid while the timer runs.
  auto* timer = new QTimer;
  // Captured by copy; the mutable lambda keeps its own count from one tick to the next.
  int tries = 0;
  QObject::connect(timer, &QTimer::timeout, [=]() mutable {
    if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
      *answered = true;
      // Deleted later, not at once, because this code runs inside the timer's own signal.
      timer->deleteLater();
      accept ? dialog->accept() : dialog->reject();
    } else if (++tries > 200) {
      // Reached on the 201st tick without a print dialog, about 5 seconds at 25 ms each. Rejecting
      // the open dialogs lets the blocked call return, and `answered` stays false, which fails the
      // test.
      timer->deleteLater();
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget)) dialog->reject();
    }
  });
  timer->start(25);
}

// Only on a machine without printers, where the dialog's choice is a PDF
// file: elsewhere accepting it would send a page to a real printer.
class PrintDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running.
    if (!QPrinterInfo::availablePrinters().isEmpty())
      GTEST_SKIP() << "this machine has printers; the dialog would print on one";
  }
};

TEST_F(PrintDialog, CancelledPrintsNothing) {
  FreshHome home;
  TestWindow window;
  bool answered = false;
  AnswerPrintDialog(false, &answered);
  EXPECT_EQ(PrintWindowWithDialog(
                window, MakeWorksheet(InitialInputTexts(), kPrintedAt, WIDMARK_TEST_VERSION)),
            PrintResult::Cancelled);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(QFile::exists(home.FilePath(kOfferedName)));
}

TEST_F(PrintDialog, WithoutPrintersOffersAPdfFileAndPrintsIntoIt) {
  FreshHome home;
  TestWindow window;
  window.button->hide();
  bool answered = false;
  AnswerPrintDialog(true, &answered);
  EXPECT_EQ(PrintWindowWithDialog(
                window, MakeWorksheet(InitialInputTexts(), kPrintedAt, WIDMARK_TEST_VERSION)),
            PrintResult::Printed);
  EXPECT_TRUE(answered);
  // The fresh home has no Documents folder, so the offered file is expected directly in it.
  const QString pdf = home.FilePath(kOfferedName);
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(PageCount(pdf), 1);
  const auto text = Poppler(WIDMARK_PDFTOTEXT, {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                pdf, QStringLiteral("-")});
  ASSERT_TRUE(text);
  // Blanks are left in the text here, so both strings must come out in one unbroken run.
  EXPECT_TRUE(text->contains(QStringLiteral("0.1710825893")));
  EXPECT_TRUE(text->contains(QStringLiteral(WIDMARK_TEST_VERSION)));
}

}  // namespace
}  // namespace widmark
