/*
 * Prints worksheets and reads back what came out: the text, word boxes and ink of the PDF, the
 * result code and the files left in the folder. A test window and a sheet from MakeWorksheet go
 * in; PdfPrinter supplies a printer that writes to a file, EndStatePrinter one that draws nothing
 * and ends or refuses pages as told. Tests of failing writes put EarlierPdf in place first where
 * its survival matters, then compare its bytes and look for stray files. Dialog tests start
 * AnswerPrintDialog before the printing call, because that call blocks until the dialog closes.
 */
#include "ui/qt/printing/window_printer.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/calculation.h"
#include "core/version.h"
#include "poppler_reading.h"
#include "support/input_boxes.h"
#include "support/tiny_filesystem.h"
#include "ui/qt/printing/page_painter.h"
#include "ui/qt/printing/whole_print.h"
#include "ui/qt/support/fresh_home.h"
#include "ui/qt/support/print_dialog_walk.h"

namespace widmark {
namespace {

using namespace testing;  // the input boxes and Typed

// The two greys differ so that a pixel tells the window's back from the label's. Their lightness,
// 192 and 224, is well above the 100 that HasDarkPixel takes as dark, so neither can pass for
// text.
const QColor kWindowBack(0xC0, 0xC0, 0xC0);
const QColor kResultBack(0xE0, 0xE0, 0xE0);
// A fixed time keeps the pages comparable between runs; the page test looks for its date in the
// printed words.
constexpr PrintTime kPrintedAt{2026, 12, 20, 14, 5, 9};

// A stand-in for the calculator window: grey back, a text box, the boxed
// result label and a print button in the lower right.
class TestWindow : public QWidget {
 public:
  // The children are given this window as their parent, which deletes them, so the three plain
  // pointers are good for as long as the window lives.
  TestWindow() {
    resize(320, 200);
    QPalette back = palette();
    back.setColor(QPalette::Window, kWindowBack);
    setPalette(back);
    setAutoFillBackground(true);

    input = new QLineEdit(QStringLiteral("200"), this);
    input->setGeometry(10, 10, 130, 26);
    input->setAlignment(Qt::AlignRight);

    result = new QLabel(QStringLiteral("0.1710825893"), this);
    result->setGeometry(10, 60, 150, 30);
    QPalette boxed = result->palette();
    boxed.setColor(QPalette::Window, kResultBack);
    result->setPalette(boxed);
    // A child label leaves its back unpainted unless told to fill it; without this the window's
    // grey would show through and the check for kResultBack would fail.
    result->setAutoFillBackground(true);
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
  const int ratio = static_cast<int>(image.devicePixelRatio());
  // QRect's bottom() and right() are the last pixel inside, hence the + 1 before scaling. With
  // ratio 3, an area from y 62 to 65 covers image rows 186 up to but not including 198: twelve
  // rows for four window pixels.
  for (int y = area.top() * ratio; y < (area.bottom() + 1) * ratio; ++y)
    for (int x = area.left() * ratio; x < (area.right() + 1) * ratio; ++x)
      if (!check(image.pixelColor(x, y))) return false;
  return true;
}

bool AllOf(const QImage& image, QRect area, QColor color) {
  return EveryPixel(image, area, [&](QColor pixel) { return pixel == color; });
}

// Turns the question round: the scan stops at the first pixel of lightness 100 or less, and that
// one is enough. An empty area has none and gives false.
bool HasDarkPixel(const QImage& image, QRect area) {
  return !EveryPixel(image, area, [](QColor pixel) { return pixel.lightness() > 100; });
}

struct ImageCase {
  const char* name;
  int ratio;
  bool button_hidden;
};

void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.name; }

class WindowImage : public ::testing::TestWithParam<ImageCase> {};

TEST_P(WindowImage, ShowsTheContentsAndNoHiddenChild) {
  TestWindow window;
  window.button->setVisible(!GetParam().button_hidden);
  const QImage image = RenderWindowImage(window, GetParam().ratio);

  // The image is measured in its own pixels: the window of 320 by 200 at ratio 3 must give 960 by
  // 600.
  ASSERT_EQ(image.size(), window.size() * GetParam().ratio);
  ASSERT_EQ(image.devicePixelRatio(), GetParam().ratio);
  // The result label: its own back colour inside the box, its text in it.
  EXPECT_TRUE(AllOf(image, QRect(12, 62, 4, 4), kResultBack));
  EXPECT_TRUE(HasDarkPixel(image, window.result->geometry()));
  // The text box: a light field with the typed digits.
  EXPECT_TRUE(HasDarkPixel(image, window.input->geometry().adjusted(3, 3, -3, -3)));
  // This square spans x 180 to 279 and y 10 to 109: right of the text box and the label, which end
  // at 139 and 159, and above the button, which starts at 150. Nothing but the window's back
  // belongs there.
  EXPECT_TRUE(AllOf(image, QRect(180, 10, 100, 100), kWindowBack));

  // A hidden button must leave its whole rectangle in the window's grey, a shown one must change
  // at least one pixel of it. One comparison with the case's flag covers both.
  const bool button_area_is_bare = AllOf(image, window.button->geometry(), kWindowBack);
  EXPECT_EQ(button_area_is_bare, GetParam().button_hidden);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowImage,
                         ::testing::Values(ImageCase{"ButtonHidden", 1, true},
                                           ImageCase{"ButtonShown", 1, false},
                                           ImageCase{"ButtonHiddenSharp", 3, true},
                                           ImageCase{"ButtonShownSharp", 3, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// Every word lies inside the printable area (in points, from the paper's
// corner): nothing of the worksheet runs into the margins or off the paper.
void ExpectEveryWordInside(const std::vector<PdfWord>& words, const QRectF& printable) {
  // Word boxes reach a little beyond the glyphs, to the font's ascent and descent.
  const QRectF allowed = printable.adjusted(-1, -1, 1, 1);
  for (const PdfWord& word : words) {
    EXPECT_TRUE(allowed.contains(word.box))
        << word.text.toStdString() << " at " << word.box.left() << "," << word.box.top() << " to "
        << word.box.right() << "," << word.box.bottom();
  }
  // An empty or nearly empty list would pass the loop above without a check, so a page whose text
  // was not found has to fail here.
  EXPECT_GT(words.size(), 20u);
}

// Sets the printer up without starting a print, so a path in a folder that does not exist shows up
// as a failure of PrintWindowPages and not here. The caller owns the printer.
std::unique_ptr<QPrinter> PdfPrinter(const QString& file, QPageSize::PageSizeId size,
                                     QPageLayout::Orientation orientation) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(file);
  printer->setPageSize(QPageSize(size));
  printer->setPageOrientation(orientation);
  return printer;
}

// Shared by PrintedPage and PageMargins, so that content and margins are tested with the same
// kinds of input and paper.
struct PageCase {
  const char* name;
  InputTexts texts;
  QPageSize::PageSizeId size;
  QPageLayout::Orientation orientation;
};

void PrintTo(const PageCase& page, std::ostream* os) { *os << page.name; }

// Each box's own text followed by a megabyte of letters: the same numbers.
InputTexts MegabyteInEveryBox() {
  InputTexts texts = InitialInputTexts();
  for (std::string& text : texts) text += std::string(1 << 20, 'x');
  return texts;
}

class PrintedPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(PrintedPage, HoldsTheWholeWorksheet) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
  TestWindow window;
  window.button->hide();
  // The sheet is both what is printed and the source of the expected strings below, so the test
  // compares the page with the worksheet and holds no calculated figures of its own.
  const Worksheet sheet = MakeWorksheet(GetParam().texts, kPrintedAt, "11.0");
  auto printer = PdfPrinter(pdf, GetParam().size, GetParam().orientation);

  ASSERT_EQ(PrintWindowPages(*printer, window, sheet), PrintResult::Printed);
  ASSERT_TRUE(QFile::exists(pdf));
  // A4 and Letter upright hold it all on one page; smaller or wider paper
  // may take more.
  const int pages = PageCount(pdf);
  const bool upright = GetParam().orientation == QPageLayout::Portrait;
  if (upright && (GetParam().size == QPageSize::A4 || GetParam().size == QPageSize::Letter)) {
    EXPECT_EQ(pages, 1);
  }
  EXPECT_GE(pages, 1);

  const auto text = PageText(pdf);
  ASSERT_TRUE(text);
  // Blanks are taken out of the page's text and of each expected string alike, because the text
  // read from a PDF may break or space a line differently from the worksheet.
  const QString flat = WithoutBlanks(*text);
  EXPECT_TRUE(flat.contains(WithoutBlanks(QString::fromStdString(sheet.title))));
  for (const WorksheetSection& section : sheet.sections)
    for (const WorksheetRow& row : section.rows) {
      // A row without a value is looked up by its working, since searching for an empty string
      // would succeed on any page.
      const QString value =
          WithoutBlanks(QString::fromStdString(row.value.empty() ? row.working : row.value));
      EXPECT_TRUE(flat.contains(value)) << row.name << ": " << value.toStdString();
    }
  // The times: both since drinking began and the wait.
  for (WorksheetItem item :
       {WorksheetItem::LimitTime, WorksheetItem::ZeroTime, WorksheetItem::LeastFavourableLimitTime,
        WorksheetItem::LeastFavourableZeroTime})
    if (const WorksheetRow* row = sheet.Find(item)) {
      // Find gives null for an item that this sheet does not have, as when a time was not worked
      // out, and that item is passed over.
      EXPECT_TRUE(flat.contains(WithoutBlanks(QString::fromStdString(row->working))))
          << row->working;
    }

  const std::vector<PdfWord> words = Words(pdf);
  // The printable rectangle is asked for in points, the unit of the word boxes; both are measured
  // from the corner of the paper.
  ExpectEveryWordInside(words, printer->pageLayout().paintRect(QPageLayout::Point));
  // The plot, under the worksheet's last row, with its axes named.
  const auto y_label = WordBox(words, QStringLiteral("呼気中アルコール濃度（mg/L）"));
  const auto x_label = WordBox(words, QStringLiteral("飲酒開始からの時間（時間）"));
  // Compared as two truths, so a plot that is missing from the page fails and so does an axis
  // label printed for a sheet without a plot.
  EXPECT_EQ(y_label.has_value(), sheet.plot.has_value());
  EXPECT_EQ(x_label.has_value(), sheet.plot.has_value());
  const auto printed_at = WordBox(words, QStringLiteral("2026年12月20日"));
  ASSERT_TRUE(printed_at);
  // Heights can be compared only between words on the same page: on a second page the plot could
  // stand higher than the date printed on the first.
  if (y_label && x_label && pages == 1) {
    EXPECT_GT(y_label->top(), printed_at->bottom());
    EXPECT_GT(x_label->top(), y_label->bottom());
    EXPECT_TRUE(flat.contains(QStringLiteral("0.15（法定数値）")));
  }
}

// Eight of the ten cases are upright A4 or Letter and must fit one page. LongNumbersA5 and
// InitialA4Landscape need one page at least and may run on.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintedPage,
    ::testing::Values(
        PageCase{"InitialA4", InitialInputTexts(), QPageSize::A4, QPageLayout::Portrait},
        PageCase{"RefusedA4", Typed({{SakeVolume, "0"}, {BeerVolume, "0"}}), QPageSize::A4,
                 QPageLayout::Portrait},
        PageCase{"FaultLetter", Typed({{DistributionFactor, "0"}}), QPageSize::Letter,
                 QPageLayout::Portrait},
        PageCase{"LongNumbersA5", Typed({{ElapsedMinutes, "20"}}), QPageSize::A5,
                 QPageLayout::Portrait},
        PageCase{"UnderTheLineA4", Typed({{ElapsedHours, "2"}}), QPageSize::A4,
                 QPageLayout::Portrait},
        PageCase{"GuiltyLetter", Typed({{SakeVolume, "720"}}), QPageSize::Letter,
                 QPageLayout::Portrait},
        PageCase{"NeverFallsA4", Typed({{EliminationRate, "0"}}), QPageSize::A4,
                 QPageLayout::Portrait},
        PageCase{"InitialA4Landscape", InitialInputTexts(), QPageSize::A4, QPageLayout::Landscape},
        PageCase{"MegabyteInEveryBoxA4", MegabyteInEveryBox(), QPageSize::A4,
                 QPageLayout::Portrait},
        PageCase{"LongTypedTextA4",
                 Typed({{BodyWeight,
                         "70kgくらいだと思うがはっきりしない、前回の健康診断では七十二キロ"}}),
                 QPageSize::A4, QPageLayout::Portrait}),
    [](const auto& test) { return std::string(test.param.name); });

// Works on rendered pages instead of word boxes, so lines, frames and the plot count as ink too.
class PageMargins : public ::testing::TestWithParam<PageCase> {};

// A printer's unprintable border is some 4 to 6 mm: nothing may come nearer
// to the paper's edge than 10 mm.
TEST_P(PageMargins, KeepTheInkTenMillimetresFromEveryEdge) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
  TestWindow window;
  window.button->hide();
  auto printer = PdfPrinter(pdf, GetParam().size, GetParam().orientation);
  ASSERT_EQ(PrintWindowPages(*printer, window, MakeWorksheet(GetParam().texts, kPrintedAt, "11.0")),
            PrintResult::Printed);
  const int pages = PageCount(pdf);
  ASSERT_GE(pages, 1);

