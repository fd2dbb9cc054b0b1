// The program as main starts it, closed while one of its dialogs is open:
// it must end by itself with status 0 (and, in the sanitizer build, with no
// report). The argument names the button that opens the dialog; the close
// comes queued, as from outside the program, once the dialog shows.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "ui/qt/form1.h"
#include "ui/qt/startup.h"

namespace {

void PressByAccessibility(QPushButton* button) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
  if (!accessible || !accessible->actionInterface()) {
    std::fprintf(stderr, "no press action\n");
    std::exit(3);
  }
  accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  widmark::InstallQtTranslation(application);
  const QPointer<widmark::Form1> window = widmark::ShowMainWindow();
  const QString opener = QString::fromLocal8Bit(argc > 1 ? argv[1] : "Command1");

  // A hang fails instead of stalling the tests.
  QTimer::singleShot(30000, [] {
    std::fprintf(stderr, "the program did not end\n");
    std::_Exit(2);
  });
  QTimer::singleShot(0, window, [window, opener] {
    PressByAccessibility(window->findChild<QPushButton*>(opener));
  });
  bool closed = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || closed || !window) return;
    closed = true;
    // The close button too, which the open dialog must hold off.
    PressByAccessibility(window->findChild<QPushButton*>(QStringLiteral("Command8")));
    QTimer::singleShot(300, window, [window] {
      QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
    });
  });
  poll.start(10);

  const int status = QApplication::exec();
  if (!closed) {
    std::fprintf(stderr, "no dialog opened\n");
    return 4;
  }
  if (window) {
    std::fprintf(stderr, "the window outlived the event loop\n");
    return 5;
  }
  return status;
}
