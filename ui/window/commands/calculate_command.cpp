/*
 * Runs the thirteen input texts through one chain into a report, then shows what the report holds.
 */
#include "calculate_command.h"

#include "core/calculation.h"
#include "core/calculation_inputs.h"
#include "core/report.h"
#include "input_texts.h"

namespace widmark {

void CalculateCommand(WindowServices& window) {
  const CalculationReport report =
      MakeReport(Calculate(ReadCalculationInputs(ReadInputTexts(window))));
  if (report.LabelBefore) window.SetCaption(kResultLabel, *report.LabelBefore);
  window.ShowMessage(report.Message);
  // ShowMessage returns the reply, so this caption changes once the box has closed.
  if (report.LabelAfter) window.SetCaption(kResultLabel, *report.LabelAfter);
}

}  // namespace widmark
