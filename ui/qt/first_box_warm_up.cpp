#include "first_box_warm_up.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "ui/qt/message_box_texts.h"
#include "ui/window/commands/calculate_command.h"

namespace widmark {
namespace {

// The box lays its text out itself; this only fills the caches of the fonts.
void PrepareForTheFirstBox(QWidget& window, WindowServices& services) {
  const MessageRequest message = CalculateCommandMessage(services);
  // The font that the box measures its title with.
  QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
      .horizontalAdvance(QString::fromUtf8(message.Title));

  // About a box's text width: the lines break much as in the box.
  QImage scratch(QSize(400, 300), QImage::Format_ARGB32_Premultiplied);
  // At the window's density, so that the fonts resolve as the box's do.
  constexpr double kMetresPerInch = 0.0254;
  scratch.setDotsPerMeterX(qRound(window.logicalDpiX() / kMetresPerInch));
  scratch.setDotsPerMeterY(qRound(window.logicalDpiY() / kMetresPerInch));
  scratch.fill(Qt::transparent);
  QPainter painter(&scratch);
  painter.setFont(window.font());
  const QStringList buttons = ButtonCaptions(ButtonSet::OkOnly) + ButtonCaptions(ButtonSet::YesNo);
  painter.drawText(scratch.rect(), Qt::TextWordWrap,
                   PromptText(message.Prompt) + QLatin1Char('\n') + buttons.join(QLatin1Char(' ')));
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

void WarmUpFirstBoxAfterFirstPaint(QWidget& window, WindowServices& services) {
  new AfterFirstPaint(window, services);
}

}  // namespace widmark
