// The real window printed into PDF files: on every common paper size, drawn
// as the widgets paint themselves, in colour or in greys.

#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/worksheet.h"
#include "page_colours.h"
#include "poppler_reading.h"
#include "ui/qt/form1.h"
#include "ui/qt/printing/page_painter.h"
#include "ui/qt/printing/printer_pages.h"
#include "ui/qt/printing/window_printer.h"
#include "ui/window/commands/input_texts.h"
#include "ui/window/control_table.h"

namespace widmark {
namespace {

using namespace testing;

constexpr PrintTime kPrintedAt{2026, 12, 20, 14, 5, 9};

// The window as the print command leaves it: shown, the print button hidden.
class PrintedForm1 : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Services().SetVisible("Command3", false);
    ASSERT_TRUE(folder.isValid());
  }

  Worksheet Sheet() { return MakeWorksheet(ReadInputTexts(window.Services()), kPrintedAt, "11.0"); }

  // Prints into a PDF file on `size` paper; its path.
  QString Print(QPageSize::PageSizeId size, QPageLayout::Orientation orientation,
                QPrinter::ColorMode colours = QPrinter::Color) {
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(size));
    printer.setPageOrientation(orientation);
    printer.setColorMode(colours);
    EXPECT_EQ(PrintWindowPage(printer, window, Sheet()), PrintResult::Printed);
    return pdf;
  }

  Form1 window;
  QTemporaryDir folder;
};

struct Paper {
  const char* name;
  QPageSize::PageSizeId size;
  QPageLayout::Orientation orientation;
};

void PrintTo(const Paper& paper, std::ostream* os) { *os << paper.name; }

class OnPaper : public PrintedForm1, public ::testing::WithParamInterface<Paper> {};

constexpr int kDpi = 100;
double Millimetres(int pixels) { return pixels * 25.4 / kDpi; }

