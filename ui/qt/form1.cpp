#include "form1.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <vector>

#include "ui/qt/accessibility.h"
#include "ui/qt/widgets/caption_label.h"
#include "ui/qt/widgets/caption_metrics.h"
#include "ui/qt/widgets/command_button.h"
#include "ui/qt/widgets/control_look.h"
#include "ui/qt/widgets/qt_caption_reading.h"
#include "ui/qt/widgets/text_box.h"
#include "ui/qt/widgets/window_colours.h"
#include "ui/qt/widgets/window_fonts.h"
#include "ui/window/commands/calculate_command.h"
#include "ui/window/control_table.h"

namespace widmark {
namespace {

QIcon ProgramIcon() {
  QIcon icon;
  // Of two images of one size Qt shows the first: the 16-colour one.
  for (const char* path : {":/icons/widmark-32x32-16.png", ":/icons/widmark-16x16-16.png",
                           ":/icons/widmark-32x32-2.png"}) {
    // Read as the PNG files they are: a reader left to guess would load every
    // image format plugin to ask whether it reads PNG better than Qt does.
    QImageReader image(QString::fromLatin1(path), "png");
    image.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(image.read()));
  }
  return icon;
}

// A plain widget is a filler to a screen reader; the window is a frame,
// which it announces by its title.
QAccessibleInterface* Form1Frame(const QString&, QObject* object) {
  if (auto* form = dynamic_cast<Form1*>(object))
    return new QAccessibleWidget(form, QAccessible::Window);
  return nullptr;
}

// A push button draws "\n" as a line break; the caption is broken where the
// window's line breaker would break it within the button's content area.
void SetWrappedCaption(QPushButton& button, const QString& caption) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = caption;
  const QRect content =
      button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  button.setText(
      CaptionMetrics::For(button.font()).Break(caption, content.width()).join(QLatin1Char('\n')));
}

// What the first message box would otherwise load while the user waits for
// it: the faces that the title's font falls back on for Japanese, and the
// glyphs of the box's face for the report that the inputs as they stand give.
// The box lays its text out itself; this only fills the caches of the fonts.
void PrepareForTheFirstBox(QWidget& window, WindowServices& services) {
  const MessageRequest message = CalculateCommandMessage(services);
  // The font that the box measures its title with.
  QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
      .horizontalAdvance(QString::fromUtf8(message.Title));

  // About a box's text width: the lines break much as in the box.
  QImage scratch(QSize(400, 300), QImage::Format_ARGB32_Premultiplied);
  scratch.fill(Qt::transparent);
  QPainter painter(&scratch);
  painter.setFont(window.font());
  const QStringList buttons = ButtonCaptions(ButtonSet::OkOnly) + ButtonCaptions(ButtonSet::YesNo);
  painter.drawText(scratch.rect(), Qt::TextWordWrap,
                   PromptText(message.Prompt) + QLatin1Char('\n') + buttons.join(QLatin1Char(' ')));
}

// The caption or initial text of the control of that name.
QString CaptionOf(std::string_view name) {
  for (const ControlDef& control : Form1Controls())
    if (control.name == name) return QString::fromUtf8(control.text);
  return QString();
}

