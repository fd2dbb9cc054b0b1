#pragma once

#include <QMetaObject>
#include <QWidget>
#include <vector>

#include "ui/qt/qt_window_services.h"

class QScreen;
class QScrollArea;

namespace widmark {

struct ControlDef;

// The calculator's window, built from Form1Controls(): every control a child
// of its client area named as designed, at its designed place; each button
// runs its command. Places, sizes and fonts follow the logical dots per
// inch of the window's screen, at which the fonts' points become pixels:
// onto another screen, and when its screen's density changes.
//
// The client area is never smaller than designed. Where the window is
// smaller, the client area scrolls in it, with scroll bars only then: the
// window opens no larger than its screen's available area holds with its
// frame, and a control that takes the focus scrolls into view. Larger than
// designed, the client area shows more of the lowest labels and the
// window's back colour; nothing moves.
class Form1 : public QWidget {
 public:
  explicit Form1(QWidget* parent = nullptr);

  // What holds the controls, and what a print shows: the whole designed
  // area, or more where the window is larger.
  QWidget& ClientArea() { return *client_; }

  // The logical dots per inch the window is laid out at.
  int LaidOutDpi() const { return dpi_; }

  // The services over this window.
  QtWindowServices& Services() { return services_; }

  // What the buttons' commands talk to: this window's own services, unless
  // `services` (not owned; nullptr gives the own ones back) stands in.
  void SetCommandServices(WindowServices* services);

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct Control {
    const ControlDef* design;
    QWidget* widget;
  };

  // The control as designed, a child of the client area, by its kind.
  QWidget* CreateControl(const ControlDef& control);
  QWidget* CreateLabel(const ControlDef& control);
  QWidget* CreateTextBox(const ControlDef& control);
  // Runs its command when pressed, unless a command is running.
  QWidget* CreateButton(const ControlDef& control);
  // The desktop's palette where it is light, a classic light one where not.
  void FollowDesktopColours();
  // Lays the window out again where its screen's density is not the one it
  // is laid out at.
  void FollowDpi();
  void WatchScreen(QScreen* screen);
  // Makes the window no larger than its screen's available area holds with
  // its frame, and moves it into that area where it lies partly outside.
  void FitIntoScreen();
  void ScrollIntoView(QWidget& focused);

  QWidget* client_;
  QScrollArea* scroll_ = nullptr;
  QtWindowServices services_;
  WindowServices* command_services_;
  bool command_running_ = false;
  std::vector<Control> controls_;  // in stacking order
  int dpi_ = 0;
  bool watching_ = false;
  // Shown, and not yet fitted with the frame that the desktop gives it.
  bool frame_unknown_ = false;
  QSize wanted_;  // what it would be where the screen holds it
  QMetaObject::Connection screen_dpi_;
};

}  // namespace widmark