// What a page's worth of text must hold: every row of the worksheet, its
// title and headings, and the plot's axes and legend.
TEST_P(OnPaper, EverySectionIsThereAndNoInkNearTheEdges) {
  const Worksheet sheet = Sheet();
  const QString pdf = Print(GetParam().size, GetParam().orientation);
  const int pages = PageCount(pdf);
  ASSERT_GE(pages, 1);

  const auto text = PageText(pdf);
  ASSERT_TRUE(text);
  const QString flat = WithoutBlanks(*text);
  EXPECT_TRUE(flat.contains(WithoutBlanks(QString::fromStdString(sheet.title))));
  // A wrapped text comes out in pieces, between those of the column beside
  // it: the start of each heading and row, and each figure whole.
  const auto start = [](const std::string& words) {
    return WithoutBlanks(QString::fromStdString(words)).left(4);
  };
  for (const WorksheetSection& section : sheet.sections) {
    EXPECT_TRUE(flat.contains(start(section.heading))) << section.heading;
    for (const WorksheetRow& row : section.rows) {
      EXPECT_TRUE(flat.contains(start(row.name))) << row.name;
      const std::string& value = row.value.empty() ? row.working : row.value;
      EXPECT_TRUE(flat.contains(start(value))) << row.name << ": " << value;
    }
  }
  // The window's own captions and typed values.
  for (const char* shown : {"ウィドマーク法呼気中アルコール濃度算定法", "計算する", "閉じる",
                            "エタノールの比重", "0.7947", "2000"})
    EXPECT_TRUE(flat.contains(QString::fromUtf8(shown))) << shown;
  EXPECT_FALSE(flat.contains(QStringLiteral("印刷する"))) << "the print button is printed";

  // The plot is on one page whole: both axes and its legend together.
  ASSERT_TRUE(sheet.plot);
  int plot_pages = 0;
  for (int page = 1; page <= pages; ++page) {
    const auto page_text = PageText(pdf, page);
    ASSERT_TRUE(page_text);
    const QString on_page = WithoutBlanks(*page_text);
    const bool y_axis = on_page.contains(QStringLiteral("呼気中アルコール濃度（mg/L）"));
    const bool x_axis = on_page.contains(QStringLiteral("飲酒開始からの時間（時間）"));
    const bool legend = on_page.contains(QStringLiteral("0.15（法定数値）"));
    EXPECT_EQ(y_axis, x_axis) << "page " << page;
    EXPECT_EQ(y_axis, legend) << "page " << page;
    plot_pages += y_axis;
  }
  EXPECT_EQ(plot_pages, 1);

  const QSizeF paper = QPageSize(GetParam().size).size(QPageSize::Millimeter);
  const bool landscape = GetParam().orientation == QPageLayout::Landscape;
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE(page);
    const auto image = PageImage(pdf, kDpi, page);
    ASSERT_TRUE(image);
    EXPECT_NEAR(Millimetres(image->width()), landscape ? paper.height() : paper.width(), 0.5);
    const QRect ink = InkBox(*image);
    ASSERT_FALSE(ink.isEmpty()) << "a blank page";
    // The edge pixel of the ink may be one that is only partly covered, and
    // a bold glyph may reach a little past its box.
    const double least = 10 - Millimetres(2);
    EXPECT_GE(Millimetres(ink.left()), least);
    EXPECT_GE(Millimetres(ink.top()), least);
    EXPECT_GE(Millimetres(image->width() - 1 - ink.right()), least);
    EXPECT_GE(Millimetres(image->height() - 1 - ink.bottom()), least);
    if (page > 1) continue;
    // The window heads the first page in its frame, whose top edge is the
    // first row of ink: at least 60 mm wide.
    int left = image->width(), right = -1;
    for (int x = 0; x < image->width(); ++x)
      if (qGray(image->pixel(x, ink.top())) < 200 || qGray(image->pixel(x, ink.top() + 1)) < 200) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    EXPECT_GE(Millimetres(right - left + 1), 60);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, OnPaper,
    ::testing::Values(Paper{"A4", QPageSize::A4, QPageLayout::Portrait},
                      Paper{"A4Landscape", QPageSize::A4, QPageLayout::Landscape},
                      Paper{"A5", QPageSize::A5, QPageLayout::Portrait},
                      Paper{"A5Landscape", QPageSize::A5, QPageLayout::Landscape},
                      Paper{"A6", QPageSize::A6, QPageLayout::Portrait},
                      Paper{"A6Landscape", QPageSize::A6, QPageLayout::Landscape},
                      Paper{"Letter", QPageSize::Letter, QPageLayout::Portrait},
                      Paper{"LetterLandscape", QPageSize::Letter, QPageLayout::Landscape},
                      Paper{"Legal", QPageSize::Legal, QPageLayout::Portrait},
                      Paper{"LegalLandscape", QPageSize::Legal, QPageLayout::Landscape},
                      Paper{"Statement", QPageSize::Statement, QPageLayout::Portrait},
                      Paper{"StatementLandscape", QPageSize::Statement, QPageLayout::Landscape}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PrintedForm1, InGreyscaleHasNoColourAndInColourHasIt) {
  const QString grey = Print(QPageSize::A4, QPageLayout::Portrait, QPrinter::GrayScale);
  const auto grey_page = PageImage(grey, 50, 1, false);
  ASSERT_TRUE(grey_page);
  EXPECT_EQ(ColouredPixels(*grey_page), 0);

  // The window's red and blue captions show that the check can fail.
  const QString colour = Print(QPageSize::A4, QPageLayout::Portrait, QPrinter::Color);
  const auto colour_page = PageImage(colour, 50, 1, false);
  ASSERT_TRUE(colour_page);
  EXPECT_GT(ColouredPixels(*colour_page), 500);
}

// The window drawn alone onto a page of its own size, one point to each of
// its pixels, as the page draws it.
QString WindowAlone(QWidget& window, const QString& pdf) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printer.setPageLayout(QPageLayout(QPageSize(QSizeF(window.size()), QPageSize::Point),
                                    QPageLayout::Portrait, QMarginsF()));
  printer.setFullPage(true);
  PrinterPages pages(printer);
  QPainter painter(&pages);
  const double scale = printer.resolution() / 72.0;
  DrawWindow(painter, QRectF(QPointF(0, 0), QSizeF(window.size()) * scale), window);
  painter.end();
  return pdf;
}