  constexpr int kDpi = 100;
  // QPageSize gives the upright size whatever the orientation, so the width check below takes the
  // paper's height for landscape: 297 mm for A4.
  const QSizeF paper = QPageSize(GetParam().size).size(QPageSize::Millimeter);
  const bool landscape = GetParam().orientation == QPageLayout::Landscape;
  const auto millimetres = [](int pixels) { return pixels * 25.4 / kDpi; };
  // The edge pixel of the ink may be one that is only partly covered.
  const double pixel = millimetres(1);
  // Pages count from 1 here. A continued worksheet must keep the margins and start near the top on
  // its later pages as well.
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE(page);
    const auto image = PageImage(pdf, kDpi, page);
    ASSERT_TRUE(image);
    EXPECT_NEAR(image->width() * 25.4 / kDpi, landscape ? paper.height() : paper.width(), 0.5);
    const QRect ink = InkBox(*image);
    // A blank page has no ink edges to measure, so it has to stop the test before the distances
    // are taken.
    ASSERT_FALSE(ink.isEmpty());
    // One pixel at 100 dpi is 0.254 mm, which puts the limit at 9.746 mm. Ink starting at pixel 39
    // lies at 9.906 mm and passes; at pixel 38 it lies at 9.652 mm and fails.
    EXPECT_GE(millimetres(ink.left()), 10 - pixel);
    EXPECT_GE(millimetres(ink.top()), 10 - pixel);
    // right() is the last inked column, so the blank columns after it number width - 1 - right. In
    // an image 827 wide with ink up to 786 that is 40 pixels, or 10.16 mm.
    EXPECT_GE(millimetres(image->width() - 1 - ink.right()), 10 - pixel);
    EXPECT_GE(millimetres(image->height() - 1 - ink.bottom()), 10 - pixel);
    // And the page is used: the ink reaches to within a few mm of the
    // margins at the top and on one side at least.
    EXPECT_LT(millimetres(ink.top()), 12);
    // The nearer side decides: contents that are narrower than the page may leave a wide gap on
    // the other one.
    EXPECT_LT(std::min(millimetres(ink.left()), millimetres(image->width() - 1 - ink.right())), 12);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageMargins,
    ::testing::Values(
        PageCase{"InitialA4", InitialInputTexts(), QPageSize::A4, QPageLayout::Portrait},
        PageCase{"InitialLetter", InitialInputTexts(), QPageSize::Letter, QPageLayout::Portrait},
        PageCase{"UnderTheLineA4", Typed({{ElapsedHours, "2"}}), QPageSize::A4,
                 QPageLayout::Portrait},
        PageCase{"UnderTheLineLetter", Typed({{ElapsedHours, "2"}}), QPageSize::Letter,
                 QPageLayout::Portrait},
        PageCase{"RefusedLetter", Typed({{SakeVolume, "0"}, {BeerVolume, "0"}}), QPageSize::Letter,
                 QPageLayout::Portrait},
        PageCase{"InitialA4Landscape", InitialInputTexts(), QPageSize::A4, QPageLayout::Landscape}),
    [](const auto& test) { return std::string(test.param.name); });

// Typed texts that broke the input rows' columns: a bidi override, tabs, line
// breaks, long emoji and flags. The inputs as read are the initial ones, as
// far as the figures go, so both pages have the same values.
InputTexts TextsThatBrokeTheColumns() {
  std::string tabs(30, '\t');
  std::string families, flags;
  // Thirty families are 240 UTF-16 units and thirty flags 120, in both cases more than the 24
  // clusters a quote shows, so these texts are also shortened.
  for (int i = 0; i < 30; ++i) {
    families += "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    flags += "\U0001F1EF\U0001F1F5";
  }
  // U+202E forces right-to-left order on what follows, U+2067 opens a right-to-left isolate that
  // nothing here closes, U+2028 is a line separator and U+200B a blank of no width. The digits
  // around them still read as 200, 70, 0.7947 and 2000.
  return Typed({{SakeVolume, "2\u202E00"},
                {BeerVolume, tabs + "300"},
                {BodyWeight, "70\n\u2028"},
                {ElapsedHours, "1" + families},
                {ElapsedMinutes, "0\r\n" + flags},
                {SpecificGravity, "0.7947\u2067abc"},
                {BreathDivisor, "20\u200B00\t\t\t\t\t\t"}});
}

// The rows of the inputs' section as printed: the box of each row's value,
// found as the word that is the value, on the line of the row's unit or its
// name.
std::vector<QRectF> InputValueBoxes(const std::vector<PdfWord>& words, const Worksheet& sheet) {
  // Filled in the order of the section's rows, so an index into it is also an index into the rows,
  // provided that none was missed. The caller checks this by the size.
  std::vector<QRectF> boxes;
  const WorksheetSection& inputs = sheet.sections.front();
  // The section's rows lie below its heading, in the order of its rows.
  const auto heading = std::find_if(words.begin(), words.end(), [](const PdfWord& word) {
    return word.text.startsWith(QStringLiteral("入力値"));
  });
  // Without the heading there is no place to start from; the empty result then fails the caller's
  // check of the size.
  if (heading == words.end()) return boxes;
  // The match is on the whole word, so the typed text in its brackets is not taken for the value.
  // A row whose value is not found adds no box and leaves the result short.
  for (const WorksheetRow& row : inputs.rows) {
    const QString value = QString::fromStdString(row.value);
    // Starts again at the heading for each row and skips boxes already taken. If two rows both
    // have the value 0, the first takes the first such word and the second row the next one.
    for (auto word = heading; word != words.end(); ++word)
      if (word->text == value && word->box.top() > heading->box.bottom() &&
          std::none_of(boxes.begin(), boxes.end(),
                       [&](const QRectF& box) { return box == word->box; })) {
        boxes.push_back(word->box);
        break;
      }
  }
  return boxes;
}

// Whatever the typed texts, the inputs' rows keep their columns: each row
// one line, the rows of a column at one pitch, and every value right-aligned
// at the one edge of its column's values, which no quote pushes aside.
TEST(PrintedPage, TypedTextsNeverShiftTheInputColumns) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  TestWindow window;
  window.button->hide();
  // Both rounds print to the same name; each reads its page before the next round replaces it. The
  // initial texts go first to show that the measuring holds for an ordinary page.
  for (const bool tricky : {false, true}) {
    SCOPED_TRACE(tricky ? "texts that broke the columns" : "initial texts");
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    const Worksheet sheet = MakeWorksheet(tricky ? TextsThatBrokeTheColumns() : InitialInputTexts(),
                                          kPrintedAt, "11.0");
    auto printer = PdfPrinter(pdf, QPageSize::A4, QPageLayout::Portrait);
    ASSERT_EQ(PrintWindowPages(*printer, window, sheet), PrintResult::Printed);
    const std::vector<QRectF> values = InputValueBoxes(Words(pdf), sheet);
    // Has to stop the test on a mismatch, because the loop below reads values by the index of the
    // input box.
    ASSERT_EQ(values.size(), kInputCount);
    int columns = 1;
    // Zero stands for not measured yet; the first two neighbouring rows set it.
    double pitch = 0;
    for (std::size_t i = 1; i < kInputCount; ++i) {
      SCOPED_TRACE(kInputBoxes[i].title);
      // A row above the one before it starts the next column.
      if (values[i].top() < values[i - 1].top()) {
        ++columns;
        // The step from the foot of one column to the head of the next is neither a row's pitch
        // nor a shared right edge, so this pair is not compared.
        continue;
      }
      // The pitch is kept over the change of column, so the second column is held to the first
      // one's spacing as well.
      if (pitch == 0) pitch = values[i].top() - values[i - 1].top();
      // A row that broke into two lines would push the next one down by far more than this
      // tolerance of 0.3.
      EXPECT_NEAR(values[i].top() - values[i - 1].top(), pitch, 0.3);
      EXPECT_NEAR(values[i].right(), values[i - 1].right(), 0.3);
    }
    // A value printed above its predecessor raises the count, so rows out of order would show here
    // as a third column.
    EXPECT_LE(columns, 2);
    const auto text = PageText(pdf);
    ASSERT_TRUE(text);
    // The checks of quotes below belong to the odd texts; the initial round ends here.
    if (!tricky) continue;
    // The override is gone from the quote, the line breaks are blanks.
    EXPECT_TRUE(text->contains(QStringLiteral("「200」")));
    EXPECT_TRUE(WithoutBlanks(*text).contains(QStringLiteral("「70」")));
    EXPECT_TRUE(WithoutBlanks(*text).contains(QStringLiteral("「0.7947abc」")));
  }
}

