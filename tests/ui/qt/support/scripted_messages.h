#pragma once

// Stands between Form1's commands and the window: every call goes on to the
// window's own services, except message boxes, which are recorded and
// answered from a script instead of being opened.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/window/window_services.h"

namespace widmark::testing {

class ScriptedMessages : public WindowServices {
 public:
  explicit ScriptedMessages(WindowServices& window) : window_(window) {}

  MessageReply ShowMessage(const MessageRequest& request) override {
    calls.push_back("ShowMessage " + request.Title);
    shown.push_back(request);
    if (on_show) on_show(request);
    if (replies.empty())
      return request.Buttons == ButtonSet::YesNo ? MessageReply::No : MessageReply::Ok;
    const MessageReply reply = replies.front();
    replies.pop_front();
    return reply;
  }
  std::string GetText(std::string_view text_box) override {
    calls.push_back("GetText " + std::string(text_box));
    return window_.GetText(text_box);
  }
  void SetText(std::string_view text_box, std::string_view text) override {
    calls.push_back("SetText " + std::string(text_box) + " " + std::string(text));
    window_.SetText(text_box, text);
  }
  void SetCaption(std::string_view label, std::string_view caption) override {
    calls.push_back("SetCaption " + std::string(label) + " " + std::string(caption));
    window_.SetCaption(label, caption);
  }
  void SetVisible(std::string_view button, bool visible) override {
    calls.push_back("SetVisible " + std::string(button) + (visible ? " true" : " false"));
    window_.SetVisible(button, visible);
  }
  void SetFocus(std::string_view control) override {
    calls.push_back("SetFocus " + std::string(control));
    window_.SetFocus(control);
  }
  PrintResult PrintWindow(const Worksheet& worksheet) override {
    calls.push_back("PrintWindow");
    printed.push_back(worksheet);
    return PrintResult::Cancelled;  // no print dialog in a test
  }
  bool EarlierPrintWaiting() override {
    calls.push_back("EarlierPrintWaiting");
    return window_.EarlierPrintWaiting();
  }
  void CancelPrint(const PrintJob& job) override {
    calls.push_back("CancelPrint " + job.printer + " " + std::to_string(job.id));
    window_.CancelPrint(job);
  }
  PrintTime Now() override { return window_.Now(); }
  void CloseWindow() override {
    calls.push_back("CloseWindow");
    window_.CloseWindow();
  }

  std::vector<std::string> calls;                      // every call, in order
  std::vector<MessageRequest> shown;                   // the boxes, in order
  std::vector<Worksheet> printed;                      // what each print was handed
  std::deque<MessageReply> replies;                    // scripted, first first
  std::function<void(const MessageRequest&)> on_show;  // runs while the box is "open"

 private:
  WindowServices& window_;
};

}  // namespace widmark::testing
