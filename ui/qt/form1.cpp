#include "form1.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "ui/qt/accessibility.h"
#include "ui/qt/first_box_warm_up.h"
#include "ui/qt/widgets/caption_label.h"
#include "ui/qt/widgets/caption_metrics.h"
#include "ui/qt/widgets/command_button.h"
#include "ui/qt/widgets/control_look.h"
#include "ui/qt/widgets/qt_caption_reading.h"
#include "ui/qt/widgets/text_box.h"
#include "ui/qt/widgets/window_colours.h"
#include "ui/qt/widgets/window_fonts.h"
#include "ui/window/commands/window_commands.h"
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

// A push button draws "\n" as a line break; the caption is broken where the
// window's line breaker would break it within the button's content area.
void SetWrappedCaption(QPushButton& button, const QString& caption) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = caption;
  const QRect content =
      button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  button.setText(CaptionMetrics::For(button.font(), button)
                     .Break(caption, content.width())
                     .join(QLatin1Char('\n')));
}

// Sets `font`, resolved for the widget's screen as it is now. Qt resolves a
// widget's font for its screen's density when the font is set and when the
// window moves to another screen, not when its screen's density changes,
// and it skips a font equal to the one the widget has: `again` sets another
// first.
void SetFontNow(QWidget& widget, const QFont& font, bool again) {
  if (again) {
    QFont other = font;
    other.setPointSizeF(2 * font.pointSizeF());
    widget.setFont(other);
  }
  widget.setFont(font);
}

QFont FontOf(const ControlFont& font) { return WindowFace(font.points, font.bold, font.italic); }

// The caption or initial text of the control of that name.
QString CaptionOf(std::string_view name) {
  for (const ControlDef& control : Form1Controls())
    if (control.name == name) return QString::fromUtf8(control.text);
  return QString();
}

// What every control has, whatever its kind: its designed name, and what a
// screen reader says of it beside its caption or text.
void NameAsDesigned(QWidget& widget, const ControlDef& control) {
  widget.setObjectName(QString::fromUtf8(control.name));
  if (!control.accessible_name.empty())
    widget.setAccessibleName(QString::fromUtf8(control.accessible_name));
  if (!control.described_by.empty())
    widget.setAccessibleDescription(ReadableCaption(CaptionOf(control.described_by)).text);
}

}  // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent),
      client_(new QWidget),
      services_(*this, *client_),
      command_services_(&services_) {
  const WindowDef& window = Form1Window();
  setWindowTitle(QString::fromUtf8(window.caption));
  setWindowIcon(ProgramIcon());
  setFont(WindowFace(window.font_points));
  InstallAccessibility();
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

  // The client area fills the window, or scrolls in it where the window is
  // smaller than designed. Made once every member is, as a child's arrival
  // is an event of the window's.
  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  // Only the controls take the focus, in their order.
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->setWidgetResizable(true);
  scroll_->setWidget(client_);
  // The window's own background shows behind the client area, painted by
  // the window as before there was one (an opaque child covering it all
  // would keep the window from painting at all).
  scroll_->viewport()->setAutoFillBackground(false);
  client_->setAutoFillBackground(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(QMargins());
  // The window stays as sizable as designed, down to nothing.
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  layout->addWidget(scroll_);
  // The control that takes the focus scrolls into view, whole: once the
  // scroll area's own scroll on Tab is done, which shows only the caret of
  // a box.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (!now || !client_->isAncestorOf(now)) return;
    QTimer::singleShot(0, now, [this, now] { ScrollIntoView(*now); });
  });

  // Qt stacks later children above earlier ones: labels in their paint order,
  // then the text boxes and buttons over them all.
  std::vector<std::pair<int, QWidget*>> focus_order;
  for (const ControlDef* control : StackingOrder()) {
    QWidget* widget = CreateControl(*control);
    controls_.push_back({control, widget});
    if (control->tab_order > 0) focus_order.emplace_back(control->tab_order, widget);
  }
  FollowDpi();

  std::sort(focus_order.begin(), focus_order.end());
  for (std::size_t i = 1; i < focus_order.size(); ++i)
    setTabOrder(focus_order[i - 1].second, focus_order[i].second);
  if (!focus_order.empty()) focus_order.front().second->setFocus();
  WarmUpFirstBoxAfterFirstPaint(*this, services_);

  // What became of a print's job is told as a command of its own, once no
  // other command runs.
  services_.OnPrintNews([this] {
    if (command_running_) return;
    const std::optional<PrintNews> news = services_.TakePrintNews();
    if (!news) return;
    const QScopedValueRollback running(command_running_, true);
    PrintNewsCommand(*command_services_, *news);
  });
}