// Margins larger than 10 mm that the printer is set to are kept.
TEST(PageArea, KeepsLargerMarginsOfThePrinter) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  // The order is left, top, right, bottom. The call gives false when the printer does not accept
  // the margins, and the sums below would then be about others.
  ASSERT_TRUE(printer.setPageMargins(QMarginsF(25, 5, 12, 30), QPageLayout::Millimeter));
  // The resolution is in dots per inch and an inch is 25.4 mm, so this is the number of device
  // pixels to a millimetre.
  const double per_mm = printer.resolution() / 25.4;
  const QRectF area = PageArea(printer.pageLayout(), printer.resolution());
  // In the painter's coordinates, which start at the printable corner.
  EXPECT_NEAR(area.left(), 0, 1);
  // The top margin of 5 mm is less than 10 and is raised: the painter's origin already lies 5 mm
  // down, so the area starts another 5 mm below it. The left margin of 25 is kept, which is why
  // the area starts at 0 there. What is left is 210 - 25 - 12 = 173 mm wide and 297 - 10 - 30 =
  // 257 mm high.
  EXPECT_NEAR(area.top(), 5 * per_mm, 1);
  EXPECT_NEAR(area.width(), (210 - 25 - 12) * per_mm, 1);
  EXPECT_NEAR(area.height(), (297 - 10 - 30) * per_mm, 1);
}

