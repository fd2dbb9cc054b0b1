#pragma once

#include <QString>

#include "ui/window_services.h"

class QWidget;

namespace widmark {

// WindowServices over a Qt window whose controls carry their designed names as
// objectName: QLineEdit text boxes, CaptionLabel labels, QPushButton buttons.
class QtWindowServices : public WindowServices {
 public:
  explicit QtWindowServices(QWidget& window) : window_(window) {}

  // A modal box over the window, with no icon. "OK", or "はい" then "いいえ",
  // laid out in that order whatever the platform's button order, the first
  // the default; Escape or closing the box presses OK, or No.
  MessageReply ShowMessage(const MessageRequest& request) override;

  std::string GetText(std::string_view text_box) override;
  void SetText(std::string_view text_box, std::string_view text) override;
  void SetCaption(std::string_view label, std::string_view caption) override;
  void SetVisible(std::string_view button, bool visible) override;
  PrintResult PrintWindow() override;
  void CloseWindow() override;

 private:
  template <class Control>
  Control* Find(std::string_view name) const;

  QWidget& window_;
};

// A prompt as a message box shows it: each LineBreak becomes one "\n".
QString PromptText(std::string_view prompt);

}  // namespace widmark
