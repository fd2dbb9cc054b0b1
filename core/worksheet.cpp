/*
 * Lays out one calculation as sections of rows, each with an item, a name, a working, a value and
 * a unit. MakeWorksheet reads the typed texts into numbers, calculates from them and hands the
 * results to the section builders. Inputs and steps are written for every outcome; the range ends,
 * the driving times and the plot follow only a Computed one, and the version and print time close
 * the sheet. The workings of the steps quote the recorded figures instead of calculating them
 * again. Each row carries its WorksheetItem, by which Find and the two WorksheetRow predicates
 * tell rows apart.
 */
#include "worksheet.h"

#include <cstdio>
#include <initializer_list>
#include <optional>

#include "calculation.h"
#include "driving_time.h"
#include "factor_ranges.h"
#include "number_text.h"
#include "report.h"
#include "text_characters.h"
#include "verdict.h"

namespace widmark {
namespace {

constexpr std::string_view kBreathUnit = "mg/L";
// Shared by a failed calculation and a failed range end, where it is the row's name, and by an
// unavailable driving time, where it is the working.
constexpr std::string_view kCannotCalculate = "計算できません（計算エラー）";

// An operand inside a written formula: negative ones in brackets, so that
// "0.5 − (-0.2)" cannot be misread.
std::string Operand(double value) {
  // The sign is tested on the number, so -0 counts as not negative and stays "0" without brackets.
  const std::string text = NumberText(value);
  return value < 0 ? "(" + text + ")" : text;
}

// The parts are only views, but temporaries passed here live until the calling expression ends,
// after their text has been copied.
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (std::string_view part : parts) joined += part;
  return joined;
}

// A typed text as the box shows it, for the worksheet to quote: without
// what draws nothing (which the box leaves out too, but the text may have come
// another way), and with a blank for each tab and line break, which would
// break the row's line and push its value column aside.
std::string ShownText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    // A malformed byte decodes to U+FFFD, which is neither blank nor undrawn, so the original byte
    // is kept in the quote. CR and LF are two characters and give two blanks.
    const Utf8Character character = CharacterAt(text, at);
    const char32_t c = character.code_point;
    if (c == '\t' || c == '\n' || c == '\r' || IsLineSeparator(c))
      shown += ' ';
    else if (!DrawsNothing(c))
      shown += text.substr(at, character.length);
    // Advances whether or not the character was kept; the length is at least 1, so the loop ends.
    at += character.length;
  }
  return shown;
}

// The input rows come first in WorksheetItem, in the order of kInputBoxes.
constexpr WorksheetItem InputItem(std::size_t position) {
  return static_cast<WorksheetItem>(position);
}
// Pins only the first and the last input item. Those between must be kept in the order of
// kInputBoxes by hand, or rows would carry the item of another input.
static_assert(InputItem(0) == WorksheetItem::SakeVolume &&
              InputItem(kInputCount - 1) == WorksheetItem::BreathDivisor);

// Sets each typed text beside the number read from it, so that a difference shows: "70kg" is
// quoted with the value 70.
WorksheetSection InputSection(const InputTexts& texts, const CalculationInputs& inputs) {
  WorksheetSection section{"入力値（入力された文字と読み取った数値）", {}};
  for (std::size_t position = 0; position < kInputCount; ++position) {
    const InputBox& box = kInputBoxes[position];
    // The text is looked up by the box's name and the number through its member pointer; the
    // position decides only the row's place and item.
    section.rows.push_back({InputItem(position), std::string(box.title),
                            ShownText(texts[TextIndex(box.name)]), NumberText(inputs.*box.field),
                            std::string(box.unit)});
  }
  return section;
}

WorksheetRow VerdictRow(WorksheetItem item, std::string_view name, double breath) {
  const std::string b = Operand(breath);
  const std::string limit = NumberText(kLegalLimit);
  switch (Classify(breath)) {
    case Verdict::Zero:
      return {item, std::string(name), Joined({b, " < 0"}), "0未満：アルコール保有量は0", ""};
    case Verdict::NotApplicable:
      return {item, std::string(name), Joined({"0 ≦ ", b, " ≦ ", limit}),
              Joined({limit, "以下：可罰的酒気帯び運転に該当しない"}), ""};
    case Verdict::Guilty:
      break;
  }
  return {item, std::string(name), Joined({b, " > ", limit}),
          Joined({limit, "を超える：可罰的酒気帯び運転に該当"}), ""};
}