TEST(PrintWindowPages, FailsWhenThePrinterCannotBegin) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The folder named missing is not created, so no file can be opened at this path.
  const QString pdf = folder.filePath(QStringLiteral("missing/page.pdf"));
  TestWindow window;
  auto printer = PdfPrinter(pdf, QPageSize::A4, QPageLayout::Portrait);
  EXPECT_EQ(
      PrintWindowPages(*printer, window, MakeWorksheet(InitialInputTexts(), kPrintedAt, "11.0")),
      PrintResult::Failed);
  EXPECT_FALSE(QFile::exists(pdf));
}

// A paint and print engine that draws nothing and ends in the state it is
// given, as a real printer may: the only way to see such a failure without one.
// It counts the new pages asked of it, and grants them or not.
class EndStateEngine : public QPaintEngine, public QPrintEngine {
 public:
  explicit EndStateEngine(QPrinter::PrinterState end_state,
                          QPageSize::PageSizeId paper = QPageSize::A4, bool grants_pages = true)
      : end_state_(end_state), paper_(paper), grants_pages_(grants_pages) {}

  // Counts requests and not pages: the first page comes with begin(), so a print of one page
  // leaves this at 0, and a refused request is counted too.
  int new_pages = 0;

  bool begin(QPaintDevice*) override {
    state_ = QPrinter::Active;
    return true;
  }
  // Reports success even when the end state is Error or Aborted. The failure can thus be seen in
  // the printer's state alone, not in the result of ending the painting.
  bool end() override {
    state_ = end_state_;
    return true;
  }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  // Qt's fallbacks for the two polygon calls call each other.
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
  Type type() const override { return QPaintEngine::User; }

