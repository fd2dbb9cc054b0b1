#include "dialog_title_bars.h"

#include <qpa/qplatformwindow.h>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace widmark {
namespace {

bool KeptAtOneSize(const QWidget& dialog) {
  // A layout that fixes the size would fix it again at every layout.
  const QLayout* layout = dialog.layout();
  return dialog.minimumSize() == dialog.maximumSize() &&
         !(layout && layout->sizeConstraint() == QLayout::SetFixedSize);
}

// A window that the compositor has hidden shown again: the protocol has no
// way to bring back a minimized window, but a window made anew is shown.
// Only the platform's window is made anew; to Qt, and to the dialog, the
// window stays as it is, shown throughout.
void ShowAgain(QWindow& window) {
  QPlatformWindow* platform = window.handle();
  if (!platform || !window.isVisible()) return;
  // The new window would be minimized again from the state Qt keeps.
  window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
  platform->setVisible(false);
  platform->setVisible(true);
}

// What one dialog needs, for its lifetime: a child of the dialog and a filter
// of its events.
class DialogWatch : public QObject {
 public:
  explicit DialogWatch(QDialog& dialog)
      : QObject(&dialog), dialog_(dialog), own_margins_(dialog.contentsMargins()) {
    setObjectName(Name());
    dialog.installEventFilter(this);
  }

  static QString Name() { return QStringLiteral("widmark_title_bar_watch"); }

  // The dialog is being shown.
  void Shown() {
    Follow(dialog_.windowHandle());
    // After the dialog's own show event, which may fix its size.
    QTimer::singleShot(0, this, &DialogWatch::AnySizeFromOwnUp);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Resize:
        CentreContent(static_cast<QResizeEvent*>(event)->size());
        break;
      case QEvent::LayoutRequest:
        // Enlarged, the content keeps its place: a message box would fix its
        // size again, to its own grown by the margins.
        if (dialog_.contentsMargins() != own_margins_) {
          if (QLayout* layout = dialog_.layout()) layout->activate();
          return true;
        }
        // A box that changes its own size fixes the window's size again.
        QTimer::singleShot(0, this, &DialogWatch::AnySizeFromOwnUp);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Follow(QWindow* window) {
    if (!window || window == window_) return;
    disconnect(state_);
    window_ = window;
    // The title bar minimizes the window as it asks the compositor to; once
    // the request is on its way, the window is shown again.
    state_ = connect(window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
      if (state != Qt::WindowMinimized) return;
      QTimer::singleShot(0, this, [window = window_] {
        if (window) ShowAgain(*window);
      });
    });
  }

  // The window, not the dialog, takes any size from the dialog's own up (or
  // from the screen's, if the screen is smaller), as a compositor may ask;
  // the dialog keeps its own size as the one it asks for.
  void AnySizeFromOwnUp() {
    QWindow* window = dialog_.windowHandle();
    if (!window || !dialog_.isVisible() || !KeptAtOneSize(dialog_)) return;
    QSize least = dialog_.maximumSize();
    if (const QScreen* screen = window->screen())
      least = least.boundedTo(screen->availableSize() -
                              (dialog_.frameGeometry().size() - dialog_.size()));
    if (window->minimumSize() != least) window->setMinimumSize(least);
    const QSize any(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);  // as large as a QWindow takes
    if (window->maximumSize() != any) window->setMaximumSize(any);
  }

  // Margins that keep the content at the dialog's own size, in the middle.
  void CentreContent(const QSize& size) {
    if (!KeptAtOneSize(dialog_)) return;
    const QSize own = dialog_.maximumSize();
    const int wider = std::max(0, size.width() - own.width());
    const int taller = std::max(0, size.height() - own.height());
    const QMargins margins =
        own_margins_ + QMargins(wider / 2, taller / 2, wider - wider / 2, taller - taller / 2);
    if (dialog_.contentsMargins() != margins) dialog_.setContentsMargins(margins);
  }

  QDialog& dialog_;
  const QMargins own_margins_;
  QPointer<QWindow> window_;
  QMetaObject::Connection state_;
};

}  // namespace

bool DialogTitleBars::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show) return false;
  auto* dialog = qobject_cast<QDialog*>(watched);
  if (!dialog || !dialog->isWindow()) return false;
  auto* watch = static_cast<DialogWatch*>(
      dialog->findChild<QObject*>(DialogWatch::Name(), Qt::FindDirectChildrenOnly));
  if (!watch) watch = new DialogWatch(*dialog);
  watch->Shown();
  return false;
}

bool WatchDialogTitleBars(QApplication& application) {
  if (!QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) return false;
  application.installEventFilter(new DialogTitleBars(&application));
  return true;
}

}  // namespace widmark