// Expects NoDrink, NoTime or NoWeight. The weight reason stands after the switch, so a further
// refusal kind without a case of its own would be explained as a missing weight.
std::string_view RefusalReason(OutcomeKind kind) {
  switch (kind) {
    case OutcomeKind::NoDrink:
      return "日本酒、ビール、ワインその他の量がどれも0です。";
    case OutcomeKind::NoTime:
      return "経過時間の時間と分がどちらも0です。";
    default:
      break;
  }
  return "体重が0です。";
}

// A refusal or a fault gives a single row that has a working but no value. A Computed outcome
// gives one row for each step from the drinks to the breath value, then the verdict.
WorksheetSection StepSection(const CalculationInputs& in, const CalculationOutcome& outcome) {
  WorksheetSection section{"計算の過程", {}};
  const std::string_view notice = NoticeText(outcome);
  switch (outcome.Kind) {
    case OutcomeKind::NoDrink:
    case OutcomeKind::NoTime:
    case OutcomeKind::NoWeight:
      section.rows.push_back({WorksheetItem::Refused, "計算しません（入力の不足）",
                              Joined({RefusalReason(outcome.Kind), notice}), "", ""});
      return section;
    case OutcomeKind::Fault:
      section.rows.push_back(
          {WorksheetItem::Fault, std::string(kCannotCalculate), std::string(notice), "", ""});
      return section;
    case OutcomeKind::Computed:
      break;
  }

  const CalculationSteps& s = outcome.Steps;
  // With 0 minutes there is no division to show, and the working says so. For 1 hour 14 minutes it
  // reads "14 ÷ 60 を小数点以下10桁に丸め + 1".
  const std::string time_working =
      in.ElapsedMinutes == 0
          ? Joined({Operand(in.ElapsedHours), "（分は0）"})
          : Joined({Operand(in.ElapsedMinutes), " ÷ ", NumberText(kMinutesPerHour),
                    " を小数点以下10桁に丸め + ", Operand(in.ElapsedHours)});
  // The order matters to the reader: each working uses typed inputs or values of rows above it, as
  // the mass uses the volume and the start concentration uses the mass and the body water. Figures
  // are written with at most 15 significant digits, so redoing a working by hand may differ in the
  // last place.
  section.rows = {
      {WorksheetItem::EthanolVolume, "エタノール量",
       Joined({Operand(in.BeerVolume), " × ", Operand(in.BeerStrength), " ÷ 100 + ",
               Operand(in.SakeVolume), " × ", Operand(in.SakeStrength), " ÷ 100 + ",
               Operand(in.OtherStrength), " × ", Operand(in.OtherVolume), " ÷ 100"}),
       NumberText(s.ethanol_volume), "CC"},
      {WorksheetItem::EthanolMass, "エタノールの質量",
       Joined({Operand(s.ethanol_volume), " × ", Operand(in.SpecificGravity)}),
       NumberText(s.ethanol_mass), "g"},
      {WorksheetItem::BodyWater, "体内水分量（分布係数 × 体重）",
       Joined({Operand(in.DistributionFactor), " × ", Operand(in.BodyWeight)}),
       NumberText(s.body_water), "kg"},
      {WorksheetItem::ElapsedTime, "経過時間 T", time_working, NumberText(s.elapsed_time), "時間"},
      {WorksheetItem::StartConcentration, "飲酒直後の濃度 C",
       Joined({Operand(s.ethanol_mass), " ÷ ", Operand(s.body_water), " を小数点以下10桁に丸め"}),
       NumberText(s.start_concentration), "g/kg"},
      {WorksheetItem::Eliminated, "消失量（減少率 × T）",
       Joined({Operand(in.EliminationRate), " × ", Operand(s.elapsed_time)}),
       NumberText(s.eliminated), "g/kg"},
      {WorksheetItem::BloodAlcohol, "血中アルコール濃度",
       Joined({"(", Operand(s.start_concentration), " − ", Operand(s.eliminated), ") × 1000"}),
       NumberText(s.blood_alcohol), "mg/L"},
      {WorksheetItem::Breath, "呼気中アルコール濃度",
       Joined({Operand(s.blood_alcohol), " ÷ ", Operand(in.BreathDivisor)}),
       NumberText(outcome.Breath), std::string(kBreathUnit)},
  };
  section.rows.push_back(VerdictRow(WorksheetItem::Verdict, "判定", outcome.Breath));
  return section;
}