  // Settings are dropped, so the paper and margins given at construction stay in force whatever
  // the printing code asks for.
  void setProperty(PrintEnginePropertyKey, const QVariant&) override {}
  // Answers for the resolution and the page layout. The rest gets an invalid QVariant, which
  // QPrinter turns into an empty string when asked for the output file name.
  QVariant property(PrintEnginePropertyKey key) const override {
    switch (key) {
      case PPK_Resolution:
        return kDpi;
      case PPK_QPageLayout:
        return QVariant::fromValue(Layout());
      default:
        return {};
    }
  }
  // Counted before the answer, so a test can tell a refusal from a page that was never asked for.
  bool newPage() override {
    ++new_pages;
    return grants_pages_;
  }
  bool abort() override {
    state_ = QPrinter::Aborted;
    return true;
  }
  // The sizes come from the same Layout() that property() hands out, so the painter's pixels and
  // the page layout agree. A4 less 15 mm on each side is 180 by 267 mm, some 2126 pixels wide at
  // 300 dpi.
  int metric(QPaintDevice::PaintDeviceMetric metric) const override {
    const QRect pixels = Layout().paintRectPixels(kDpi);
    const QRectF mm = Layout().paintRect(QPageLayout::Millimeter);
    switch (metric) {
      case QPaintDevice::PdmWidth:
        return pixels.width();
      case QPaintDevice::PdmHeight:
        return pixels.height();
      case QPaintDevice::PdmWidthMM:
        return qRound(mm.width());
      case QPaintDevice::PdmHeightMM:
        return qRound(mm.height());
      case QPaintDevice::PdmNumColors:
        return INT_MAX;
      case QPaintDevice::PdmDepth:
        return 32;
      case QPaintDevice::PdmDevicePixelRatio:
        return 1;
      case QPaintDevice::PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
      default:
        // The remaining metrics asked of a paint device are its logical and physical resolutions,
        // which are the same here.
        return kDpi;
    }
  }
  QPrinter::PrinterState printerState() const override { return state_; }

 private:
  static constexpr int kDpi = 300;
  // Margins of 15 mm are above the 10 mm minimum and so are kept. A6, 105 by 148 mm, has 75 by 118
  // mm left, too little for the worksheet on one page.
  QPageLayout Layout() const {
    return QPageLayout(QPageSize(paper_), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
  }

  QPrinter::PrinterState end_state_;
  QPageSize::PageSizeId paper_;
  bool grants_pages_;
  QPrinter::PrinterState state_ = QPrinter::Idle;
};

// The engine is a base of its own so that it outlives the printer's part.
struct EngineHolder {
  EngineHolder(QPrinter::PrinterState end_state, QPageSize::PageSizeId paper, bool grants_pages)
      : engine(end_state, paper, grants_pages) {}
  EndStateEngine engine;
};

// Bases are built in the order listed and destroyed in reverse: the engine exists before QPrinter
// and goes after it. As a member it would be destroyed first, while the QPrinter part still
// pointed to it.
class EndStatePrinter : private EngineHolder, public QPrinter {
 public:
  explicit EndStatePrinter(QPrinter::PrinterState end_state,
                           QPageSize::PageSizeId paper = QPageSize::A4, bool grants_pages = true)
      : EngineHolder(end_state, paper, grants_pages) {
    // The same object serves as print engine and as paint engine, so what the painter does and the
    // state the printer reports come from one place. QPrinter does not delete engines set this
    // way.
    setEngines(&engine, &engine);
  }
  int NewPages() const { return engine.new_pages; }
};

struct StateCase {
  const char* name;
  QPrinter::PrinterState end_state;
  PrintResult result;
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class PrinterEndingIn : public ::testing::TestWithParam<StateCase> {};

TEST_P(PrinterEndingIn, TellsAnErrorOrAnAbortAsAFailure) {
  TestWindow window;
  EndStatePrinter printer(GetParam().end_state);
  // With no file name this stands for a real printer, so there is no PDF to judge the print by and
  // the result has to come from the printer's state.
  ASSERT_TRUE(printer.outputFileName().isEmpty());
  EXPECT_EQ(
      PrintWindowPages(printer, window, MakeWorksheet(InitialInputTexts(), kPrintedAt, "11.0")),
      GetParam().result);
}

// Idle is the state of a printer that finished its job, so it counts as success; the other two are
// known only after the painting has ended.
INSTANTIATE_TEST_SUITE_P(Cases, PrinterEndingIn,
                         ::testing::Values(StateCase{"Idle", QPrinter::Idle, PrintResult::Printed},
                                           StateCase{"Error", QPrinter::Error, PrintResult::Failed},
                                           StateCase{"Aborted", QPrinter::Aborted,
                                                     PrintResult::Failed}),
                         [](const auto& test) { return std::string(test.param.name); });

// grants_pages is what the printer answers, more_pages whether it should be asked at all. They are
// apart because a page may be asked for and refused.
struct NewPageCase {
  const char* name;
  QPageSize::PageSizeId paper;
  bool grants_pages;
  bool more_pages;
  PrintResult result;
};

void PrintTo(const NewPageCase& c, std::ostream* os) { *os << c.name; }

class PrinterAskedForPages : public ::testing::TestWithParam<NewPageCase> {};

// Small paper takes more pages; a printer that refuses one fails the print.
TEST_P(PrinterAskedForPages, FailsWhenItRefusesOne) {
  TestWindow window;
  window.button->hide();
  EndStatePrinter printer(QPrinter::Idle, GetParam().paper, GetParam().grants_pages);
  EXPECT_EQ(
      PrintWindowPages(printer, window, MakeWorksheet(InitialInputTexts(), kPrintedAt, "11.0")),
      GetParam().result);
  // Tests for some request, not for a number, so the layout may change how many pages A6 takes.
  // The count is shown on failure.
  EXPECT_EQ(printer.NewPages() > 0, GetParam().more_pages) << printer.NewPages();
}

// The A4 printer would refuse another page and the print still succeeds, which shows that none is
// needed. On A6 the same refusal fails the print.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterAskedForPages,
    ::testing::Values(NewPageCase{"A4", QPageSize::A4, false, false, PrintResult::Printed},
                      NewPageCase{"A6", QPageSize::A6, true, true, PrintResult::Printed},
                      NewPageCase{"A6Refused", QPageSize::A6, false, true, PrintResult::Failed}),
    [](const auto& test) { return std::string(test.param.name); });

struct PdfCase {
  const char* name;
  QByteArray bytes;
  bool complete;
};

void PrintTo(const PdfCase& c, std::ostream* os) { *os << c.name; }

class CompletePdf : public ::testing::TestWithParam<PdfCase> {};

TEST_P(CompletePdf, HasAHeaderFirstAndTheEndMarkerLast) {
  EXPECT_EQ(IsCompletePdf(GetParam().bytes), GetParam().complete);
}

// A newline after the end marker is optional. In MarkerNotLast the marker is there but more
// follows, so finding it somewhere in the file is not enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompletePdf,
    ::testing::Values(PdfCase{"Whole", "%PDF-1.4\n1 0 obj\n%%EOF\n", true},
                      PdfCase{"WholeWithoutNewline", "%PDF-1.4\n%%EOF", true},
                      PdfCase{"Empty", "", false},
                      PdfCase{"CutShort", "%PDF-1.4\n1 0 obj\n<< /Type", false},
                      PdfCase{"NoHeader", "1 0 obj\n%%EOF\n", false},
                      PdfCase{"MarkerNotLast", "%PDF-1.4\n%%EOF\n2 0 obj", false}),
    [](const auto& test) { return std::string(test.param.name); });

