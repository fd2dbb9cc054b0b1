#include "calculation_inputs.h"

#include <algorithm>

#include "number_reading.h"

namespace widmark {
namespace {

// Each box once, each field once: a repeated or missing one would leave a
// field unread or a box unnamed.
constexpr bool EveryBoxAndFieldOnce() {
  std::array<bool, kInputCount> named{};
  for (const InputBox& box : kInputBoxes) {
    const std::size_t index = TextIndex(box.name);
    if (index >= kInputCount || named[index] || box.name != kInputBoxNamesByNumber[index])
      return false;
    named[index] = true;
  }
  for (std::size_t i = 0; i < kInputCount; ++i)
    for (std::size_t j = i + 1; j < kInputCount; ++j)
      if (kInputBoxes[i].field == kInputBoxes[j].field) return false;
  return std::ranges::all_of(named, [](bool n) { return n; });
}
static_assert(EveryBoxAndFieldOnce());
static_assert(sizeof(CalculationInputs) == kInputCount * sizeof(double), "a field no box fills");

}  // namespace

CalculationInputs ReadCalculationInputs(const InputTexts& texts) {
  CalculationInputs inputs;
  for (const InputBox& box : kInputBoxes)
    inputs.*box.field = ReadNumber(texts[TextIndex(box.name)]);
  return inputs;
}

}  // namespace widmark
