// Form1's twin as BM_FreshProcesses starts it: the same control table drawn
// by Qt's stock widgets, in a program built as any program that prints is,
// on Qt Widgets and Print Support alone (no print system library of its
// own), with Qt's Japanese texts. Reports its first paint.

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTranslator>
#include <memory>

#include "first_paint_report.h"
#include "ui/qt/widgets/control_look.h"
#include "ui/qt/widgets/window_fonts.h"
#include "ui/window/control_table.h"

namespace widmark {
namespace {

// A word-wrapped QLabel, a QLineEdit or a QPushButton for every control of
// Form1's table, with the same text, font, place, colours, alignment and
// border, stacked in the same order.
std::unique_ptr<QWidget> StockTwin() {
  const WindowDef& window_def = Form1Window();
  auto window = std::make_unique<QWidget>();
  window->setWindowTitle(QString::fromUtf8(window_def.caption));
  window->setFont(WindowFace(window_def.font_points));
  QPalette colours = window->palette();
  colours.setColor(QPalette::Window, QColor(QRgb(window_def.back_colour)));
  window->setPalette(colours);
  window->setAutoFillBackground(true);
  const int dpi = window->logicalDpiY();
  window->resize(Pixels(window_def.client_width, dpi), Pixels(window_def.client_height, dpi));

  for (const ControlDef* control : StackingOrder()) {
    const QString text = QString::fromUtf8(control->text.data(), qsizetype(control->text.size()));
    const Qt::Alignment alignment = AlignmentOf(control->alignment);
    QWidget* widget = nullptr;
    switch (control->kind) {
      case ControlKind::Label: {
        auto* label = new QLabel(text, window.get());
        label->setWordWrap(true);
        label->setAlignment(alignment | Qt::AlignTop);
        if (control->sunken) label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        QPalette label_colours = label->palette();
        label_colours.setColor(QPalette::WindowText, control->text_colour == kSystemColour
                                                         ? label_colours.color(QPalette::ButtonText)
                                                         : QColor(QRgb(control->text_colour)));
        label_colours.setColor(QPalette::Window, control->back_colour == kSystemColour
                                                     ? label_colours.color(QPalette::Button)
                                                     : QColor(QRgb(control->back_colour)));
        label->setPalette(label_colours);
        label->setAutoFillBackground(true);
        widget = label;
        break;
      }
      case ControlKind::TextBox: {
        auto* edit = new QLineEdit(text, window.get());
        edit->setAlignment(alignment | Qt::AlignVCenter);
        edit->setFrame(control->sunken);
        edit->setCursorPosition(0);
        widget = edit;
        break;
      }
      case ControlKind::Button: {
        auto* button = new QPushButton(text, window.get());
        button->setAutoDefault(false);
        widget = button;
        break;
      }
    }
    widget->setObjectName(QString::fromUtf8(control->name.data(), qsizetype(control->name.size())));
    const PixelRect place = Pixels(control->rect, dpi);
    widget->setGeometry(place.left, place.top, place.width, place.height);
    if (control->font.points > 0)
      widget->setFont(WindowFace(control->font.points, control->font.bold, control->font.italic));
  }
  return window;
}

// What the print button of a stock program does: Qt's dialog, then the
// window drawn onto the printer. Never pressed while measuring; it makes the
// program one that prints.
void PrintThroughTheDialog(QWidget& window) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, &window);
  if (dialog.exec() != QDialog::Accepted) return;
  QPainter painter(&printer);
  window.render(&painter);
}

}  // namespace
}  // namespace widmark

int main(int argc, char** argv) {
  using namespace widmark;
  static_cast<void>(argc);
  int qt_argc = 1;
  QApplication application(qt_argc, argv);
  QTranslator qt_texts;
  if (qt_texts.load(QStringLiteral("qtbase_ja"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qt_texts);
  SubstituteWindowFace();
  const std::unique_ptr<QWidget> window = StockTwin();
  QWidget& shown = *window;
  QObject::connect(window->findChild<QPushButton*>(QStringLiteral("Command3")),
                   &QPushButton::clicked, &shown, [&shown] { PrintThroughTheDialog(shown); });
  FirstPaint first_paint(*window, [] { ReportAndExit(Nanoseconds(ReportClock::now())); });
  window->show();
  return application.exec();
}