// A file that cannot be opened reads as empty. The tests compare the result with a PDF that has
// contents or ask whether it is complete, so a missing file fails them.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QFile buffers what is written, so a full disk may show only when the buffer is flushed; without
// the flush a short file could pass as written.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// A small good PDF that stands for an earlier print of the same name; made
// once, as a PDF carries the time it was made.
const QByteArray& EarlierPdf() {
  // Built on the first call and kept, so each later comparison is with the very bytes that were
  // put on disk. A second PDF could differ in its time.
  static const QByteArray pdf = [] {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.drawText(QPointF(100, 100), QStringLiteral("earlier"));
    // Ending the painter writes the last part of the document. Bytes returned before this would
    // lack the end marker and not count as a complete PDF.
    painter.end();
    return bytes;
  }();
  return pdf;
}

// The names in a folder other than those given.
QStringList OtherFiles(const QString& folder, const QStringList& known) {
  // Hidden files are listed as well, because a temporary file left by a failed write may have a
  // name that begins with a dot.
  QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& name : known) names.removeAll(name);
  return names;
}

Worksheet InitialSheet() { return MakeWorksheet(InitialInputTexts(), kPrintedAt, "11.0"); }

// The page of the test window in a PDF file, as the dialog would set it up.
PrintResult PrintInto(const QString& pdf, QWidget& window) {
  auto printer = PdfPrinter(pdf, QPageSize::A4, QPageLayout::Portrait);
  return PrintWindowPages(*printer, window, InitialSheet());
}

TEST(PrintIntoAFile, ReplacesAnEarlierFileWithTheWholeNewPage) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
  ASSERT_TRUE(WriteBytes(pdf, EarlierPdf()));
  TestWindow window;

  ASSERT_EQ(PrintInto(pdf, window), PrintResult::Printed);
  const QByteArray written = FileBytes(pdf);
  // The earlier file is itself a complete PDF, so completeness alone would not show that the new
  // page took its place.
  EXPECT_NE(written, EarlierPdf());
  EXPECT_TRUE(IsCompletePdf(written));
  EXPECT_EQ(PageCount(pdf), 1);
  // Leaves room for no other name: a temporary file used on the way to the final one must be gone
  // by now.
  EXPECT_EQ(OtherFiles(folder.path(), {QStringLiteral("page.pdf")}), QStringList());
}

TEST(PrintIntoAFile, OnAFullFilesystemFailsAndKeepsTheEarlierFile) {
  testing::TinyFilesystem tiny(64);
  if (!tiny.Mounted()) GTEST_SKIP() << testing::kNoMountHere;
  const QString pdf = tiny.FilePath(QStringLiteral("page.pdf"));
  // The earlier file has to be written before the filesystem is filled; afterwards there would be
  // no room for it.
  ASSERT_TRUE(WriteBytes(pdf, EarlierPdf()));
  ASSERT_TRUE(tiny.FillUp(QStringLiteral("filler")));
  TestWindow window;

  EXPECT_EQ(PrintInto(pdf, window), PrintResult::Failed);
  EXPECT_EQ(FileBytes(pdf), EarlierPdf());
  // The filler is the test's own file and is expected, so it is taken off the list with the page.
  EXPECT_EQ(OtherFiles(tiny.Path(), {QStringLiteral("page.pdf"), QStringLiteral("filler")}),
            QStringList());
}

TEST(PrintIntoAFile, OnATinyFilesystemFailsAndLeavesNoFileBehind) {
  TestWindow window;
  const int kib = 16;
  // If the page fitted, the print would rightly succeed and the test would show nothing. The limit
  // is 16 * 1024 = 16384 bytes, and it is checked before the mount so that it is tested even where
  // the rest is skipped.
  ASSERT_GT(PdfDocument(*PdfPrinter(QStringLiteral("x.pdf"), QPageSize::A4, QPageLayout::Portrait),
                        window, InitialSheet())
                .size(),
            kib * 1024)
      << "the page must be larger than the filesystem";
  testing::TinyFilesystem tiny(kib);
  if (!tiny.Mounted()) GTEST_SKIP() << testing::kNoMountHere;
  const QString pdf = tiny.FilePath(QStringLiteral("page.pdf"));

  EXPECT_EQ(PrintInto(pdf, window), PrintResult::Failed);
  EXPECT_FALSE(QFile::exists(pdf));
  // There was no earlier file here, so the folder must be empty: neither a part of the page nor a
  // temporary file may stay.
  EXPECT_EQ(OtherFiles(tiny.Path(), {}), QStringList());
}