// The end (0.6, 0.11, 1900) gives "分布係数 0.6、減少率 0.11、換算率 1900".
std::string EndWorking(const RangeEnd& end) {
  return Joined({"分布係数 ", NumberText(end.distribution_factor), "、減少率 ",
                 NumberText(end.elimination_rate), "、換算率 ", NumberText(end.breath_divisor)});
}

// Shows how far the three factors alone can move the result. The heading takes its figures from
// the range constants, so it follows when they change. An end of the ranges can fail although the
// typed factors gave a result, which is why a Fault row may stand below computed steps.
WorksheetSection RangeSection(const CalculationInputs& in) {
  WorksheetSection section{
      Joined({"既定値の範囲の両端での値（分布係数 ", NumberText(kDistributionFactorLow), "～",
              NumberText(kDistributionFactorHigh), "、減少率 ", NumberText(kEliminationRateLow),
              "～", NumberText(kEliminationRateHigh), "、換算率 ", NumberText(kBreathDivisorLow),
              "～", NumberText(kBreathDivisorHigh), "、ほかの入力値はそのまま）"}),
      {}};
  const FavourableEnds ends = FavourableEndsOf(in);
  // Must return before the two favourable ends are read, as they hold no result when `failed` is
  // set. The row names the combination that failed and the reason.
  if (ends.failed) {
    section.rows = {{WorksheetItem::Fault, std::string(kCannotCalculate),
                     Joined({EndWorking(ends.failed->end), "：", NoticeText(ends.failed->outcome)}),
                     "", ""}};
    return section;
  }
  const RangeEndOutcome& least = ends.least_favourable;
  const RangeEndOutcome& most = ends.most_favourable;
  section.rows = {
      {WorksheetItem::LeastFavourable, "被検査者に最も不利な値", EndWorking(least.end),
       NumberText(least.outcome.Breath), std::string(kBreathUnit)},
      VerdictRow(WorksheetItem::LeastFavourableVerdict, "その判定", least.outcome.Breath),
      {WorksheetItem::MostFavourable, "被検査者に最も有利な値", EndWorking(most.end),
       NumberText(most.outcome.Breath), std::string(kBreathUnit)},
      VerdictRow(WorksheetItem::MostFavourableVerdict, "その判定", most.outcome.Breath),
  };
  return section;
}

// A whole number of minutes as hours and minutes: 74 -> "1時間14分",
// 14 -> "14分", 120 -> "2時間".
std::string HoursAndMinutes(std::int64_t minutes) {
  const std::int64_t hours = minutes / kMinutesPerHour, rest = minutes % kMinutesPerHour;
  std::string text;
  if (hours != 0) text += NumberText(hours) + "時間";
  // Minutes are left out after full hours, but 0 must still give "0分" and not an empty text.
  if (rest != 0 || hours == 0) text += NumberText(rest) + "分";
  return text;
}

// Meant for NeverFalls only. The rate is tested first; a positive one leaves the negative divisor
// as the reason given, without a test of its own.
std::string WhyItNeverFalls(const CalculationInputs& in) {
  if (in.EliminationRate == 0) return "減少率が0のため、時間がたっても";
  if (in.EliminationRate < 0) return "減少率が負のため、時間がたっても";
  return "換算率が負のため、時間がたっても";
}

