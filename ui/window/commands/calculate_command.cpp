#include "calculate_command.h"

#include "core/calculation.h"
#include "core/calculation_inputs.h"
#include "core/report.h"
#include "input_texts.h"
#include "ui/window/control_names.h"

namespace widmark {
namespace {

CalculationReport ReportOfTheBoxes(WindowServices& window) {
  return MakeReport(Calculate(ReadCalculationInputs(ReadInputTexts(window))));
}

}  // namespace

void CalculateCommand(WindowServices& window) {
  const CalculationReport report = ReportOfTheBoxes(window);
  if (report.LabelBefore) window.SetCaption(kResultLabel, *report.LabelBefore);
  window.ShowMessage(report.Message);
  if (report.LabelAfter) window.SetCaption(kResultLabel, *report.LabelAfter);
}

MessageRequest CalculateCommandMessage(WindowServices& window) {
  return ReportOfTheBoxes(window).Message;
}

}  // namespace widmark