// Where no filesystem can be mounted: a limit on the size of any file this
// process writes makes every write past it fail, as a full disk does.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the printing code can see, so it must be ignored before the
    // limit is set.
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    set_ = ::getrlimit(RLIMIT_FSIZE, &old_) == 0;
    // Starts from the old limits and lowers the soft one alone. The hard limit stays, which lets
    // the destructor raise the soft one again without special rights.
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    // Not tried when the old limit could not be read, since there would then be nothing to go back
    // to.
    set_ = set_ && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  // Undone in reverse: the limit is lifted before the signal gets its old handler back, so no
  // write can meet the limit while the signal would end the process.
  ~FileSizeLimit() {
    if (set_) ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }
  // A copy would put the limit and the handler back a second time, and too early for the one still
  // in use.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool Set() const { return set_; }

 private:
  rlimit old_{};
  bool set_ = false;
  void (*old_handler_)(int) = SIG_DFL;
};

TEST(PrintIntoAFile, WhoseWritesFailPartWayFailsAndKeepsTheEarlierFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
  ASSERT_TRUE(WriteBytes(pdf, EarlierPdf()));
  TestWindow window;
  const qsizetype size =
      PdfDocument(*PdfPrinter(pdf, QPageSize::A4, QPageLayout::Portrait), window, InitialSheet())
          .size();
  // Half of the new page is then no smaller than the whole earlier file. The limit therefore stops
  // the writing well into the new page, past the amount of data the earlier one took.
  ASSERT_GT(size, EarlierPdf().size() * 2);

  // Begins with the wrong answer, so the check below cannot pass unless the print has really
  // reported a failure.
  PrintResult result = PrintResult::Printed;
  {
    // The limit holds for the whole process, so its scope is kept to the print. The files are read
    // and the results reported after it has been lifted.
    const FileSizeLimit limit(static_cast<rlim_t>(size / 2));
    ASSERT_TRUE(limit.Set());
    result = PrintInto(pdf, window);
  }
  EXPECT_EQ(result, PrintResult::Failed);
  EXPECT_EQ(FileBytes(pdf), EarlierPdf());
  EXPECT_EQ(OtherFiles(folder.path(), {QStringLiteral("page.pdf")}), QStringList());
}

TEST(PrintIntoAFile, IntoDevFullFailsAndLeavesTheDeviceAsItWas) {
  if (!QFileInfo::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full here";
  TestWindow window;
  // Every write to this device fails for lack of space, but it can be opened, so the failure comes
  // from the writing and not from the path.
  EXPECT_EQ(PrintInto(QStringLiteral("/dev/full"), window), PrintResult::Failed);
  const QFileInfo device(QStringLiteral("/dev/full"));
  EXPECT_TRUE(device.exists());
  // isFile() is false for a device. It would be true if the page had been written beside it and
  // then moved to its name.
  EXPECT_FALSE(device.isFile()) << "the device was replaced by a file";
}

TEST(WritePdfFile, RefusesAnIncompleteDocumentAndKeepsTheEarlierFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
  ASSERT_TRUE(WriteBytes(pdf, EarlierPdf()));
  // The first half of a good PDF has the header but lacks the end marker; the empty document below
  // lacks both. Neither may touch the file that is there.
  EXPECT_FALSE(WritePdfFile(pdf, EarlierPdf().left(EarlierPdf().size() / 2)));
  EXPECT_FALSE(WritePdfFile(pdf, QByteArray()));
  EXPECT_EQ(FileBytes(pdf), EarlierPdf());
  // The same function must accept the whole document, which shows that the refusals above are due
  // to the contents. The path is new, so no earlier file is needed.
  EXPECT_TRUE(WritePdfFile(folder.filePath(QStringLiteral("new.pdf")), EarlierPdf()));
  EXPECT_EQ(FileBytes(folder.filePath(QStringLiteral("new.pdf"))), EarlierPdf());
}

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
  // Set up before the printer and the offer, because the folders that OfferPdfFile looks up must
  // be those of the fresh home.
  FreshHome home;
  if (GetParam().documents_folder) {
    ASSERT_TRUE(QDir(home.FilePath(QString())).mkpath(QStringLiteral("Documents")));
  }
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  // The star reads the first character, which is the terminating zero for an empty text: that case
  // gives an empty name, the sign that no file has been chosen.
  printer.setOutputFileName(*GetParam().file_already
                                ? home.FilePath(QString::fromLatin1(GetParam().file_already))
                                : QString());
  OfferPdfFile(printer);
  EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
  // The offered name has Japanese characters and is read as UTF-8; the chosen one above is plain
  // ASCII, for which Latin-1 gives the same text.
  EXPECT_EQ(printer.outputFileName(), home.FilePath(QString::fromUtf8(GetParam().offered)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OfferPdfFileCase,
    ::testing::Values(OfferCase{"InTheDocumentsFolder", true, "",
                                "Documents/Widmark法算定計算.pdf"},
                      OfferCase{"InTheHomeWithoutOne", false, "", "Widmark法算定計算.pdf"},
                      OfferCase{"KeepsAChosenFile", true, "chosen.pdf", "chosen.pdf"}),
    [](const auto& test) { return std::string(test.param.name); });

QString OfferedInTheTemporaryFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
      .filePath(kOfferedName);
}

// Clears the file name after choosing the PDF format, so OfferPdfFile finds none and has to pick a
// place itself. The printer is gone when this returns; just the name is kept.
QString Offered() {
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString());
  OfferPdfFile(printer);
  return printer.outputFileName();
}

TEST(OfferPdfFile, WithoutAHomeFolderOffersTheTemporaryFolder) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The folder gone is never created, so the home points to a path that does not exist.
  FreshHome home(folder.filePath(QStringLiteral("gone")));
  EXPECT_EQ(Offered(), OfferedInTheTemporaryFolder());
  // The offer is worth something only if the dialog can save there, so the folder that holds the
  // offered file is tested for writing.
  EXPECT_TRUE(QFileInfo(QFileInfo(Offered()).path()).isWritable());
}

TEST(OfferPdfFile, WithAReadOnlyHomeFolderOffersTheTemporaryFolder) {
  testing::TinyFilesystem tiny(64);
  if (!tiny.Mounted()) GTEST_SKIP() << testing::kNoMountHere;
  // Has to come before the mount is made read-only. With the folder there, the offer must be
  // turned down because of writing and not because Documents is missing.
  ASSERT_TRUE(QDir(tiny.Path()).mkdir(QStringLiteral("Documents")));
  ASSERT_TRUE(tiny.MakeReadOnly());
  FreshHome home(tiny.Path());
  ASSERT_FALSE(QFileInfo(tiny.FilePath(QStringLiteral("Documents"))).isWritable());
  // The test runs as root (of its user namespace), who writes past any
  // folder's permissions: that the mount refuses writes, a file shows.
  for (const QString& folder : {tiny.Path(), tiny.FilePath(QStringLiteral("Documents"))}) {
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    ASSERT_FALSE(probe.open(QIODevice::WriteOnly)) << folder.toStdString() << " is writable";
  }
  EXPECT_EQ(Offered(), OfferedInTheTemporaryFolder());
}

