/*
 * Turns a calculation outcome into the texts shown for it. MakeReport deals with refusals and
 * faults first, taking their wording from NoticeText, so that only a Computed outcome reaches
 * Classify. The verdict then decides the box and whether the label changes before or after it.
 * NoticeText leaves out the opening blank because the worksheet quotes the same notices.
 */
#include "report.h"

#include "number_text.h"
#include "verdict.h"

namespace widmark {
namespace {

// A message box's prompt opens with a blank before its notice. Appended
// rather than " " + std::string(notice), which GCC 12 at -O3 takes for an
// overlapping copy (-Wrestrict, a false alarm of its own).
std::string Prompt(std::string_view notice) {
  std::string prompt(1, ' ');
  prompt += notice;
  return prompt;
}

std::string_view FaultNotice(ArithmeticFault fault) {
  switch (fault) {
    case ArithmeticFault::DivisionByZero:
      return "０で割る計算になったため、計算できません。アルコール体内分布係数と換算率を確かめてください。";
    case ArithmeticFault::Overflow:
      return "数値が大きすぎるため、計算できません。入力した数値を確かめてください。";
    case ArithmeticFault::InvalidOperation:
    // None shares the general notice after the switch, so a Fault outcome has a text whatever its
    // fault.
    case ArithmeticFault::None:
      break;
  }
  return "計算できない数値の組み合わせです。入力した数値を確かめてください。";
}

// Holds its own opening blank, so the prompts built from it do not go through Prompt.
constexpr std::string_view kResultOpening =
    " 計算した結果、アルコール保有量は可罰的酒気帯び運転の法定数値";

CalculationReport NotApplicableReport(const std::string& n) {
  // Must be a named string that outlives the JoinLines call, since the list holds views and not
  // copies.
  const std::string result = n + "となりました。";
  return {n,
          {"不該当",
           JoinLines({kResultOpening, "", "０．１５以下 ", "", result, "",
                      "可罰的酒気帯び運転には該当しません。"}),
           ButtonSet::OkOnly},
          std::nullopt};
}

CalculationReport GuiltyReport(const std::string& n) {
  const std::string result = n + "となりました。";
  return {
      n,
      {"有罪です",
       JoinLines(
           {kResultOpening, "", "０．１５以上 ", "", result, "",
            "可罰的酒気帯び運転成立です。処罰されます。", "",
            "　　０．１５以上の場合、９０日間の運転免許停止の行政処分を受けます（累積点数がある場合は別です）。",
            "", "　　０．２５以上の場合、即、運転免許取消の行政処分を受けます。", "",
            "　　　（平成２１年６月１日から改正道路交通法が施行されています）"}),
       ButtonSet::OkOnly},
      std::nullopt};
}

}  // namespace

std::string_view NoticeText(const CalculationOutcome& outcome) {
  switch (outcome.Kind) {
    case OutcomeKind::NoDrink:
      return "飲酒量を入力してください";
    case OutcomeKind::NoTime:
      return "飲酒開始後の経過時間を入力してください";
    case OutcomeKind::NoWeight:
      return "体重を入力してください";
    case OutcomeKind::Fault:
      return FaultNotice(outcome.Fault);
    case OutcomeKind::Computed:
      break;
  }
  // Only Computed ends here. The notices are string literals, so the returned view stays valid
  // after `outcome` is gone.
  return {};
}

CalculationReport MakeReport(const CalculationOutcome& outcome) {
  switch (outcome.Kind) {
    case OutcomeKind::NoDrink:
    case OutcomeKind::NoTime:
    case OutcomeKind::NoWeight:
      return {std::nullopt, {"注意", Prompt(NoticeText(outcome)), ButtonSet::OkOnly}, std::nullopt};
    case OutcomeKind::Fault:
      return {std::nullopt,
              {"計算エラー", Prompt(NoticeText(outcome)), ButtonSet::OkOnly},
              std::nullopt};
    case OutcomeKind::Computed:
      break;
  }
  switch (Classify(outcome.Breath)) {
    case Verdict::Zero:
      // The label gets a plain 0, not the negative value calculated.
      return {std::nullopt,
              {"計算結果", " 計算した結果、アルコール保有量は　０　です", ButtonSet::OkOnly},
              NumberText(0)};
    case Verdict::NotApplicable:
      return NotApplicableReport(NumberText(outcome.Breath));
    case Verdict::Guilty:
      break;
  }
  return GuiltyReport(NumberText(outcome.Breath));
}

}  // namespace widmark