void Form1::FollowDesktopColours() {
  // Set on the window, not the application: the message boxes and Qt's own
  // dialogs are windows of their own, which follow the desktop.
  setPalette(WindowPalette(QApplication::palette(), QColor(QRgb(Form1Window().back_colour))));
}

void Form1::SetCommandServices(WindowServices* services) {
  command_services_ = services ? services : &services_;
}

void Form1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!watching_) {
    if (QWindow* handle = windowHandle()) {
      connect(handle, &QWindow::screenChanged, this, &Form1::WatchScreen);
      watching_ = true;
    }
    WatchScreen(screen());
    FitIntoScreen();
    // On X the frame is known once the desktop has put the window into it,
    // on Wayland once Qt has made its decorations, after the first show.
    frame_unknown_ = frameGeometry().size() == size();
  }
}

bool Form1::event(QEvent* event) {
  // Before the window handles the event, which may delete it. The frame
  // that an event brings is there before the event is.
  if (frame_unknown_ && event->type() != QEvent::Paint && frameGeometry().size() != size()) {
    frame_unknown_ = false;
    // Not inside the event that brought the frame.
    QTimer::singleShot(0, this, &Form1::FitIntoScreen);
  }
  return QWidget::event(event);
}

void Form1::FitIntoScreen() {
  const QScreen* on = screen();
  if (!on || isMaximized() || isFullScreen()) return;
  const QRect available = on->availableGeometry();
  const QMargins frame(
      geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
      frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
  const QSize room = available.size().shrunkBy(frame).expandedTo(QSize(1, 1));
  if (wanted_.width() > room.width() || wanted_.height() > room.height()) {
    QSize fitted = wanted_.boundedTo(room);
    // Cut one way only, the window takes the room of that way's scroll bar
    // the other way too, where the screen has it: one scroll bar, not two.
    const QStyle& style = *scroll_->style();
    const int bar = style.styleHint(QStyle::SH_ScrollBar_Transient, nullptr, scroll_)
                        ? 0
                        : style.pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
    if (fitted.height() < wanted_.height() && fitted.width() == wanted_.width())
      fitted.setWidth(std::min(wanted_.width() + bar, room.width()));
    else if (fitted.width() < wanted_.width() && fitted.height() == wanted_.height())
      fitted.setHeight(std::min(wanted_.height() + bar, room.height()));
    resize(fitted);
  }
  const QRect outer = frameGeometry();
  if (isVisible() && !available.contains(outer)) {
    // As far in as it must, but no further.
    QPoint corner = outer.topLeft();
    corner.setX(std::clamp(corner.x(), available.left(), available.right() - outer.width() + 1));
    corner.setY(std::clamp(corner.y(), available.top(), available.bottom() - outer.height() + 1));
    move(corner);
  }
}

void Form1::ScrollIntoView(QWidget& focused) {
  // With a little of what lies beside it, where there is room for that; its
  // middle, where the window is too small for all of it.
  constexpr int kMargin = 8;
  const QRect place(focused.mapTo(client_, QPoint(0, 0)), focused.size());
  const QSize view = scroll_->viewport()->size();
  scroll_->ensureVisible(place.center().x(), place.center().y(),
                         std::min(place.width() / 2 + kMargin, view.width() / 2),
                         std::min(place.height() / 2 + kMargin, view.height() / 2));
}

void Form1::WatchScreen(QScreen* screen) {
  disconnect(screen_dpi_);
  if (screen)
    screen_dpi_ = connect(screen, &QScreen::logicalDotsPerInchChanged, this, &Form1::FollowDpi);
  FollowDpi();
}

void Form1::FollowDpi() {
  const int dpi = logicalDpiY();
  if (dpi == dpi_) return;
  const WindowDef& window = Form1Window();
  const QSize designed(Pixels(window.client_width, dpi), Pixels(window.client_height, dpi));
  const bool again = dpi_ > 0;
  client_->setMinimumSize(designed);
  if (!again) {
    wanted_ = designed;
    resize(wanted_);
  } else if (!isMaximized() && !isFullScreen()) {
    // The same share of the design as before, within the screen.
    const QSize before(Pixels(window.client_width, dpi_), Pixels(window.client_height, dpi_));
    wanted_ = size() == before ? designed
                               : QSize(qRound(double(width()) * dpi / dpi_),
                                       qRound(double(height()) * dpi / dpi_));
    resize(wanted_);
    FitIntoScreen();
  }
  dpi_ = dpi;

  if (again) SetFontNow(*this, WindowFace(window.font_points), again);
  for (const Control& control : controls_) {
    const PixelRect place = Pixels(control.design->rect, dpi);
    control.widget->setGeometry(place.left, place.top, place.width, place.height);
    if (control.design->font.points > 0)
      SetFontNow(*control.widget, FontOf(control.design->font), again);
  }
  // Broken within their content areas as they now are.
  for (const Control& control : controls_)
    if (auto* button = qobject_cast<QPushButton*>(control.widget))
      SetWrappedCaption(*button, QString::fromUtf8(control.design->text));
}

QWidget* Form1::CreateControl(const ControlDef& control) {
  switch (control.kind) {
    case ControlKind::Label:
      return CreateLabel(control);
    case ControlKind::TextBox:
      return CreateTextBox(control);
    case ControlKind::Button:
      return CreateButton(control);
  }
  return nullptr;
}

QWidget* Form1::CreateLabel(const ControlDef& control) {
  auto* label = new CaptionLabel(client_);
  NameAsDesigned(*label, control);
  label->SetCaption(QString::fromUtf8(control.text));
  label->SetColours(ColourOf(control.text_colour), ColourOf(control.back_colour));
  label->SetAlignment(AlignmentOf(control.alignment));
  label->SetSunken(control.sunken);
  return label;
}

QWidget* Form1::CreateTextBox(const ControlDef& control) {
  auto* edit = new TextBox(client_);
  NameAsDesigned(*edit, control);
  edit->setText(QString::fromUtf8(control.text));
  edit->setAlignment(AlignmentOf(control.alignment) | Qt::AlignVCenter);
  edit->setFrame(control.sunken);
  edit->setMaxLength(std::numeric_limits<int>::max());
  edit->setCursorPosition(0);
  return edit;
}

QWidget* Form1::CreateButton(const ControlDef& control) {
  auto* button = new CommandButton(client_);
  NameAsDesigned(*button, control);
  // Its caption is broken onto lines once it has its place and font.
  // Read without the line break and the blanks that place the caption.
  if (control.accessible_name.empty())
    button->setAccessibleName(ReadableCaption(QString::fromUtf8(control.text)).text);
  if (const Command command = control.command)
    connect(button, &QPushButton::clicked, this, [this, command] {
      // A command's box or dialog runs the event loop; a press that still
      // reaches a button meanwhile (an accessibility action, a queued
      // signal) is dropped, as the window takes no input then.
      if (command_running_ || QApplication::activeModalWidget()) return;
      const QScopedValueRollback running(command_running_, true);
      command(*command_services_);
    });
  return button;
}

}  // namespace widmark
