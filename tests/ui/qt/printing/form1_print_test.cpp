// The real window printed into PDF files: on every common paper size, drawn
// as the widgets paint themselves, in colour or in greys.

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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
    EXPECT_EQ(PrintWindowPages(printer, window.ClientArea(), Sheet()), PrintResult::Printed);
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

// The window drawn alone onto a page of its own size and `margin` more on
// every side, one point to each of its pixels, as the page draws it.
QString WindowAlone(QWidget& window, const QString& pdf, int margin = 0) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  const QSize page = window.size() + QSize(2 * margin, 2 * margin);
  printer.setPageLayout(
      QPageLayout(QPageSize(QSizeF(page), QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
  printer.setFullPage(true);
  PrinterPages pages(printer);
  QPainter painter(&pages);
  const double scale = printer.resolution() / 72.0;
  DrawWindow(painter, QRectF(QPointF(margin, margin) * scale, QSizeF(window.size()) * scale),
             window);
  painter.end();
  return pdf;
}

// The window's text is text: words with boxes that pdftotext finds. And
// nothing of it is an image but the bevels of its buttons, which the style
// paints from pixmaps of their own size.
TEST_F(PrintedForm1, IsDrawnAsTextAndLinesNotAsAnImage) {
  const QString pdf =
      WindowAlone(window.ClientArea(), folder.filePath(QStringLiteral("window.pdf")));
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

// How far two pixels' colours lie apart, in the channel that differs most.
int Difference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

// Dark pixels in `area`: the ink of captions, typed values and outlines.
int InkIn(const QImage& image, const QRect& area) {
  int ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ink += qGray(image.pixel(x, y)) < 128;
  return ink;
}

// Where the window drawn on paper, rasterised at the screen's scale, differs
// from the window: a pixel may differ (by more than 40 of 255 in a channel)
// only within three pixels of an edge, where anti-aliasing and hinting of
// glyphs and lines differ; flat fills, borders' places and colours must all
// agree. And every text box and button has ink on paper where it has on the
// screen (the two rasterisers differ by a third at most): a control that is
// missing, which is mostly edges, shows there. Fails the test at each pixel
// that differs away from any edge and at each control without its ink.
struct Differing {
  int near_edges = 0;
  int away_from_edges = 0;
};

Differing CompareWithTheWindow(QWidget& window, const QString& pdf, int margin = 0) {
  const QImage shown = RenderWindowImage(window, 1).convertToFormat(QImage::Format_RGB32);
  const auto printed_image = PageImage(pdf, 72, 1, false);
  if (!printed_image) return {};
  const QImage printed = printed_image->copy(QRect(QPoint(margin, margin), window.size()))
                             .convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(printed.size(), shown.size());
  if (printed.size() != shown.size()) return {};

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
          if (Difference(image->pixel(x, y), image->pixel(nx, ny)) > 40) return true;
        }
    return false;
  };
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisible() ||
        !(qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPushButton*>(control)))
      continue;
    const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
    const int ink = InkIn(shown, place);
    EXPECT_GE(InkIn(printed, place), ink / 2)
        << control->objectName().toStdString() << " has " << ink << " dark pixels on the screen";
  }
  Differing differing;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      if (Difference(shown.pixel(x, y), printed.pixel(x, y)) <= 40) continue;
      if (near_edge(x, y)) {
        ++differing.near_edges;
      } else {
        if (differing.away_from_edges < 10)
          ADD_FAILURE() << "differs away from any edge at " << x << "," << y;
        ++differing.away_from_edges;
      }
    }
  return differing;
}

TEST_F(PrintedForm1, RasterisedAtScreenScaleMatchesTheWindow) {
  const QString pdf =
      WindowAlone(window.ClientArea(), folder.filePath(QStringLiteral("window.pdf")));
  const Differing differing = CompareWithTheWindow(window.ClientArea(), pdf);
  const QSize size = window.ClientArea().size();
  RecordProperty("pixels", size.width() * size.height());
  RecordProperty("differing_at_edges", differing.near_edges);
  EXPECT_EQ(differing.away_from_edges, 0);
  // Glyphs are a tenth of the window; most of their pixels agree too.
  EXPECT_LT(differing.near_edges, size.width() * size.height() / 8)
      << differing.near_edges << " pixels differ";
}

// Made smaller than designed and scrolled to its far corner, the window
// still prints whole: every control, at the design's size.
TEST_F(PrintedForm1, SmallerThanDesignedAndScrolledPrintsWhole) {
  window.resize(300, 200);
  QApplication::processEvents();
  for (QScrollBar* bar : window.findChildren<QScrollBar*>()) bar->setValue(bar->maximum());
  ASSERT_NE(window.ClientArea().pos(), QPoint(0, 0)) << "not scrolled";
  EXPECT_EQ(window.ClientArea().size(), QSize(641, 734));
  const QString pdf =
      WindowAlone(window.ClientArea(), folder.filePath(QStringLiteral("window.pdf")));
  EXPECT_EQ(PageImage(pdf, 72, 1, false)->size(), QSize(641, 734));
  EXPECT_EQ(CompareWithTheWindow(window.ClientArea(), pdf).away_from_edges, 0);
}