// `prefix` goes before the working: the range ends that give the time.
WorksheetRow DrivingTimeRow(WorksheetItem item, std::string_view name, const DrivingTime& time,
                            std::string_view level, const CalculationInputs& in,
                            std::string_view prefix) {
  // `in` must hold the factors that `time` was found with, since WhyItNeverFalls looks there for
  // the cause. A Found time is given twice: since_start, counted from the start of drinking, in
  // the working, and wait, counted from the typed elapsed time, in the value. With 74 and 14 they
  // read "1時間14分" and "あと14分".
  switch (time.kind) {
    case DrivingTimeKind::Found:
      return {item, std::string(name),
              Joined({prefix, "飲酒開始から", HoursAndMinutes(time.since_start)}),
              Joined({"あと", HoursAndMinutes(time.wait)}), ""};
    case DrivingTimeKind::AlreadyBelow:
      return {item, std::string(name), "入力された経過時間の時点で",
              Joined({"すでに", level, "以下"}), ""};
    case DrivingTimeKind::NeverFalls:
      return {item, std::string(name), WhyItNeverFalls(in), "下がりません", ""};
    case DrivingTimeKind::OutOfReach:
      return {item, std::string(name), "入力された経過時間から",
              Joined({NumberText(kLongestSearchedYears), "年以内には下がりません"}), ""};
    case DrivingTimeKind::Unavailable:
      break;
  }
  // Unavailable keeps its row, without a value, so the section has the same rows whatever was
  // found.
  return {item, std::string(name), std::string(kCannotCalculate), "", ""};
}

// Pairs two levels, the legal limit and 0, with two sets of factors, the typed ones and the least
// favourable range ends. The caution closes the section whatever the times are.
WorksheetSection DrivingTimeSection(const CalculationInputs& in) {
  WorksheetSection section{
      "運転できるまでの時間の目安（飲酒開始からの時間と、入力された経過時間からの待ち時間。分単位に切り上げ）",
      {}};
  const std::string limit = NumberText(kLegalLimit);
  // DrivingTimeRow prints the prefix only for a Found time, so an empty one does for the other
  // kinds. Both returns must be std::string for the lambda's return type to be deduced.
  const auto least_working = [](const RangeDrivingTime& least) {
    if (least.time.kind != DrivingTimeKind::Found) return std::string();
    return Joined({EndWorking(least.end), "で、"});
  };
  // Each level is searched on its own and brings its own range end, so each row below must be
  // given the end that belongs to its time.
  const RangeDrivingTime least_limit = LeastFavourableDrivingTimeTo(in, kLegalLimit);
  const RangeDrivingTime least_zero = LeastFavourableDrivingTimeTo(in, 0);
  section.rows = {
      DrivingTimeRow(WorksheetItem::LimitTime, Joined({limit, "以下になるまで（入力値）"}),
                     DrivingTimeTo(in, kLegalLimit), limit, in, ""),
      DrivingTimeRow(WorksheetItem::ZeroTime, "0以下になるまで（入力値）", DrivingTimeTo(in, 0),
                     "0", in, ""),
      DrivingTimeRow(WorksheetItem::LeastFavourableLimitTime,
                     Joined({limit, "以下になるまで（最も不利な値）"}), least_limit.time, limit,
                     WithRangeEnd(in, least_limit.end), least_working(least_limit)),
      DrivingTimeRow(WorksheetItem::LeastFavourableZeroTime, "0以下になるまで（最も不利な値）",
                     least_zero.time, "0", WithRangeEnd(in, least_zero.end),
                     least_working(least_zero)),
      {WorksheetItem::DrivingCaution, "注意",
       "これらの時間は平均的な値からの推定にすぎず、その時刻に運転することが適法であることも安全で"
       "あることも約束するものではありません。",
       "", ""},
  };
  return section;
}

