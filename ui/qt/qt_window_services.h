#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/window/printing/print_times.h"
#include "ui/window/window_services.h"

class QDialog;
class QMessageBox;
class QObject;
class QTimer;
class QWidget;

namespace widmark {

class JobWatch;
struct PrintSystemPrinters;
struct TakenJob;

// WindowServices over a Qt window whose controls carry their designed names as
// objectName: QLineEdit text boxes, CaptionLabel labels, QPushButton buttons.
//
// The window outlives every box and dialog these services open: a close that
// arrives while one is open (the window's close box, a queued close, an
// assistive tool) rejects those dialogs instead, and any dialog that one of
// them opened (the print dialog's own), but no other dialog of the program;
// the window closes once the last of them has returned. Once a close has
// arrived, no box or dialog opens until the window is shown again.
//
// A print first asks the print system which printers it has, off the
// window's thread; while it has not answered, after a moment a box of the
// window's says so, with キャンセル, and with no answer in time the print
// fails. A job that the print system took is followed off the window's
// thread until it is out (see JobWatch), and what the user is to be told of
// it waits until no box or dialog is open (OnPrintNews).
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
  // The print system's printers, the print dialog, then the page; see
  // PrintWindowWithDialog.
  PrintResult PrintWindow(const Worksheet& worksheet) override;
  bool EarlierPrintWaiting() override;
  void CancelPrint(const PrintJob& job) override;
  PrintTime Now() override;
  void CloseWindow() override;

  // True while a box or the print dialog of these services is open.
  bool DialogOpen() const { return open_dialogs_ > 0; }

  // How long prints wait for the print system: PrintTimes' defaults, which
  // tests may shorten; a job already followed keeps the times it began with.
  void SetPrintTimes(const PrintTimes& times) { times_ = times; }

  // `waiting` runs on the window's thread while there is something to tell
  // of a print's job and nothing stands in the way: no box or dialog of
  // these services is open, nor any other modal dialog or popup, and the
  // window is shown and not closing. It takes the news with TakePrintNews.
  void OnPrintNews(std::function<void()> waiting) { news_waiting_ = std::move(waiting); }
  // The news to tell now, counted as told; nothing where nothing is news any
  // more (a fault that has cleared) or something stands in the way.
  std::optional<PrintNews> TakePrintNews();

 private:
  class CloseGuard;
  class OpenDialog;

  enum class Asked { Answered, Cancelled, NoAnswer };
  Asked AskForPrinters(OpenDialog& open, PrintSystemPrinters& printers);
  // A box over the window in the window's face, its text plain, no icon.
  QPointer<QMessageBox> NewBox(std::string_view title, std::string_view prompt);
  void Follow(const TakenJob& job);
  void LookAtJobs();
  bool FreeToTell() const;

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
  PrintTimes times_;
  std::vector<std::unique_ptr<JobWatch>> watches_;  // the jobs followed, oldest first
  std::vector<int> followed_;                       // every job id followed so far
  std::unique_ptr<QTimer> follow_timer_;
  std::function<void()> news_waiting_;
};

}  // namespace widmark
