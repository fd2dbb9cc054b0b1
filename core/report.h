#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculation.h"
#include "message.h"

namespace widmark {

// What one calculation shows, applied in field order: LabelBefore into the
// result label, then the message box, then LabelAfter once it is closed.
struct CalculationReport {
  std::optional<std::string> LabelBefore;
  MessageRequest Message;
  std::optional<std::string> LabelAfter;

  friend bool operator==(const CalculationReport&, const CalculationReport&) = default;
};

// The report of an outcome. Every box is OkOnly.
//   NoDrink/NoTime/NoWeight -> "注意" box, no label change
//   Computed, Zero          -> "計算結果" box, LabelAfter "0"
//   Computed, NotApplicable -> LabelBefore N, "不該当" box quoting N
//   Computed, Guilty        -> LabelBefore N, "有罪です" box quoting N
//   Fault                   -> "計算エラー" box naming the fault, no label change
// where N is NumberText(outcome.Breath).
CalculationReport MakeReport(const CalculationOutcome& outcome);

// What the box of a refused input or a fault says, without the blank that
// opens its prompt there; empty for a computed value.
//   NoDrink -> "飲酒量を入力してください"
//   Fault, DivisionByZero -> "０で割る計算になったため、計算できません。…"
std::string_view NoticeText(const CalculationOutcome& outcome);

}  // namespace widmark
