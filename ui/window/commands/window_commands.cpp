#include "window_commands.h"

#include <algorithm>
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

// Each clear step writes a number through NumberText into the box of a
// field: integers stay integers, the three factors are doubles.
struct ClearStep {
  double CalculationInputs::*field;
  std::variant<std::int64_t, double> value;
};

// The order is part of the behaviour: the other drinks' volume comes after
// the strengths. The breath divisor keeps what the user typed.
constexpr auto kClearSteps = std::to_array<ClearStep>({
    {&CalculationInputs::SakeVolume, std::int64_t{0}},
    {&CalculationInputs::BeerVolume, std::int64_t{0}},
    {&CalculationInputs::BodyWeight, std::int64_t{0}},
    {&CalculationInputs::ElapsedHours, std::int64_t{0}},
    {&CalculationInputs::SpecificGravity, 0.7947},
    {&CalculationInputs::DistributionFactor, 0.78},
    {&CalculationInputs::EliminationRate, 0.15},
    {&CalculationInputs::ElapsedMinutes, std::int64_t{0}},
    {&CalculationInputs::SakeStrength, std::int64_t{15}},
    {&CalculationInputs::BeerStrength, std::int64_t{5}},
    {&CalculationInputs::OtherStrength, std::int64_t{0}},
    {&CalculationInputs::OtherVolume, std::int64_t{0}},
});
static_assert(std::ranges::none_of(kClearSteps, [](const ClearStep& step) {
  return BoxNameOf(step.field).empty();
}));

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
  for (const ClearStep& step : kClearSteps)
    window.SetText(BoxNameOf(step.field),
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