// The window's text is text: words with boxes that pdftotext finds. And
// nothing of it is an image but the bevels of its buttons, which the style
// paints from pixmaps of their own size.
TEST_F(PrintedForm1, IsDrawnAsTextAndLinesNotAsAnImage) {
  const QString pdf = WindowAlone(window, folder.filePath(QStringLiteral("window.pdf")));
  const std::vector<PdfWord> words = Words(pdf);
  for (const char* shown : {"Ver11", "0.7947", "0.96", "0.19", "200", "300", "70", "ミリグラム"})
    EXPECT_TRUE(WordBox(words, QString::fromUtf8(shown))) << shown;
  // Kanji and kana of one caption may come out as words of their own.
  const auto text = PageText(pdf);
  ASSERT_TRUE(text);
  for (const char* shown : {"計算する", "入力数値抹消", "閉じる", "飲酒日本酒の量"})
    EXPECT_TRUE(WithoutBlanks(*text).contains(QString::fromUtf8(shown))) << shown;

  const auto list = Poppler(WIDMARK_PDFIMAGES, {QStringLiteral("-list"), pdf});
  ASSERT_TRUE(list);
  QSize largest_button;
  for (const QPushButton* button : window.findChildren<QPushButton*>())
    if (button->isVisible()) largest_button = largest_button.expandedTo(button->size());
  int images = 0;
  for (const QString& line : list->split(QLatin1Char('\n'))) {
    const QStringList fields = line.simplified().split(QLatin1Char(' '));
    if (fields.size() < 5 || fields[2] != QLatin1String("image")) continue;
    ++images;
    EXPECT_LE(fields[3].toInt(), largest_button.width()) << line.toStdString();
    EXPECT_LE(fields[4].toInt(), largest_button.height()) << line.toStdString();
  }
  EXPECT_LE(images, static_cast<int>(window.findChildren<QPushButton*>().size()));
}

// The drawn window rasterised at the screen's scale looks like the window:
// a pixel may differ (by more than 40 of 255 in a channel) only within three
// pixels of an edge, where anti-aliasing and hinting of glyphs and lines
// differ; flat fills, borders' places and colours must all agree.
TEST_F(PrintedForm1, RasterisedAtScreenScaleMatchesTheWindow) {
  const QImage shown = RenderWindowImage(window, 1).convertToFormat(QImage::Format_RGB32);
  const QString pdf = WindowAlone(window, folder.filePath(QStringLiteral("window.pdf")));
  const auto printed_image = PageImage(pdf, 72, 1, false);
  ASSERT_TRUE(printed_image);
  const QImage printed = printed_image->convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(printed.size(), shown.size());

  const auto difference = [](QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
  };
  // Near an edge: within three pixels of a neighbour of clearly other
  // colour, in either picture (the two rasterisers hint and smooth glyphs
  // apart, and fill the densest kanji of the smallest type solid or not).
  constexpr int kEdgeReach = 3;
  const auto near_edge = [&](int x, int y) {
    for (const QImage* image : {&shown, &printed})
      for (int dy = -kEdgeReach; dy <= kEdgeReach; ++dy)
        for (int dx = -kEdgeReach; dx <= kEdgeReach; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= shown.width() || ny >= shown.height()) continue;
          if (difference(image->pixel(x, y), image->pixel(nx, ny)) > 40) return true;
        }
    return false;
  };
  int differing = 0, away_from_edges = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      if (difference(shown.pixel(x, y), printed.pixel(x, y)) <= 40) continue;
      ++differing;
      if (!near_edge(x, y)) {
        if (away_from_edges < 10)
          ADD_FAILURE() << "differs away from any edge at " << x << "," << y;
        ++away_from_edges;
      }
    }
  RecordProperty("pixels", shown.width() * shown.height());
  RecordProperty("differing_at_edges", differing - away_from_edges);
  EXPECT_EQ(away_from_edges, 0);
  // Glyphs are a tenth of the window; most of their pixels agree too.
  EXPECT_LT(differing, shown.width() * shown.height() / 8) << differing << " pixels differ";
}

}  // namespace
}  // namespace widmark
