#include "window_commands.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "core/calculation_inputs.h"
#include "core/number_text.h"
#include "core/version.h"
#include "core/worksheet.h"
#include "input_texts.h"
#include "texts/dialog_texts.h"
#include "ui/window/control_names.h"

namespace widmark {
namespace {

// Each clear step writes a number through NumberText: integers stay integers,
// the three factors are doubles.
struct ClearStep {
  std::string_view control;
  std::variant<std::int64_t, double> value;
};

// The order is part of the behaviour: Text9 comes after the strengths.
constexpr std::array<ClearStep, 12> kClearedTextBoxes = {{
    {"Text1", std::int64_t{0}},
    {"Text2", std::int64_t{0}},
    {"Text3", std::int64_t{0}},
    {"Text4", std::int64_t{0}},
    {"Text5", 0.7947},
    {"Text6", 0.78},
    {"Text7", 0.15},
    {"Text8", std::int64_t{0}},
    {"Text10", std::int64_t{15}},
    {"Text11", std::int64_t{5}},
    {"Text12", std::int64_t{0}},
    {"Text9", std::int64_t{0}},
}};

// Shows the print button again when the print returns, also by an
// exception, with the keyboard focus on it, as after any button's box: the
// focus went on to the next control when the button hid itself, and a print
// pressed without the focus (by an assistive tool) leaves it there too.
class PrintButtonHidden {
 public:
  explicit PrintButtonHidden(WindowServices& window) : window_(window) {
    window_.SetVisible(kPrintButton, false);
  }
  ~PrintButtonHidden() {
    window_.SetVisible(kPrintButton, true);
    window_.SetFocus(kPrintButton);
  }
  PrintButtonHidden(const PrintButtonHidden&) = delete;
  PrintButtonHidden& operator=(const PrintButtonHidden&) = delete;

 private:
  WindowServices& window_;
};

}  // namespace

void ClearCommand(WindowServices& window) {
  for (const ClearStep& step : kClearedTextBoxes)
    window.SetText(step.control,
                   std::visit([](auto value) { return NumberText(value); }, step.value));
  window.SetCaption(kResultLabel, NumberText(std::int64_t{0}));
}

void PrintCommand(WindowServices& window) {
  if (window.EarlierPrintWaiting() &&
      window.ShowMessage(RequestOf(EarlierPrintWaitingBox())) != MessageReply::Yes)
    return;
  const Worksheet worksheet = MakeWorksheet(ReadInputTexts(window), window.Now(), kVersion);

  PrintResult result = PrintResult::Failed;
  {
    const PrintButtonHidden hidden(window);
    result = window.PrintWindow(worksheet);
  }
  if (result == PrintResult::Failed) window.ShowMessage(RequestOf(PrintFailedBox()));
}

void PrintNewsCommand(WindowServices& window, const PrintNews& news) {
  const BoxText& box = PrintNoticeBox(news.notice);
  const MessageReply reply = window.ShowMessage(RequestOf(box));
  if (box.buttons == ButtonSet::YesNo && reply == MessageReply::Yes) window.CancelPrint(news.job);
}

void CloseCommand(WindowServices& window) { window.CloseWindow(); }

}  // namespace widmark