// Qt clips a caption too large for its button while it draws it, and takes
// the clip back afterwards; on paper, away from the page's corner as the
// window always is, that must leave every control drawn after the button as
// whole as on the screen. Command2 is drawn before the frame of Text5,
// Command10 before Command9.
TEST_F(PrintedForm1, ButtonsWhoseCaptionsOverflowLeaveTheControlsAfterThemWhole) {
  for (const char* name : {"Command2", "Command10"}) {
    auto* button = window.findChild<QPushButton*>(QString::fromUtf8(name));
    ASSERT_NE(button, nullptr) << name;
    const QString line = button->text().remove(QLatin1Char('\n'));
    button->setText(line + line + QLatin1Char('\n') + line + QLatin1Char('\n') + line);
  }
  constexpr int kMargin = 40;
  const QString pdf =
      WindowAlone(window.ClientArea(), folder.filePath(QStringLiteral("window.pdf")), kMargin);
  EXPECT_EQ(CompareWithTheWindow(window.ClientArea(), pdf, kMargin).away_from_edges, 0);
}

// The labels that reach past the window's bottom edge are cut at it on
// paper as on the screen: nothing of the window, not even the light face of
// a label, lies outside its place.
TEST_F(PrintedForm1, DrawsNothingOutsideItsPlace) {
  constexpr int kMargin = 120;  // more than the lowest label reaches past the edge
  const QString pdf =
      WindowAlone(window.ClientArea(), folder.filePath(QStringLiteral("window.pdf")), kMargin);
  const auto page = PageImage(pdf, 72, 1, false);
  ASSERT_TRUE(page);
  const QRect place(QPoint(kMargin, kMargin), window.ClientArea().size());
  int inked = 0;
  for (int y = 0; y < page->height(); ++y)
    for (int x = 0; x < page->width(); ++x)
      if (!place.adjusted(-1, -1, 1, 1).contains(x, y) && page->pixel(x, y) != qRgb(255, 255, 255))
        ++inked;
  EXPECT_EQ(inked, 0);
}

// The window as the screen shows it now, the keyboard's marks and all.
QImage OnScreen(QWidget& window) {
  QImage image(window.size(), QImage::Format_RGB32);
  window.render(&image);
  return image;
}

// Whichever control has the focus, and however it got there, the page shows
// the window as if none had it: no text cursor ("1|50"), no focus frame. The
// window on the screen keeps its focus and its marks.
TEST_F(PrintedForm1, ShowsNoCursorAndNoFocusFrameWhicheverControlHasTheFocus) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // A cursor that does not blink: shown whenever a box has the focus.
  const int flash_time = QApplication::cursorFlashTime();
  QApplication::setCursorFlashTime(0);
  const auto page = [&](const char* name) {
    const auto image = PageImage(
        WindowAlone(window.ClientArea(), folder.filePath(QString::fromUtf8(name))), 72, 1, false);
    return image ? *image : QImage();
  };
  const struct {
    const char* name;
    std::function<void()> focus;
    const char* focused;
  } cases[] = {
      {"a click into a box",
       [&] {
         QLineEdit& box = *window.findChild<QLineEdit*>(QStringLiteral("Text1"));
         QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() / 2, box.height() / 2));
       },
       "Text1"},
      // Tab selects the box's text, which is the box's own to show; the
      // cursor and the frame are the keyboard's.
      {"Tab into a box",
       [&] {
         window.findChild<QWidget*>(QStringLiteral("Text1"))->setFocus();
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         qobject_cast<QLineEdit*>(QApplication::focusWidget())->deselect();
       },
       "Text2"},
      {"Tab onto a button",
       [&] {
         window.findChild<QWidget*>(QStringLiteral("Command1"))->setFocus(Qt::TabFocusReason);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
       },
       "Command1"},
      {"a click on a button",
       [&] {
         auto* button = window.findChild<QPushButton*>(QStringLiteral("Command4"));
         button->setFocus(Qt::MouseFocusReason);
       },
       "Command4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.focus();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.focused);
    const QImage focused = page("focused.pdf");
    const QImage focused_screen = OnScreen(window);
    const QImage focused_image = RenderWindowImage(window.ClientArea(), 1);
    // The window keeps its focus.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.focused);
    // The same window with nothing focused, the cursor where it was.
    QApplication::focusWidget()->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    ASSERT_FALSE(focused.isNull());
    EXPECT_EQ(focused, page("unfocused.pdf"));
    EXPECT_EQ(focused_image, RenderWindowImage(window.ClientArea(), 1));
    // The marks were on the screen, so the page could have shown them.
    EXPECT_NE(focused_screen, OnScreen(window));
  }
  QApplication::setCursorFlashTime(flash_time);
}

}  // namespace
}  // namespace widmark
