#pragma once

#include <QWidget>

#include "ui/qt/qt_window_services.h"

namespace widmark {

struct ControlDef;

// The calculator's window, built from Form1Controls(): every control a child
// named as designed, at its designed place; each button runs its command.
class Form1 : public QWidget {
 public:
  explicit Form1(QWidget* parent = nullptr);

  // The services over this window.
  QtWindowServices& Services() { return services_; }

  // What the buttons' commands talk to: this window's own services, unless
  // `services` (not owned; nullptr gives the own ones back) stands in.
  void SetCommandServices(WindowServices* services);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* CreateControl(const ControlDef& control);
  // The desktop's palette where it is light, a classic light one where not.
  void FollowDesktopColours();

  QtWindowServices services_;
  WindowServices* command_services_;
  bool command_running_ = false;
};

}  // namespace widmark