// Answers the print dialog once it is open, after `look` has seen it; gives
// up after a while so that a dialog that never opens cannot hang the test.
void AnswerPrintDialog(bool accept, bool* answered,
                       const std::function<void(QPrintDialog&)>& look = {}) {
  // Lives on the heap without a parent, because this function returns before the dialog is even
  // open. The handler deletes it on both ways out.
  auto* timer = new QTimer;
  // The handler holds its own copy of this counter and of look, hence the mutable below. answered
  // is copied as a pointer, so the caller's flag must live until the dialog has closed.
  int tries = 0;
  QObject::connect(timer, &QTimer::timeout, [=]() mutable {
    if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
      *answered = true;
      timer->deleteLater();
      if (look) look(*dialog);
      accept ? dialog->accept() : dialog->reject();
    } else if (++tries > 200) {
      // Giving up leaves answered false and rejects the dialogs still open, so a blocked printing
      // call returns and the test fails on the flag instead of hanging.
      timer->deleteLater();
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* open = qobject_cast<QDialog*>(widget)) open->reject();
    }
  });
  // A tick comes every 25 ms and the 201st without a print dialog gives up, so the wait is about
  // five seconds. Ticks are delivered by the event loop that the dialog itself runs.
  timer->start(25);
}

// The dialog's choice must be a PDF file, as on a machine without printers:
// ctest hides the machine's printers, and accepting the dialog would
// otherwise send a page to one.
class PrintDialog : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps GoogleTest from running the test's body, so no dialog is
  // accepted while a printer is there.
  void SetUp() override {
    ASSERT_TRUE(QPrinterInfo::availablePrinters().isEmpty()) << "run through ctest";
  }
};

TEST_F(PrintDialog, CancelledPrintsNothing) {
  FreshHome home;
  TestWindow window;
  bool answered = false;
  AnswerPrintDialog(false, &answered);
  EXPECT_EQ(PrintWindowWithDialog(window, MakeWorksheet(InitialInputTexts(), kPrintedAt, kVersion)),
            PrintResult::Cancelled);
  // A print dialog must have been seen and rejected. Without this the result would look the same
  // if another dialog had been closed by the giving up.
  EXPECT_TRUE(answered);
  EXPECT_FALSE(QFile::exists(home.FilePath(kOfferedName)));
}

// Qt shows its print range and page set even when asked for no range; copies,
// sides and colour stay.
TEST_F(PrintDialog, OffersNothingThatPicksPagesButTheRest) {
  FreshHome home;
  TestWindow window;
  bool answered = false;
  std::vector<std::pair<std::string, bool>> offered;
  // Runs while the dialog is open, since its widgets are gone once the printing call has returned.
  // The list is caught by reference and outlives that call.
  AnswerPrintDialog(false, &answered, [&](QPrintDialog& dialog) {
    for (const char* name : {"gbPrintRange", "printRange", "pagesRadioButton", "printCurrentPage",
                             "printSelection", "pageSetCombo", "copies", "duplex", "colorMode"})
      offered.emplace_back(
          name, IsOffered(dialog, dialog.findChild<QWidget*>(QString::fromLatin1(name))));
  });
  EXPECT_EQ(PrintWindowWithDialog(window, MakeWorksheet(InitialInputTexts(), kPrintedAt, kVersion)),
            PrintResult::Cancelled);
  // If the dialog never came, the list is empty, and comparing it would say nothing about what the
  // dialog offers.
  ASSERT_TRUE(answered);
  // Vectors are compared in order, so the names stand here in the order in which they are asked
  // for above.
  const std::vector<std::pair<std::string, bool>> expected{{"gbPrintRange", false},
                                                           {"printRange", false},
                                                           {"pagesRadioButton", false},
                                                           {"printCurrentPage", false},
                                                           {"printSelection", false},
                                                           {"pageSetCombo", false},
                                                           {"copies", true},
                                                           {"duplex", true},
                                                           {"colorMode", true}};
  EXPECT_EQ(offered, expected);
}

TEST(PrintEveryPage, UndoesAPickOfPages) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  // Both the kind of range and the ranges themselves are set, since either one left behind could
  // keep pages out of the print.
  printer.setPrintRange(QPrinter::PageRange);
  printer.setPageRanges(QPageRanges::fromString(QStringLiteral("2-3")));
  PrintEveryPage(printer);
  EXPECT_EQ(printer.printRange(), QPrinter::AllPages);
  EXPECT_TRUE(printer.pageRanges().isEmpty());
  // Zero is QPrinter's value for no first page; the pick of 2-3 would have left a 2.
  EXPECT_EQ(printer.fromPage(), 0);
}

TEST_F(PrintDialog, WithoutPrintersOffersAPdfFileAndPrintsIntoIt) {
  FreshHome home;
  TestWindow window;
  window.button->hide();
  bool answered = false;
  // Accepts the dialog untouched, so the file that gets printed is the one it was opened with, the
  // offered name in the fresh home.
  AnswerPrintDialog(true, &answered);
  EXPECT_EQ(PrintWindowWithDialog(window, MakeWorksheet(InitialInputTexts(), kPrintedAt, kVersion)),
            PrintResult::Printed);
  EXPECT_TRUE(answered);
  const QString pdf = home.FilePath(kOfferedName);
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(PageCount(pdf), 1);
  // The last argument, a dash, makes pdftotext write to its standard output, which is where the
  // text is read from.
  const auto text = Poppler(WIDMARK_PDFTOTEXT, {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                pdf, QStringLiteral("-")});
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->contains(QStringLiteral("0.1710825893")));
  // The sheets of the dialog tests carry the program's real version instead of the fixed 11.0, and
  // it must arrive on the page.
  EXPECT_TRUE(text->contains(QString::fromLatin1(kVersion)));
}

}  // namespace
}  // namespace widmark
