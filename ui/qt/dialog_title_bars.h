#pragma once

#include <QObject>

class QApplication;
class QEvent;

namespace widmark {

// On native Wayland Qt 6.4 draws each window's title bar itself wherever the
// compositor draws none (weston, GNOME), with minimize, maximize and close
// whatever the window's size and flags. A maximized window must take exactly
// the size the compositor gives it, or the compositor ends the program; and a
// minimized window comes back only as the compositor pleases, which for a box
// leaves in sight a window that takes no input.
//
// Installed on the application, it follows every dialog as it is shown. A
// dialog that Qt keeps at one size (a message box) takes any larger size it
// is given, its content at its own size in the middle: maximized, it fills
// the screen so, and restored it is as it was. Dialogs that Qt lets the user
// resize are Qt's to lay out. A dialog minimized from its title bar is shown
// again at once: every dialog of the program holds the window, which would
// be left in sight taking no input.
class DialogTitleBars : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Installs DialogTitleBars on `application` where Qt draws the title bars
// (the Wayland platform); elsewhere the window manager draws them, offering
// a fixed-size box no maximize. True if it was installed.
bool WatchDialogTitleBars(QApplication& application);

}  // namespace widmark
