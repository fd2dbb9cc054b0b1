#pragma once

// A stand-in for the window: records every call in order, answers message
// boxes from a script and holds the texts, captions and buttons of a fresh
// window as the control table gives them. A call that names no control of
// its kind fails the test, so a misspelt name cannot pass.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/worksheet.h"
#include "ui/window/control_table.h"
#include "ui/window/window_services.h"

namespace widmark::testing {

class RecordingWindowServices : public WindowServices {
 public:
  struct Event {
    enum class Kind {
      ShowMessage,
      GetText,
      SetText,
      SetCaption,
      SetVisible,
      SetFocus,
      PrintWindow,
      EarlierPrintWaiting,
      CancelPrint,
      CloseWindow
    };
    Kind kind;
    std::string control;  // empty for ShowMessage, PrintWindow and CloseWindow; the
                          // printer for CancelPrint
    std::string text;     // the text set, or got
    bool visible = true;  // for SetVisible
    MessageRequest message;
    int job = 0;  // for CancelPrint
  };
  using Kind = Event::Kind;

  RecordingWindowServices() {
    for (const ControlDef& control : Form1Controls()) {
      const std::string name(control.name);
      switch (control.kind) {
        case ControlKind::TextBox:
          texts[name] = control.text;
          break;
        case ControlKind::Label:
          captions[name] = control.text;
          break;
        case ControlKind::Button:
          visible[name] = true;
          break;
      }
    }
  }

  MessageReply ShowMessage(const MessageRequest& request) override {
    Record(Kind::ShowMessage, "", "", true, request);
    if (on_show) on_show(request);
    if (!replies.empty()) {
      const MessageReply reply = replies.front();
      replies.pop_front();
      return reply;
    }
    if (request.Buttons == ButtonSet::YesNo) ADD_FAILURE() << "no reply scripted for a Yes/No box";
    return request.Buttons == ButtonSet::YesNo ? MessageReply::No : MessageReply::Ok;
  }
  std::string GetText(std::string_view text_box) override {
    const auto found = Known(texts, text_box, "GetText", "text box");
    if (found == texts.end()) return {};
    Record(Kind::GetText, found->first, found->second);
    return found->second;
  }
  void SetText(std::string_view text_box, std::string_view text) override {
    const auto found = Known(texts, text_box, "SetText", "text box");
    if (found == texts.end()) return;
    found->second = text;
    Record(Kind::SetText, found->first, std::string(text));
  }
  void SetCaption(std::string_view label, std::string_view caption) override {
    const auto found = Known(captions, label, "SetCaption", "label");
    if (found == captions.end()) return;
    found->second = caption;
    Record(Kind::SetCaption, found->first, std::string(caption));
  }
  void SetVisible(std::string_view button, bool is_visible) override {
    const auto found = Known(visible, button, "SetVisible", "button");
    if (found == visible.end()) return;
    found->second = is_visible;
    Record(Kind::SetVisible, found->first, "", is_visible);
  }
  void SetFocus(std::string_view control) override {
    const bool known = texts.count(control) > 0 || visible.count(control) > 0;
    if (!known) ADD_FAILURE() << "SetFocus of " << control << ", which takes no focus";
    Record(Kind::SetFocus, std::string(control));
  }
  PrintResult PrintWindow(const Worksheet& worksheet) override {
    Record(Kind::PrintWindow);
    printed.push_back(worksheet);
    if (on_print) on_print();
    return print_result;
  }
  bool EarlierPrintWaiting() override {
    Record(Kind::EarlierPrintWaiting);
    return earlier_print_waiting;
  }
  void CancelPrint(const PrintJob& job) override {
    Record(Kind::CancelPrint, job.printer);
    events.back().job = job.id;
  }
  PrintTime Now() override { return now; }
  void CloseWindow() override { Record(Kind::CloseWindow); }

  // The boxes shown, in order.
  std::vector<MessageRequest> Messages() const {
    std::vector<MessageRequest> shown;
    for (const auto& event : events)
      if (event.kind == Kind::ShowMessage) shown.push_back(event.message);
    return shown;
  }
  // The events of one kind, in order.
  std::vector<Event> EventsOf(Kind kind) const {
    std::vector<Event> picked;
    for (const auto& event : events)
      if (event.kind == kind) picked.push_back(event);
    return picked;
  }

  std::map<std::string, std::string, std::less<>> texts;     // every text box
  std::map<std::string, std::string, std::less<>> captions;  // every label
  std::map<std::string, bool, std::less<>> visible;          // every button
  std::deque<MessageReply> replies;                          // scripted, first first
  PrintResult print_result = PrintResult::Printed;
  bool earlier_print_waiting = false;                  // what EarlierPrintWaiting answers
  std::vector<Worksheet> printed;                      // what each print was handed
  PrintTime now{2026, 12, 20, 14, 5, 9};               // the clock a print reads
  std::function<void(const MessageRequest&)> on_show;  // runs while the box is "open"
  std::function<void()> on_print;                      // runs while "printing"
  std::vector<Event> events;

 private:
  // The entry of a control of the kind the call takes, or end() and a failure.
  template <class Map>
  static typename Map::iterator Known(Map& controls, std::string_view name, const char* call,
                                      const char* kind) {
    const auto found = controls.find(name);
    if (found == controls.end())
      ADD_FAILURE() << call << " of " << name << ", which is no " << kind;
    return found;
  }

  void Record(Kind kind, std::string control = {}, std::string text = {}, bool is_visible = true,
              MessageRequest message = {}) {
    events.push_back({kind, std::move(control), std::move(text), is_visible, std::move(message)});
  }
};

}  // namespace widmark::testing