// Once the window's first paint has finished, in the idle time before the
// user can have pressed anything.
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget& window, WindowServices& services)
      : QObject(&window), services_(services) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    watched->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] {
      PrepareForTheFirstBox(*static_cast<QWidget*>(parent()), services_);
      deleteLater();
    });
    return false;
  }

 private:
  WindowServices& services_;
};

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent), services_(*this), command_services_(&services_) {
  const WindowDef& window = Form1Window();
  setWindowTitle(QString::fromUtf8(window.caption));
  setWindowIcon(ProgramIcon());
  setFont(WindowFace(window.font_points));
  InstallAccessibility();
  static const bool kFrameInstalled = [] {
    QAccessible::installFactory(Form1Frame);
    return true;
  }();
  (void)kFrameInstalled;
  FollowDesktopColours();
  // A new desktop scheme changes the application's palette, which the
  // window's own palette hides from it. While the event loop runs, Qt 6.4
  // sends ApplicationPaletteChange to the application object alone, so the
  // event would take a filter of every event of the application; the signal
  // that the event replaces is still sent, to those who ask for it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  connect(qApp, &QGuiApplication::paletteChanged, this, &Form1::FollowDesktopColours);
#pragma GCC diagnostic pop
  setAutoFillBackground(true);
  resize(Pixels(window.client_width), Pixels(window.client_height));

  // Qt stacks later children above earlier ones: labels in their paint order,
  // then the text boxes and buttons over them all.
  std::vector<std::pair<int, QWidget*>> focus_order;
  for (const ControlDef* control : StackingOrder()) {
    QWidget* widget = CreateControl(*control);
    if (control->tab_order > 0) focus_order.emplace_back(control->tab_order, widget);
  }

  std::sort(focus_order.begin(), focus_order.end());
  for (std::size_t i = 1; i < focus_order.size(); ++i)
    setTabOrder(focus_order[i - 1].second, focus_order[i].second);
  if (!focus_order.empty()) focus_order.front().second->setFocus();
  new AfterFirstPaint(*this, services_);
}

void Form1::FollowDesktopColours() {
  // Set on the window, not the application: the message boxes and Qt's own
  // dialogs are windows of their own, which follow the desktop.
  setPalette(WindowPalette(QApplication::palette(), QColor(QRgb(Form1Window().back_colour))));
}

void Form1::SetCommandServices(WindowServices* services) {
  command_services_ = services ? services : &services_;
}

QWidget* Form1::CreateControl(const ControlDef& control) {
  const QString text = QString::fromUtf8(control.text);
  QWidget* widget = nullptr;
  QLineEdit* edit = nullptr;
  QPushButton* button = nullptr;
  CaptionLabel* label = nullptr;
  switch (control.kind) {
    case ControlKind::Label:
      widget = label = new CaptionLabel(this);
      break;
    case ControlKind::TextBox:
      widget = edit = new TextBox(this);
      break;
    case ControlKind::Button:
      widget = button = new CommandButton(this);
      break;
  }
  widget->setObjectName(QString::fromUtf8(control.name));
  widget->setGeometry(Pixels(control.rect.left), Pixels(control.rect.top),
                      Pixels(control.rect.width), Pixels(control.rect.height));
  if (control.font.points > 0)
    widget->setFont(WindowFace(control.font.points, control.font.bold, control.font.italic));
  if (!control.accessible_name.empty())
    widget->setAccessibleName(QString::fromUtf8(control.accessible_name));
  if (!control.described_by.empty())
    widget->setAccessibleDescription(ReadableCaption(CaptionOf(control.described_by)).text);

  if (label) {
    label->SetCaption(text);
    label->SetColours(ColourOf(control.text_colour), ColourOf(control.back_colour));
    label->SetAlignment(AlignmentOf(control.alignment));
    label->SetSunken(control.sunken);
  } else if (edit) {
    edit->setText(text);
    edit->setAlignment(AlignmentOf(control.alignment) | Qt::AlignVCenter);
    edit->setFrame(control.sunken);
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setCursorPosition(0);
  } else if (button) {
    SetWrappedCaption(*button, text);
    // Read without the line break and the blanks that place the caption.
    if (control.accessible_name.empty()) button->setAccessibleName(ReadableCaption(text).text);
    if (const Command command = control.command)
      connect(button, &QPushButton::clicked, this, [this, command] {
        // A command's box or dialog runs the event loop; a press that still
        // reaches a button meanwhile (an accessibility action, a queued
        // signal) is dropped, as the window takes no input then.
        if (command_running_ || QApplication::activeModalWidget()) return;
        const QScopedValueRollback running(command_running_, true);
        command(*command_services_);
      });
  }
  return widget;
}

}  // namespace widmark
