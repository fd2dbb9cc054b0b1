#include "core/worksheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/calculation.h"
#include "core/number_reading.h"
#include "core/number_text.h"
#include "core/verdict.h"
#include "support/text_compare.h"

namespace widmark {
namespace {

constexpr PrintTime kPrintedAt{2026, 1, 2, 3, 4, 5};

InputTexts With(std::initializer_list<std::pair<std::size_t, const char*>> changes,
                InputTexts texts = InitialInputTexts()) {
  for (const auto& [text_box, text] : changes) texts[text_box - 1] = text;
  return texts;
}

// What the clear command leaves in the boxes, with the divisor the user had.
InputTexts Cleared() {
  return {"0", "0", "0", "0", "0.7947", "0.78", "0.15", "0", "0", "15", "5", "0", "2000"};
}

const WorksheetRow& Row(const Worksheet& sheet, WorksheetItem item) {
  const WorksheetRow* row = sheet.Find(item);
  if (row == nullptr) {
    ADD_FAILURE() << "no row for item " << static_cast<int>(item);
    static const WorksheetRow none{};
    return none;
  }
  return *row;
}

struct StepValue {
  WorksheetItem item;
  std::function<double(const CalculationOutcome&)> value;
};

const std::vector<StepValue> kSteps = {
    {WorksheetItem::EthanolVolume, [](const auto& o) { return o.Steps.EthanolVolume; }},
    {WorksheetItem::EthanolMass, [](const auto& o) { return o.Steps.EthanolMass; }},
    {WorksheetItem::BodyWater, [](const auto& o) { return o.Steps.BodyWater; }},
    {WorksheetItem::ElapsedTime, [](const auto& o) { return o.Steps.ElapsedTime; }},
    {WorksheetItem::StartConcentration, [](const auto& o) { return o.Steps.StartConcentration; }},
    {WorksheetItem::Eliminated, [](const auto& o) { return o.Steps.Eliminated; }},
    {WorksheetItem::BloodAlcohol, [](const auto& o) { return o.Steps.BloodAlcohol; }},
    {WorksheetItem::Breath, [](const auto& o) { return o.Breath; }},
};

struct ComputedCase {
  const char* name;
  InputTexts texts;
};

void PrintTo(const ComputedCase& c, std::ostream* os) { *os << c.name; }

class WorksheetOfAComputation : public ::testing::TestWithParam<ComputedCase> {};

TEST_P(WorksheetOfAComputation, GivesEveryStepAsCalculateForms) {
  const InputTexts& texts = GetParam().texts;
  const CalculationOutcome outcome = Calculate(ReadCalculationInputs(texts));
  ASSERT_EQ(outcome.Kind, OutcomeKind::Computed);
  const Worksheet sheet = MakeWorksheet(texts, kPrintedAt, "11.0");

  for (const StepValue& step : kSteps) {
    SCOPED_TRACE(static_cast<int>(step.item));
    EXPECT_SAME_TEXT(NumberText(step.value(outcome)), Row(sheet, step.item).Value);
  }
  EXPECT_EQ(sheet.Find(WorksheetItem::Refused), nullptr);
  EXPECT_EQ(sheet.Find(WorksheetItem::Fault), nullptr);
}

TEST_P(WorksheetOfAComputation, WordsTheVerdictOfTheBreathValue) {
  const InputTexts& texts = GetParam().texts;
  const double breath = Calculate(ReadCalculationInputs(texts)).Breath;
  const std::string verdict =
      Row(MakeWorksheet(texts, kPrintedAt, "11.0"), WorksheetItem::Verdict).Value;
  switch (Classify(breath)) {
    case Verdict::Guilty:
      EXPECT_SAME_TEXT("0.15を超える：可罰的酒気帯び運転に該当", verdict);
      break;
    case Verdict::NotApplicable:
      EXPECT_SAME_TEXT("0.15以下：可罰的酒気帯び運転に該当しない", verdict);
      break;
    case Verdict::Zero:
      EXPECT_SAME_TEXT("0未満：アルコール保有量は0", verdict);
      break;
  }
}

// The range ends go through the same computation with only the three factors
// replaced; the extremes are the largest and smallest of every combination.
TEST_P(WorksheetOfAComputation, TakesTheExtremesOverTheRanges) {
  const InputTexts& texts = GetParam().texts;
  const Worksheet sheet = MakeWorksheet(texts, kPrintedAt, "11.0");

  struct Corner {
    double breath;
    std::string working;
  };
  std::vector<Corner> corners;
  for (const char* r : {"0.6", "0.96"})
    for (const char* k : {"0.11", "0.19"})
      for (const char* d : {"1900", "2300"}) {
        const CalculationOutcome outcome =
            Calculate(ReadCalculationInputs(With({{6, r}, {7, k}, {13, d}}, texts)));
        ASSERT_EQ(outcome.Kind, OutcomeKind::Computed);
        corners.push_back(
            {outcome.Breath, std::string("分布係数 ") + r + "、減少率 " + k + "、換算率 " + d});
      }
  const auto [most, least] =
      std::minmax_element(corners.begin(), corners.end(),
                          [](const Corner& a, const Corner& b) { return a.breath < b.breath; });

  EXPECT_SAME_TEXT(NumberText(least->breath), Row(sheet, WorksheetItem::LeastFavourable).Value);
  EXPECT_SAME_TEXT(NumberText(most->breath), Row(sheet, WorksheetItem::MostFavourable).Value);
  // A tie between two corners leaves the choice open; the value is what counts.
  const auto ties = [&](double breath) {
    return std::count_if(corners.begin(), corners.end(),
                         [&](const Corner& c) { return c.breath == breath; });
  };
  if (ties(least->breath) == 1) {
    EXPECT_SAME_TEXT(least->working, Row(sheet, WorksheetItem::LeastFavourable).Working);
  }
  if (ties(most->breath) == 1) {
    EXPECT_SAME_TEXT(most->working, Row(sheet, WorksheetItem::MostFavourable).Working);
  }
  EXPECT_LT(most->breath, least->breath);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorksheetOfAComputation,
    ::testing::Values(ComputedCase{"InitialTexts", InitialInputTexts()},
                      ComputedCase{"TypedAfterClear",
                                   With({{1, "200"}, {2, "300"}, {3, "70"}, {4, "1"}}, Cleared())},
                      ComputedCase{"TwentyMinutes", With({{8, "20"}})},
                      ComputedCase{"NoStrengthsNegative", With({{10, "0"}, {11, "0"}})},
                      ComputedCase{"NegativeHours", With({{4, "-1"}})},
                      ComputedCase{"NegativeVolume", With({{1, "-400"}, {2, "0"}})}),
    [](const auto& info) { return std::string(info.param.name); });

// Figures of the initial texts that a reader can check by hand.
TEST(Worksheet, InitialTextsGiveTheKnownFigures) {
  const Worksheet sheet = MakeWorksheet(InitialInputTexts(), kPrintedAt, "11.0");
  EXPECT_SAME_TEXT("45", Row(sheet, WorksheetItem::EthanolVolume).Value);
  EXPECT_SAME_TEXT("300 × 5 ÷ 100 + 200 × 15 ÷ 100 + 0 × 0 ÷ 100",
                   Row(sheet, WorksheetItem::EthanolVolume).Working);
  EXPECT_SAME_TEXT("35.7615", Row(sheet, WorksheetItem::EthanolMass).Value);
  EXPECT_SAME_TEXT("67.2", Row(sheet, WorksheetItem::BodyWater).Value);
  EXPECT_SAME_TEXT("1", Row(sheet, WorksheetItem::ElapsedTime).Value);
  EXPECT_SAME_TEXT("0.1710825893", Row(sheet, WorksheetItem::Breath).Value);
  EXPECT_SAME_TEXT("342.1651786 ÷ 2000", Row(sheet, WorksheetItem::Breath).Working);
}

// At the initial texts the person is guilty at the least favourable end and
// not at the most favourable one: the worksheet has to show both verdicts.
TEST(Worksheet, InitialTextsChangeVerdictAcrossTheRanges) {
  const Worksheet sheet = MakeWorksheet(InitialInputTexts(), kPrintedAt, "11.0");
  EXPECT_SAME_TEXT("分布係数 0.6、減少率 0.11、換算率 1900",
                   Row(sheet, WorksheetItem::LeastFavourable).Working);
  EXPECT_SAME_TEXT("分布係数 0.96、減少率 0.19、換算率 2300",
                   Row(sheet, WorksheetItem::MostFavourable).Working);
  EXPECT_SAME_TEXT("0.15を超える：可罰的酒気帯び運転に該当",
                   Row(sheet, WorksheetItem::LeastFavourableVerdict).Value);
  EXPECT_SAME_TEXT("0.15以下：可罰的酒気帯び運転に該当しない",
                   Row(sheet, WorksheetItem::MostFavourableVerdict).Value);
}

// Before drinking began the elimination runs backwards: the highest rate is
// then the least favourable.
TEST(Worksheet, NegativeTimeTurnsTheEliminationRateEndsRound) {
  const Worksheet sheet = MakeWorksheet(With({{4, "-1"}}), kPrintedAt, "11.0");
  EXPECT_SAME_TEXT("分布係数 0.6、減少率 0.19、換算率 1900",
                   Row(sheet, WorksheetItem::LeastFavourable).Working);
}

struct InputCase {
  WorksheetItem item;
  std::size_t text_box;  // 1 for Text1
};

const InputCase kInputs[] = {
    {WorksheetItem::SakeVolume, 1},      {WorksheetItem::BeerVolume, 2},
    {WorksheetItem::BodyWeight, 3},      {WorksheetItem::ElapsedHours, 4},
    {WorksheetItem::SpecificGravity, 5}, {WorksheetItem::DistributionFactor, 6},
    {WorksheetItem::EliminationRate, 7}, {WorksheetItem::ElapsedMinutes, 8},
    {WorksheetItem::OtherVolume, 9},     {WorksheetItem::SakeStrength, 10},
    {WorksheetItem::BeerStrength, 11},   {WorksheetItem::OtherStrength, 12},
    {WorksheetItem::BreathDivisor, 13},
};

TEST(Worksheet, ShowsEachInputAsTypedAndAsRead) {
  // Every box holds a different text, so a row that reads the wrong box shows.
  const InputTexts texts = {"210", "310kg", " 7 1", "2",   "0.79", "",     "abc",
                            "15",  "20",    "14.5", "5.5", "12",   "2,100"};
  const Worksheet sheet = MakeWorksheet(texts, kPrintedAt, "11.0");
  ASSERT_FALSE(sheet.Sections.empty());
  EXPECT_EQ(sheet.Sections[0].Rows.size(), 13u);
  for (const InputCase& input : kInputs) {
    SCOPED_TRACE("Text" + std::to_string(input.text_box));
    const std::string& typed = texts[input.text_box - 1];
    const WorksheetRow& row = Row(sheet, input.item);
    EXPECT_SAME_TEXT("「" + typed + "」", row.Working);
    EXPECT_SAME_TEXT(NumberText(ReadNumber(typed)), row.Value);
  }
}

struct QuotedCase {
  const char* name;
  std::string typed;
  std::string working;
};

void PrintTo(const QuotedCase& c, std::ostream* os) { *os << c.name; }

std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

class WorksheetQuotes : public ::testing::TestWithParam<QuotedCase> {};

// A long text is quoted by its first 24 code points and "…"; the number is
// still read from all of it.
TEST_P(WorksheetQuotes, AtMostTwentyFourCodePointsOfATypedText) {
  const Worksheet sheet = MakeWorksheet(With({{3, GetParam().typed.c_str()}}), kPrintedAt, "11.0");
  const WorksheetRow& row = Row(sheet, WorksheetItem::BodyWeight);
  EXPECT_SAME_TEXT(GetParam().working, row.Working);
  EXPECT_SAME_TEXT(NumberText(ReadNumber(GetParam().typed)), row.Value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorksheetQuotes,
    ::testing::Values(
        QuotedCase{"TwentyFourDigitsWhole", Repeated("7", 24), "「" + Repeated("7", 24) + "」"},
        QuotedCase{"TwentyFiveDigitsCut", Repeated("7", 25), "「" + Repeated("7", 24) + "…」"},
        QuotedCase{"AMegabyteCut", "70" + Repeated("0", 1 << 20),
                   "「70" + Repeated("0", 22) + "…」"},
        // Three-byte characters count once each and are never split.
        QuotedCase{"JapaneseCut", "７０" + Repeated("キロ", 12),
                   "「７０" + Repeated("キロ", 11) + "…」"},
        QuotedCase{"FourByteCharactersCut", Repeated("🍺", 30), "「" + Repeated("🍺", 24) + "…」"},
        QuotedCase{"TwentyFourWideWhole", Repeated("０", 24), "「" + Repeated("０", 24) + "」"},
        QuotedCase{"EmptyWhole", "", "「」"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
  const char* name;
  InputTexts texts;
  const char* notice;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class WorksheetOfRefusedInputs : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(WorksheetOfRefusedInputs, SaysSoInsteadOfTheSteps) {
  const Worksheet sheet = MakeWorksheet(GetParam().texts, kPrintedAt, "11.0");
  const WorksheetRow& refused = Row(sheet, WorksheetItem::Refused);
  EXPECT_NE(refused.Working.find(GetParam().notice), std::string::npos) << refused.Working;
  for (const StepValue& step : kSteps) EXPECT_EQ(sheet.Find(step.item), nullptr);
  EXPECT_EQ(sheet.Find(WorksheetItem::Verdict), nullptr);
  EXPECT_EQ(sheet.Find(WorksheetItem::LeastFavourable), nullptr);
  EXPECT_EQ(sheet.Find(WorksheetItem::MostFavourable), nullptr);
  EXPECT_NE(sheet.Find(WorksheetItem::SakeVolume), nullptr);
  EXPECT_NE(sheet.Find(WorksheetItem::PrintedAt), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorksheetOfRefusedInputs,
    ::testing::Values(RefusedCase{"AfterClear", Cleared(), "飲酒量を入力してください"},
                      RefusedCase{"NoTime", With({{4, "0"}}),
                                  "飲酒開始後の経過時間を入力してください"},
                      RefusedCase{"NoWeight", With({{3, ""}}), "体重を入力してください"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FaultCase {
  const char* name;
  InputTexts texts;
  const char* message;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class WorksheetOfAFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(WorksheetOfAFault, QuotesTheFaultInsteadOfTheSteps) {
  ASSERT_EQ(Calculate(ReadCalculationInputs(GetParam().texts)).Kind, OutcomeKind::Fault);
  const Worksheet sheet = MakeWorksheet(GetParam().texts, kPrintedAt, "11.0");
  const WorksheetRow& fault = Row(sheet, WorksheetItem::Fault);
  EXPECT_NE(fault.Working.find(GetParam().message), std::string::npos) << fault.Working;
  for (const StepValue& step : kSteps) EXPECT_EQ(sheet.Find(step.item), nullptr);
  EXPECT_EQ(sheet.Find(WorksheetItem::Verdict), nullptr);
  EXPECT_EQ(sheet.Find(WorksheetItem::LeastFavourable), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorksheetOfAFault,
    ::testing::Values(FaultCase{"NoBodyWater", With({{6, "0"}}), "０で割る計算"},
                      FaultCase{"NoDivisor", With({{13, "0"}}), "０で割る計算"},
                      FaultCase{"HugeVolume", With({{1, "1e999"}}), "数値が大きすぎる"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Worksheet, NamesTheVersionAndTheTimeOfPrinting) {
  const Worksheet sheet = MakeWorksheet(InitialInputTexts(), {2026, 12, 20, 14, 5, 9}, "11.0");
  EXPECT_SAME_TEXT("11.0", Row(sheet, WorksheetItem::Version).Value);
  EXPECT_SAME_TEXT("2026年12月20日 14:05:09", Row(sheet, WorksheetItem::PrintedAt).Value);
}

}  // namespace
}  // namespace widmark
