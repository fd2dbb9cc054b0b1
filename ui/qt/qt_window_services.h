#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "ui/window/window_services.h"

class QDialog;
class QObject;
class QWidget;

namespace widmark {

// WindowServices over a Qt window whose controls carry their designed names as
// objectName: QLineEdit text boxes, CaptionLabel labels, QPushButton buttons.
//
// The window outlives every box and dialog these services open: a close that
// arrives while one is open (the window's close box, a queued close, an
// assistive tool) rejects those dialogs instead, and any dialog that one of
// them opened (the print dialog's own), but no other dialog of the program;
// the window closes once the last of them has returned. Once a close has
// arrived, no box or dialog opens until the window is shown again.
class QtWindowServices : public WindowServices {
 public:
  // The services over `window`, whose controls are the children of
  // `controls` (the window itself, or its client area) and are what a print
  // shows.
  QtWindowServices(QWidget& window, QWidget& controls);
  explicit QtWindowServices(QWidget& window) : QtWindowServices(window, window) {}
  ~QtWindowServices() override;
  QtWindowServices(const QtWindowServices&) = delete;
  QtWindowServices& operator=(const QtWindowServices&) = delete;

  // A modal box over the window, with no icon. "OK", or "はい" then "いいえ",
  // laid out in that order whatever the platform's button order, the first
  // the default; Escape or closing the box presses OK, or No.
  MessageReply ShowMessage(const MessageRequest& request) override;

  std::string GetText(std::string_view text_box) override;
  void SetText(std::string_view text_box, std::string_view text) override;
  void SetCaption(std::string_view label, std::string_view caption) override;
  void SetVisible(std::string_view button, bool visible) override;
  void SetFocus(std::string_view control) override;
  // The print dialog, then the page; see PrintWindowWithDialog.
  PrintResult PrintWindow(const Worksheet& worksheet) override;
  PrintTime Now() override;
  void CloseWindow() override;

  // True while a box or the print dialog of these services is open.
  bool DialogOpen() const { return open_dialogs_ > 0; }

 private:
  class CloseGuard;
  class OpenDialog;

  template <class Control>
  Control* Find(std::string_view name) const;
  // Whether `dialog` is one these services opened, or was opened by one.
  bool IsOwnDialog(const QDialog& dialog) const;

  QWidget& window_;
  QWidget& controls_;
  int open_dialogs_ = 0;
  std::vector<QPointer<QDialog>> shown_;  // the dialogs opened, while they live
  bool closing_ = false;                  // the window was asked to close, and not shown since
  std::unique_ptr<QObject> close_guard_;
};

}  // namespace widmark
