/*
 * Gathers the input texts, calculates, and shows the outcome as a message with optional changes to
 * the result label around it.
 */
#include "calculate_command.h"

#include "core/calculation.h"
#include "core/calculation_inputs.h"
#include "core/report.h"

namespace widmark {

void CalculateCommand(WindowServices& window) {
  InputTexts texts;
  for (std::size_t i = 0; i < InputCount; ++i) texts[i] = window.GetText(kInputTextBoxes[i]);

  const CalculationReport report = MakeReport(Calculate(ReadCalculationInputs(texts)));
  // An absent label text leaves the caption as it is.
  if (report.LabelBefore) window.SetCaption(kResultLabel, *report.LabelBefore);
  window.ShowMessage(report.Message);
  if (report.LabelAfter) window.SetCaption(kResultLabel, *report.LabelAfter);
}

}  // namespace widmark