// Only the clock parts are padded to two digits, 9:05:07 becoming "09:05:07". snprintf cuts a text
// that would not fit instead of writing past the buffer.
std::string DateTimeText(const PrintTime& t) {
  char text[64];
  std::snprintf(text, sizeof text, "%d年%d月%d日 %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

}  // namespace

// Relies on the input items standing first in WorksheetItem; their rows are the ones whose working
// is the typed text.
bool WorksheetRow::WorkingIsQuote() const { return static_cast<std::size_t>(item) < kInputCount; }

bool WorksheetRow::ValueIsFigure() const {
  // Has no default, so that a compiler warning about unhandled enumerators can point out a new
  // item that was not sorted into either group.
  switch (item) {
    case WorksheetItem::Verdict:
    case WorksheetItem::Refused:
    case WorksheetItem::Fault:
    case WorksheetItem::LeastFavourableVerdict:
    case WorksheetItem::MostFavourableVerdict:
    case WorksheetItem::LimitTime:
    case WorksheetItem::ZeroTime:
    case WorksheetItem::LeastFavourableLimitTime:
    case WorksheetItem::LeastFavourableZeroTime:
    case WorksheetItem::DrivingCaution:
    case WorksheetItem::PrintedAt:
      return false;
    case WorksheetItem::SakeVolume:
    case WorksheetItem::SakeStrength:
    case WorksheetItem::BeerVolume:
    case WorksheetItem::BeerStrength:
    case WorksheetItem::OtherVolume:
    case WorksheetItem::OtherStrength:
    case WorksheetItem::BodyWeight:
    case WorksheetItem::ElapsedHours:
    case WorksheetItem::ElapsedMinutes:
    case WorksheetItem::SpecificGravity:
    case WorksheetItem::DistributionFactor:
    case WorksheetItem::EliminationRate:
    case WorksheetItem::BreathDivisor:
    case WorksheetItem::EthanolVolume:
    case WorksheetItem::EthanolMass:
    case WorksheetItem::BodyWater:
    case WorksheetItem::ElapsedTime:
    case WorksheetItem::StartConcentration:
    case WorksheetItem::Eliminated:
    case WorksheetItem::BloodAlcohol:
    case WorksheetItem::Breath:
    case WorksheetItem::LeastFavourable:
    case WorksheetItem::MostFavourable:
    case WorksheetItem::Version:
      break;
  }
  // Reached by the items of the second group. Version is among them, so its text counts as a
  // figure unless it is empty.
  return !value.empty();
}

// Returns the first match in sheet order, or null for a row the sheet lacks, such as Breath after
// a refusal. A Fault row can come from the steps or from the ranges, but not from both, as the
// ranges are added only to a Computed outcome. The pointer leads into `sections` and lasts only
// while they are unchanged.
const WorksheetRow* Worksheet::Find(WorksheetItem item) const {
  for (const WorksheetSection& section : sections)
    for (const WorksheetRow& row : section.rows)
      if (row.item == item) return &row;
  return nullptr;
}

Worksheet MakeWorksheet(const InputTexts& texts, const PrintTime& printed_at,
                        std::string_view version) {
  const CalculationInputs inputs = ReadCalculationInputs(texts);
  const CalculationOutcome outcome = Calculate(inputs);

  Worksheet sheet{"ウィドマーク法による呼気中アルコール濃度の計算書", {}, std::nullopt};
  sheet.sections.push_back(InputSection(texts, inputs));
  sheet.sections.push_back(StepSection(inputs, outcome));
  // These builders start again from `inputs` with other factors or times, so they are called only
  // when the typed values gave a result. Otherwise `plot` stays empty.
  if (outcome.Kind == OutcomeKind::Computed) {
    sheet.sections.push_back(RangeSection(inputs));
    sheet.sections.push_back(DrivingTimeSection(inputs));
    sheet.plot = MakeBreathPlot(inputs);
  }
  // Added for every outcome, so a refused or failed calculation also shows its version and print
  // time.
  sheet.sections.push_back(
      {"この計算書",
       {{WorksheetItem::Version, "プログラムの版", "", std::string(version), ""},
        {WorksheetItem::PrintedAt, "印刷日時", "", DateTimeText(printed_at), ""}}});
  return sheet;
}

}  // namespace widmark
