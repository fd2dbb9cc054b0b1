#pragma once

#include <QMetaObject>
#include <QWidget>
#include <vector>

#include "ui/qt/qt_window_services.h"

class QScreen;

namespace widmark {

struct ControlDef;

// The calculator's window, built from Form1Controls(): every control a child
// named as designed, at its designed place; each button runs its command.
// Places, sizes and fonts follow the logical dots per inch of the window's
// screen, at which the fonts' points become pixels: onto another screen,
// and when its screen's density changes.
class Form1 : public QWidget {
 public:
  explicit Form1(QWidget* parent = nullptr);

  // The logical dots per inch the window is laid out at.
  int LaidOutDpi() const { return dpi_; }

  // The services over this window.
  QtWindowServices& Services() { return services_; }

  // What the buttons' commands talk to: this window's own services, unless
  // `services` (not owned; nullptr gives the own ones back) stands in.
  void SetCommandServices(WindowServices* services);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct Control {
    const ControlDef* design;
    QWidget* widget;
  };

  QWidget* CreateControl(const ControlDef& control);
  // The desktop's palette where it is light, a classic light one where not.
  void FollowDesktopColours();
  // Lays the window out again where its screen's density is not the one it
  // is laid out at.
  void FollowDpi();
  void WatchScreen(QScreen* screen);

  QtWindowServices services_;
  WindowServices* command_services_;
  bool command_running_ = false;
  std::vector<Control> controls_;  // in stacking order
  int dpi_ = 0;
  bool watching_ = false;
  QMetaObject::Connection screen_dpi_;
};

}  // namespace widmark
