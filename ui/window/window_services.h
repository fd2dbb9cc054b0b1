#pragma once

#include <string>
#include <string_view>

#include "core/message.h"
#include "core/worksheet.h"
#include "ui/window/printing/print_job.h"

namespace widmark {

enum class PrintResult {
  Printed,    // the image was handed to the printer
  Cancelled,  // the user cancelled the print dialog; nothing was printed
  Failed,     // the printer refused or failed; nothing was printed
};

// What the button commands may do to the window. Controls are named as in the
// window's design ("Text1", "Label24", "Command3"). Every call is made on the
// user-interface thread.
class WindowServices {
 public:
  virtual ~WindowServices() = default;

  // Shows a modal box over the window; returns once the user has closed it,
  // with the button that closed it. OK or Yes is the default button; a Yes/No
  // box closed any other way replies No.
  virtual MessageReply ShowMessage(const MessageRequest& request) = 0;

  // The text of a text box exactly as the user left it (UTF-8).
  virtual std::string GetText(std::string_view text_box) = 0;
  virtual void SetText(std::string_view text_box, std::string_view text) = 0;
  virtual void SetCaption(std::string_view label, std::string_view caption) = 0;
  // A hidden button is not drawn, also not in a print of the window.
  virtual void SetVisible(std::string_view button, bool visible) = 0;
  // Puts the keyboard focus on a shown control, as a click on it would; a
  // box that opens over the window gives it back to that control.
  virtual void SetFocus(std::string_view control) = 0;

  // Prints the window as currently shown, drawn as it paints itself (its
  // texts stay text), and after it `worksheet` with its plot, continued on
  // further pages where the paper needs them. Returns once the pages have
  // been handed to the printer or written to a file, or once printing was
  // cancelled or failed.
  virtual PrintResult PrintWindow(const Worksheet& worksheet) = 0;
  // Whether a job that an earlier print handed the print system has not yet
  // come out of its printer, as far as the print system says.
  virtual bool EarlierPrintWaiting() = 0;
  // Asks the print system to cancel `job`; returns at once.
  virtual void CancelPrint(const PrintJob& job) = 0;

  // The local date and time now, which a print carries.
  virtual PrintTime Now() = 0;

  // Closes the window; the program ends with it.
  virtual void CloseWindow() = 0;
};

}  // namespace widmark
