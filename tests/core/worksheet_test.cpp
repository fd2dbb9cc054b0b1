#include "core/worksheet.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "core/number_reading.h"
#include "core/number_text.h"
#include "support/input_boxes.h"
#include "support/text_compare.h"

namespace widmark {
namespace {

constexpr PrintTime kPrintedAt{2026, 1, 2, 3, 4, 5};

using namespace testing;  // the input boxes and Typed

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

// The rows of the computation's steps, in the order they are formed.
constexpr WorksheetItem kSteps[] = {
    WorksheetItem::EthanolVolume,      WorksheetItem::EthanolMass,
    WorksheetItem::BodyWater,          WorksheetItem::ElapsedTime,
    WorksheetItem::StartConcentration, WorksheetItem::Eliminated,
    WorksheetItem::BloodAlcohol,       WorksheetItem::Breath,
};

constexpr const char* kGuilty = "0.15を超える：可罰的酒気帯び運転に該当";
constexpr const char* kNotApplicable = "0.15以下：可罰的酒気帯び運転に該当しない";
constexpr const char* kZero = "0未満：アルコール保有量は0";

// A breath value at the ends of the ranges, its combination of ends (nullptr
// where two combinations tie and either may be named) and its verdict.
struct RangeEnd {
  const char* value;
  const char* working;
  const char* verdict;
};

// Every figure below was worked out apart from this code, in IEEE double
// (python3's float) in the computation's order, and written to 15
// significant digits.
struct ComputedCase {
  const char* name;
  InputTexts texts;
  std::vector<std::string> steps;  // the values of kSteps' rows
  const char* verdict;
  RangeEnd least_favourable, most_favourable;
};

void PrintTo(const ComputedCase& c, std::ostream* os) { *os << c.name; }

class WorksheetOfAComputation : public ::testing::TestWithParam<ComputedCase> {};

TEST_P(WorksheetOfAComputation, GivesEveryStep) {
  const Worksheet sheet = MakeWorksheet(GetParam().texts, kPrintedAt, "11.0");
  ASSERT_EQ(GetParam().steps.size(), std::size(kSteps));
  for (std::size_t i = 0; i < std::size(kSteps); ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    EXPECT_SAME_TEXT(GetParam().steps[i], Row(sheet, kSteps[i]).value);
  }
  EXPECT_EQ(sheet.Find(WorksheetItem::Refused), nullptr);
  EXPECT_EQ(sheet.Find(WorksheetItem::Fault), nullptr);
}

TEST_P(WorksheetOfAComputation, WordsTheVerdictOfTheBreathValue) {
  const Worksheet sheet = MakeWorksheet(GetParam().texts, kPrintedAt, "11.0");
  EXPECT_SAME_TEXT(GetParam().verdict, Row(sheet, WorksheetItem::Verdict).value);
}

TEST_P(WorksheetOfAComputation, GivesTheExtremesOverTheRanges) {
  const Worksheet sheet = MakeWorksheet(GetParam().texts, kPrintedAt, "11.0");
  const struct {
    const RangeEnd& want;
    WorksheetItem value, verdict;
  } ends[] = {
      {GetParam().least_favourable, WorksheetItem::LeastFavourable,
       WorksheetItem::LeastFavourableVerdict},
      {GetParam().most_favourable, WorksheetItem::MostFavourable,
       WorksheetItem::MostFavourableVerdict},
  };
  for (const auto& end : ends) {
    SCOPED_TRACE(end.value == WorksheetItem::LeastFavourable ? "least favourable"
                                                             : "most favourable");
    EXPECT_SAME_TEXT(end.want.value, Row(sheet, end.value).value);
    if (end.want.working != nullptr) {
      EXPECT_SAME_TEXT(end.want.working, Row(sheet, end.value).working);
    }
    EXPECT_SAME_TEXT(end.want.verdict, Row(sheet, end.verdict).value);
  }
}

// The range ends of the initial texts, which change the verdict.
const RangeEnd kInitialLeast{"0.390244360894737", "分布係数 0.6、減少率 0.11、換算率 1900",
                             kGuilty};
const RangeEnd kInitialMost{"0.148767468956522", "分布係数 0.96、減少率 0.19、換算率 2300",
                            kNotApplicable};

INSTANTIATE_TEST_SUITE_P(
    Cases, WorksheetOfAComputation,
    ::testing::Values(
        ComputedCase{
            "InitialTexts",
            InitialInputTexts(),
            {"45", "35.7615", "67.2", "1", "0.5321651786", "0.19", "342.1651786", "0.1710825893"},
            kGuilty,
            kInitialLeast,
            kInitialMost},
        // r 0.78 and elimination 0.15 from the clear; the ranges replace both,
        // so their ends are those of the initial texts.
        ComputedCase{
            "TypedAfterClear",
            Typed(
                {{SakeVolume, "200"}, {BeerVolume, "300"}, {BodyWeight, "70"}, {ElapsedHours, "1"}},
                Cleared()),
            {"45", "35.7615", "54.6", "1", "0.6549725275", "0.15", "504.9725275", "0.25248626375"},
            kGuilty,
            kInitialLeast,
            kInitialMost},
        ComputedCase{
            "TwentyMinutes",
            Typed({{ElapsedMinutes, "20"}}),
            {"45", "35.7615", "67.2", "1.3333333333", "0.5321651786", "0.253333333327",
             "278.831845273", "0.1394159226365"},
            kNotApplicable,
            {"0.370946115282632", "分布係数 0.6、減少率 0.11、換算率 1900", kGuilty},
            {"0.121231237075217", "分布係数 0.96、減少率 0.19、換算率 2300", kNotApplicable}},
        // C is 0, so r changes nothing and the ends tie in pairs.
        ComputedCase{"NoStrengthsNegative",
                     Typed({{SakeStrength, "0"}, {BeerStrength, "0"}}),
                     {"0", "0", "67.2", "1", "0", "0.19", "-190", "-0.095"},
                     kZero,
                     {"-0.0478260869565217", nullptr, kZero},
                     {"-0.1", nullptr, kZero}},
        // Before drinking began the elimination runs backwards: the highest
        // rate is then the least favourable.
        ComputedCase{
            "NegativeHours",
            Typed({{ElapsedHours, "-1"}}),
            {"45", "35.7615", "67.2", "-1", "0.5321651786", "-0.19", "722.1651786", "0.3610825893"},
            kGuilty,
            {"0.548139097736842", "分布係数 0.6、減少率 0.19、換算率 1900", kGuilty},
            {"0.279202251565217", "分布係数 0.96、減少率 0.11、換算率 2300", kGuilty}},
        ComputedCase{"NegativeVolume",
                     Typed({{SakeVolume, "-400"}, {BeerVolume, "0"}}),
                     {"-60", "-47.682", "67.2", "1", "-0.7095535714", "0.19", "-899.5535714",
                      "-0.4497767857"},
                     kZero,
                     {"-0.35632763973913", "分布係数 0.96、減少率 0.11、換算率 2300", kZero},
                     {"-0.697518797", "分布係数 0.6、減少率 0.19、換算率 1900", kZero}}),
    [](const auto& test) { return std::string(test.param.name); });

// Figures of the initial texts that a reader can check by hand.
TEST(Worksheet, InitialTextsGiveTheKnownFigures) {
  const Worksheet sheet = MakeWorksheet(InitialInputTexts(), kPrintedAt, "11.0");
  EXPECT_SAME_TEXT("45", Row(sheet, WorksheetItem::EthanolVolume).value);
  EXPECT_SAME_TEXT("300 × 5 ÷ 100 + 200 × 15 ÷ 100 + 0 × 0 ÷ 100",
                   Row(sheet, WorksheetItem::EthanolVolume).working);
  EXPECT_SAME_TEXT("35.7615", Row(sheet, WorksheetItem::EthanolMass).value);
  EXPECT_SAME_TEXT("67.2", Row(sheet, WorksheetItem::BodyWater).value);
  EXPECT_SAME_TEXT("1", Row(sheet, WorksheetItem::ElapsedTime).value);
  EXPECT_SAME_TEXT("0.1710825893", Row(sheet, WorksheetItem::Breath).value);
  EXPECT_SAME_TEXT("342.1651786 ÷ 2000", Row(sheet, WorksheetItem::Breath).working);
}

// At the initial texts the person is guilty at the least favourable end and
// not at the most favourable one: the worksheet has to show both verdicts.
TEST(Worksheet, InitialTextsChangeVerdictAcrossTheRanges) {
  const Worksheet sheet = MakeWorksheet(InitialInputTexts(), kPrintedAt, "11.0");
  EXPECT_SAME_TEXT("分布係数 0.6、減少率 0.11、換算率 1900",
                   Row(sheet, WorksheetItem::LeastFavourable).working);
  EXPECT_SAME_TEXT("分布係数 0.96、減少率 0.19、換算率 2300",
                   Row(sheet, WorksheetItem::MostFavourable).working);
  EXPECT_SAME_TEXT("0.15を超える：可罰的酒気帯び運転に該当",
                   Row(sheet, WorksheetItem::LeastFavourableVerdict).value);
  EXPECT_SAME_TEXT("0.15以下：可罰的酒気帯び運転に該当しない",
                   Row(sheet, WorksheetItem::MostFavourableVerdict).value);
}

// Before drinking began the elimination runs backwards: the highest rate is
// then the least favourable.
TEST(Worksheet, NegativeTimeTurnsTheEliminationRateEndsRound) {
  const Worksheet sheet = MakeWorksheet(Typed({{ElapsedHours, "-1"}}), kPrintedAt, "11.0");
  EXPECT_SAME_TEXT("分布係数 0.6、減少率 0.19、換算率 1900",
                   Row(sheet, WorksheetItem::LeastFavourable).working);
}

TEST(Worksheet, ShowsEachInputInReadingOrderAsTypedAndAsRead) {
  // Every box holds a different text, so a row that reads the wrong box shows.
  const InputTexts texts = Typed({{SakeVolume, "210"},
                                  {BeerVolume, "310kg"},
                                  {BodyWeight, " 7 1"},
                                  {ElapsedHours, "2"},
                                  {SpecificGravity, "0.79"},
                                  {DistributionFactor, ""},
                                  {EliminationRate, "abc"},
                                  {ElapsedMinutes, "15"},
                                  {OtherVolume, "20"},
                                  {SakeStrength, "14.5"},
                                  {BeerStrength, "5.5"},
                                  {OtherStrength, "12"},
                                  {BreathDivisor, "2,100"}});
  const struct {
    WorksheetItem item;
    const char* name;
    const char* working;
    const char* value;
    const char* unit;
  } rows[] = {
      {WorksheetItem::SakeVolume, "日本酒の量", "210", "210", "CC"},
      {WorksheetItem::SakeStrength, "日本酒の度数", "14.5", "14.5", "度"},
      {WorksheetItem::BeerVolume, "ビールの量", "310kg", "310", "CC"},
      {WorksheetItem::BeerStrength, "ビールの度数", "5.5", "5.5", "度"},
      {WorksheetItem::OtherVolume, "ワインその他の量", "20", "20", "CC"},
      {WorksheetItem::OtherStrength, "ワインその他の度数", "12", "12", "度"},
      {WorksheetItem::BodyWeight, "体重", " 7 1", "71", "kg"},
      {WorksheetItem::ElapsedHours, "飲酒開始後の経過時間", "2", "2", "時間"},
      {WorksheetItem::ElapsedMinutes, "経過時間の分", "15", "15", "分"},
      {WorksheetItem::SpecificGravity, "エタノールの比重", "0.79", "0.79", ""},
      {WorksheetItem::DistributionFactor, "アルコール体内分布係数", "", "0", ""},
      {WorksheetItem::EliminationRate, "体内アルコール減少率", "abc", "0", "g/kg/時間"},
      {WorksheetItem::BreathDivisor, "血中量の呼気量への換算率", "2,100", "2", ""},
  };
  const Worksheet sheet = MakeWorksheet(texts, kPrintedAt, "11.0");
  ASSERT_FALSE(sheet.sections.empty());
  const std::vector<WorksheetRow>& shown = sheet.sections[0].rows;
  ASSERT_EQ(shown.size(), std::size(rows));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(shown[i].item, rows[i].item);
    EXPECT_SAME_TEXT(rows[i].name, shown[i].name);
    EXPECT_SAME_TEXT(rows[i].working, shown[i].working);
    EXPECT_SAME_TEXT(rows[i].value, shown[i].value);
    EXPECT_SAME_TEXT(rows[i].unit, shown[i].unit);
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

// A typed text is quoted as the box shows it: what draws nothing left out,
// however the text came, and a blank for each tab and line break, which
// would otherwise break the row; the number is read from the text as typed.
TEST_P(WorksheetQuotes, ATypedTextAsTheBoxShowsIt) {
  const Worksheet sheet =
      MakeWorksheet(Typed({{BodyWeight, GetParam().typed}}), kPrintedAt, "11.0");
  const WorksheetRow& row = Row(sheet, WorksheetItem::BodyWeight);
  EXPECT_TRUE(row.WorkingIsQuote());
  EXPECT_SAME_TEXT(GetParam().working, row.working);
  EXPECT_SAME_TEXT(NumberText(ReadNumber(GetParam().typed)), row.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorksheetQuotes,
    ::testing::Values(
        QuotedCase{"Plain", "70kg", "70kg"}, QuotedCase{"Empty", "", ""},
        QuotedCase{"ZeroWidthSpace", "7\u200B0", "70"},
        QuotedCase{"RightToLeftOverride", "2\u202E00", "200"},
        QuotedCase{"IsolatesAndMarks", "\u2067\u200F70\u2069\u200E", "70"},
        QuotedCase{"Controls", std::string("7\0\b0\x7f", 6), "70"},
        QuotedCase{"NoBreakSpaceStays", "7\u00A00", "7\u00A00"},
        QuotedCase{"TabsAreBlanks", Repeated("\t", 30) + "70", Repeated(" ", 30) + "70"},
        QuotedCase{"LineBreaksAreBlanks", "70\n65\r\n\u2028\u2029", "70 65    "},
        // As in the box: its joiners draw nothing of their own.
        QuotedCase{"AFamilyLosesItsJoiners", "\U0001F468\u200D\U0001F469\u200D\U0001F467",
                   "\U0001F468\U0001F469\U0001F467"},
        QuotedCase{"MarksAndFlagsStay", "e\u0301\U0001F1EF\U0001F1F5\U0001F44D\U0001F3FD",
                   "e\u0301\U0001F1EF\U0001F1F5\U0001F44D\U0001F3FD"},
        QuotedCase{"BrokenUtf8Stays",
                   "7\xFF"
                   "0",
                   "7\xFF"
                   "0"},
        QuotedCase{"AMegabyteWhole", "70" + Repeated("0", 1 << 20), "70" + Repeated("0", 1 << 20)}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Worksheet, QuotesOnlyTheInputsTypedTexts) {
  const Worksheet sheet = MakeWorksheet(InitialInputTexts(), kPrintedAt, "11.0");
  for (const WorksheetSection& section : sheet.sections)
    for (const WorksheetRow& row : section.rows)
      EXPECT_EQ(row.WorkingIsQuote(), &section == &sheet.sections.front()) << row.name;
}

// Refused inputs and arithmetic faults: one row says why, in place of the
// steps, the verdict and the range ends.
struct NoStepsCase {
  const char* name;
  InputTexts texts;
  WorksheetItem item;
  const char* row_name;
  const char* working;
};

void PrintTo(const NoStepsCase& c, std::ostream* os) { *os << c.name; }

class WorksheetWithoutSteps : public ::testing::TestWithParam<NoStepsCase> {};

TEST_P(WorksheetWithoutSteps, SaysWhyInsteadOfTheSteps) {
  const Worksheet sheet = MakeWorksheet(GetParam().texts, kPrintedAt, "11.0");
  const WorksheetRow& why = Row(sheet, GetParam().item);
  EXPECT_SAME_TEXT(GetParam().row_name, why.name);
  EXPECT_SAME_TEXT(GetParam().working, why.working);
  EXPECT_SAME_TEXT("", why.value);
  for (WorksheetItem step : kSteps) EXPECT_EQ(sheet.Find(step), nullptr);
  for (WorksheetItem later :
       {WorksheetItem::Verdict, WorksheetItem::LeastFavourable, WorksheetItem::MostFavourable})
    EXPECT_EQ(sheet.Find(later), nullptr);
  EXPECT_NE(sheet.Find(WorksheetItem::SakeVolume), nullptr);
  EXPECT_NE(sheet.Find(WorksheetItem::PrintedAt), nullptr);
}

constexpr const char* kRefused = "計算しません（入力の不足）";
constexpr const char* kFault = "計算できません（計算エラー）";

INSTANTIATE_TEST_SUITE_P(
    Cases, WorksheetWithoutSteps,
    ::testing::Values(
        NoStepsCase{"AfterClear", Cleared(), WorksheetItem::Refused, kRefused,
                    "日本酒、ビール、ワインその他の量がどれも0です。飲酒量を入力してください"},
        NoStepsCase{"NoTime", Typed({{ElapsedHours, "0"}}), WorksheetItem::Refused, kRefused,
                    "経過時間の時間と分がどちらも0です。飲酒開始後の経過時間を入力してください"},
        NoStepsCase{"NoWeight", Typed({{BodyWeight, ""}}), WorksheetItem::Refused, kRefused,
                    "体重が0です。体重を入力してください"},
        NoStepsCase{"NoBodyWater", Typed({{DistributionFactor, "0"}}), WorksheetItem::Fault, kFault,
                    "０で割る計算になったため、計算できません。"
                    "アルコール体内分布係数と換算率を確かめてください。"},
        NoStepsCase{"NoDivisor", Typed({{BreathDivisor, "0"}}), WorksheetItem::Fault, kFault,
                    "０で割る計算になったため、計算できません。"
                    "アルコール体内分布係数と換算率を確かめてください。"},
        NoStepsCase{"HugeVolume", Typed({{SakeVolume, "1e999"}}), WorksheetItem::Fault, kFault,
                    "数値が大きすぎるため、計算できません。入力した数値を確かめてください。"}),
    [](const auto& test) { return std::string(test.param.name); });

// A value at the typed factors, but none at the first range end (r 0.6 takes
// the ten-decimal scaling of C beyond the largest double): one Fault row
// names that end and quotes its notice without the box's leading blank.
TEST(Worksheet, NamesTheRangeEndThatGaveNoValue) {
  const Worksheet sheet = MakeWorksheet(Typed({{SakeVolume, "8e300"}}), kPrintedAt, "11.0");
  EXPECT_EQ(sheet.Find(WorksheetItem::LeastFavourable), nullptr);
  EXPECT_SAME_TEXT(kFault, Row(sheet, WorksheetItem::Fault).name);
  EXPECT_SAME_TEXT(
      "分布係数 0.6、減少率 0.11、換算率 1900：数値が大きすぎるため、計算できません。"
      "入力した数値を確かめてください。",
      Row(sheet, WorksheetItem::Fault).working);
}

TEST(Worksheet, NamesTheVersionAndTheTimeOfPrinting) {
  const Worksheet sheet = MakeWorksheet(InitialInputTexts(), {2026, 12, 20, 14, 5, 9}, "11.0");
  EXPECT_SAME_TEXT("11.0", Row(sheet, WorksheetItem::Version).value);
  EXPECT_SAME_TEXT("2026年12月20日 14:05:09", Row(sheet, WorksheetItem::PrintedAt).value);
}

// A figure is what NumberText writes (or the version); every other value is
// words, and a row without a value has no figure. Over worksheets with and
// without steps, whose verdicts, times and dates are all in words.
TEST(Worksheet, SaysWhichValuesAreFigures) {
  const auto is_number = [](const std::string& value) {
    return !value.empty() && value.find_first_not_of("0123456789.-e+") == std::string::npos;
  };
  for (const InputTexts& texts : {InitialInputTexts(), Cleared(), Typed({{BreathDivisor, "0"}}),
                                  Typed({{ElapsedHours, "9"}}), Typed({{EliminationRate, "0"}})}) {
    const Worksheet sheet = MakeWorksheet(texts, kPrintedAt, "11.0");
    for (const WorksheetSection& section : sheet.sections)
      for (const WorksheetRow& row : section.rows)
        EXPECT_EQ(row.ValueIsFigure(), is_number(row.value)) << row.name << ": " << row.value;
  }
  const Worksheet sheet = MakeWorksheet(InitialInputTexts(), kPrintedAt, "11.0");
  EXPECT_TRUE(Row(sheet, WorksheetItem::Breath).ValueIsFigure());
  EXPECT_FALSE(Row(sheet, WorksheetItem::Verdict).ValueIsFigure());
  EXPECT_FALSE(Row(sheet, WorksheetItem::LimitTime).ValueIsFigure());
}

struct DrivingRows {
  const char* name;
  InputTexts texts;
  // Working and Value of LimitTime, ZeroTime, LeastFavourableLimitTime and
  // LeastFavourableZeroTime, worked out minute by minute apart from the code.
  const char* rows[4][2];
};

void PrintTo(const DrivingRows& c, std::ostream* os) { *os << c.name; }

class WorksheetDrivingTimes : public ::testing::TestWithParam<DrivingRows> {};

TEST_P(WorksheetDrivingTimes, FollowTheVerdictsInWords) {
  const Worksheet sheet = MakeWorksheet(GetParam().texts, kPrintedAt, "11.0");
  const WorksheetItem items[] = {WorksheetItem::LimitTime, WorksheetItem::ZeroTime,
                                 WorksheetItem::LeastFavourableLimitTime,
                                 WorksheetItem::LeastFavourableZeroTime};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_SAME_TEXT(GetParam().rows[i][0], Row(sheet, items[i]).working);
    EXPECT_SAME_TEXT(GetParam().rows[i][1], Row(sheet, items[i]).value);
  }
  EXPECT_SAME_TEXT(
      "これらの時間は平均的な値からの推定にすぎず、その時刻に運転することが適法であることも安全で"
      "あることも約束するものではありません。",
      Row(sheet, WorksheetItem::DrivingCaution).working);

  // The times come after the verdicts and before the worksheet's origin.
  ASSERT_GE(sheet.sections.size(), 5u);
  const WorksheetSection& times = sheet.sections[sheet.sections.size() - 2];
  ASSERT_EQ(times.rows.size(), 5u);
  EXPECT_EQ(times.rows.front().item, WorksheetItem::LimitTime);
  EXPECT_EQ(sheet.sections[sheet.sections.size() - 3].rows.back().item,
            WorksheetItem::MostFavourableVerdict);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorksheetDrivingTimes,
    ::testing::Values(
        // 74, 169, 309 and 465 minutes; the typed time is 60.
        DrivingRows{
            "InitialTexts",
            InitialInputTexts(),
            {{"飲酒開始から1時間14分", "あと14分"},
             {"飲酒開始から2時間49分", "あと1時間49分"},
             {"分布係数 0.6、減少率 0.11、換算率 1900で、飲酒開始から5時間9分", "あと4時間9分"},
             {"分布係数 0.6、減少率 0.11、換算率 1900で、飲酒開始から7時間45分", "あと6時間45分"}}},
        // 2 hours: 0.0760825893, no longer guilty; 169 - 120 = 49 to 0.
        DrivingRows{
            "UnderTheLine",
            Typed({{ElapsedHours, "2"}}),
            {{"入力された経過時間の時点で", "すでに0.15以下"},
             {"飲酒開始から2時間49分", "あと49分"},
             {"分布係数 0.6、減少率 0.11、換算率 1900で、飲酒開始から5時間9分", "あと3時間9分"},
             {"分布係数 0.6、減少率 0.11、換算率 1900で、飲酒開始から7時間45分", "あと5時間45分"}}},
        DrivingRows{
            "NoElimination",
            Typed({{EliminationRate, "0"}}),
            {{"減少率が0のため、時間がたっても", "下がりません"},
             {"減少率が0のため、時間がたっても", "下がりません"},
             {"分布係数 0.6、減少率 0.11、換算率 1900で、飲酒開始から5時間9分", "あと4時間9分"},
             {"分布係数 0.6、減少率 0.11、換算率 1900で、飲酒開始から7時間45分", "あと6時間45分"}}},
        DrivingRows{
            "NegativeElimination",
            Typed({{EliminationRate, "-0.1"}}),
            {{"減少率が負のため、時間がたっても", "下がりません"},
             {"減少率が負のため、時間がたっても", "下がりません"},
             {"分布係数 0.6、減少率 0.11、換算率 1900で、飲酒開始から5時間9分", "あと4時間9分"},
             {"分布係数 0.6、減少率 0.11、換算率 1900で、飲酒開始から7時間45分", "あと6時間45分"}}},
        // 125 minutes typed; 365 minutes to the line: a wait of exactly 4
        // hours is written without its minutes.
        DrivingRows{
            "WholeHours",
            Typed({{SakeVolume, "720"}, {ElapsedHours, "2"}, {ElapsedMinutes, "5"}}),
            {{"飲酒開始から6時間5分", "あと4時間"},
             {"飲酒開始から7時間40分", "あと5時間35分"},
             {"分布係数 0.6、減少率 0.11、換算率 1900で、飲酒開始から18時間35分", "あと16時間30分"},
             {"分布係数 0.6、減少率 0.11、換算率 1900で、飲酒開始から21時間10分",
              "あと19時間5分"}}},
        DrivingRows{"NotWithinAHundredYears",
                    Typed({{SakeVolume, "1e300"}}),
                    {{"入力された経過時間から", "100年以内には下がりません"},
                     {"入力された経過時間から", "100年以内には下がりません"},
                     {"入力された経過時間から", "100年以内には下がりません"},
                     {"入力された経過時間から", "100年以内には下がりません"}}},
        DrivingRows{
            "FaultOnTheWay",
            Typed({{BreathDivisor, "1e-305"}}),
            {{"計算できません（計算エラー）", ""},
             {"計算できません（計算エラー）", ""},
             {"分布係数 0.6、減少率 0.11、換算率 1900で、飲酒開始から5時間9分", "あと4時間9分"},
             {"分布係数 0.6、減少率 0.11、換算率 1900で、飲酒開始から7時間45分",
              "あと6時間45分"}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Worksheet, PlotsTheBreathValueOnlyAfterAComputedValue) {
  const Worksheet initial = MakeWorksheet(InitialInputTexts(), kPrintedAt, "11.0");
  ASSERT_TRUE(initial.plot);
  EXPECT_EQ(initial.plot->end_hours, 7.75);  // 465 minutes
  EXPECT_EQ(initial.plot->typed_hours, 1.0);

  for (const InputTexts& texts : {Cleared(), Typed({{DistributionFactor, "0"}})}) {
    const Worksheet sheet = MakeWorksheet(texts, kPrintedAt, "11.0");
    EXPECT_FALSE(sheet.plot);
    for (WorksheetItem item :
         {WorksheetItem::LimitTime, WorksheetItem::ZeroTime,
          WorksheetItem::LeastFavourableLimitTime, WorksheetItem::LeastFavourableZeroTime,
          WorksheetItem::DrivingCaution})
      EXPECT_EQ(sheet.Find(item), nullptr);
  }
}

}  // namespace
}  // namespace widmark
