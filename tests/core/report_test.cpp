/*
 * Checks the message box and label changes made for each kind of calculation outcome. Small
 * builders make an outcome and the box expected for it, and ExpectReport compares title, prompt,
 * buttons and both label values. The first tests feed hand-made outcomes to MakeReport, NoticeText
 * and Classify, so limits can be probed one double at a time. The last ones start from typed texts
 * and go through ReadCalculationInputs, Calculate and MakeReport in that order.
 */
#include "core/report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/calculation.h"
#include "core/calculation_inputs.h"
#include "core/verdict.h"
#include "support/input_boxes.h"
#include "support/text_compare.h"

namespace widmark {
namespace {

using namespace testing;  // the input boxes and Typed

// The texts as the window must show them. Ideographic spaces are spelled
// \u3000; every prompt that starts with a blank starts with one ASCII blank,
// and the two "０．１５以…" lines end with one.
constexpr const char* kNotice = "注意";
constexpr const char* kNoDrink = " 飲酒量を入力してください";
constexpr const char* kNoTime = " 飲酒開始後の経過時間を入力してください";
constexpr const char* kNoWeight = " 体重を入力してください";

constexpr const char* kFaultTitle = "計算エラー";
// One text serves both divisors, the body water and the breath divisor, which is why it names two
// factors to check.
constexpr const char* kDivisionByZero =
    " ０で割る計算になったため、計算できません。アルコール体内分布係数と換算率を確かめてください。";
constexpr const char* kOverflow =
    " 数値が大きすぎるため、計算できません。入力した数値を確かめてください。";
constexpr const char* kInvalidOperation =
    " 計算できない数値の組み合わせです。入力した数値を確かめてください。";

constexpr const char* kZeroTitle = "計算結果";
constexpr const char* kZeroPrompt = " 計算した結果、アルコール保有量は\u3000０\u3000です";

constexpr const char* kOpening = " 計算した結果、アルコール保有量は可罰的酒気帯び運転の法定数値";
constexpr const char* kResultTail = "となりました。";

constexpr const char* kNotApplicableTitle = "不該当";
constexpr const char* kAtMost = "０．１５以下 ";
constexpr const char* kNotApplicableClosing = "可罰的酒気帯び運転には該当しません。";

constexpr const char* kGuiltyTitle = "有罪です";
constexpr const char* kAtLeast = "０．１５以上 ";
constexpr const char* kGuiltyClosing = "可罰的酒気帯び運転成立です。処罰されます。";
// GuiltyBox lists this line and the revocation line for every punishable value, so a breath value
// of 0.2 shows the 0.25 line as well.
constexpr const char* kSuspension =
    "\u3000\u3000０．１５以上の場合、９０日間の運転免許停止の行政処分を受けます（累積点数がある場合は別です）。";
constexpr const char* kRevocation =
    "\u3000\u3000０．２５以上の場合、即、運転免許取消の行政処分を受けます。";
constexpr const char* kAmendment =
    "\u3000\u3000\u3000（平成２１年６月１日から改正道路交通法が施行されています）";

// The labels stand for the two moments around the box: label_before is set before it opens,
// label_after once it has closed. nullopt means the label keeps its text at that moment, which is
// not the same as setting it to an empty text.
struct ExpectedReport {
  std::optional<std::string> label_before;
  std::string title;
  std::vector<std::string> lines;
  std::optional<std::string> label_after;
};

ExpectedReport Notice(const char* prompt) {
  return {std::nullopt, kNotice, {prompt}, std::nullopt};
}
ExpectedReport FaultBox(const char* prompt) {
  return {std::nullopt, kFaultTitle, {prompt}, std::nullopt};
}
// The label gets its "0" only afterwards, so an earlier figure stays in view while this box is
// open.
ExpectedReport ZeroBox() { return {std::nullopt, kZeroTitle, {kZeroPrompt}, "0"}; }
// The same n goes to the label and into the prompt, so the two must show the same digits. An empty
// string in the lines is a blank line in the box.
ExpectedReport NotApplicableBox(const std::string& n) {
  return {n,
          kNotApplicableTitle,
          {kOpening, "", kAtMost, "", n + kResultTail, "", kNotApplicableClosing},
          std::nullopt};
}
ExpectedReport GuiltyBox(const std::string& n) {
  return {n,
          kGuiltyTitle,
          {kOpening, "", kAtLeast, "", n + kResultTail, "", kGuiltyClosing, "", kSuspension, "",
           kRevocation, "", kAmendment},
          std::nullopt};
}

// Joins the expected lines and compares the whole prompt at once, so a missing blank line or an
// extra line break at the end fails too.
void ExpectReport(const ExpectedReport& expected, const CalculationReport& actual) {
  EXPECT_EQ(actual.LabelBefore, expected.label_before);
  EXPECT_SAME_TEXT(expected.title, actual.Message.Title);
  std::string prompt;
  for (std::size_t i = 0; i < expected.lines.size(); ++i) {
    // The break goes between lines only. An opening, an empty line and a limit line thus become
    // opening, CR LF, CR LF, limit line.
    if (i > 0) prompt += "\x0D\x0A";
    prompt += expected.lines[i];
  }
  EXPECT_SAME_TEXT(prompt, actual.Message.Prompt);
  EXPECT_EQ(actual.Message.Buttons, ButtonSet::OkOnly);
  EXPECT_EQ(actual.LabelAfter, expected.label_after);
}

// The defaults suit the refused kinds, which have neither a value nor a fault. Their breath of 0
// would count as not punishable if it were classified, so the tests of refusals and faults also
// show that Kind decides before Breath is looked at.
CalculationOutcome Outcome(OutcomeKind kind, double breath = 0,
                           ArithmeticFault fault = ArithmeticFault::None) {
  CalculationOutcome outcome;
  outcome.Kind = kind;
  outcome.Breath = breath;
  outcome.Fault = fault;
  return outcome;
}
CalculationOutcome Computed(double breath) { return Outcome(OutcomeKind::Computed, breath); }
CalculationOutcome Fault(ArithmeticFault fault) { return Outcome(OutcomeKind::Fault, 0, fault); }

TEST(MakeReport, RefusedInputsShowANoticeAndLeaveTheLabel) {
  ExpectReport(Notice(kNoDrink), MakeReport(Outcome(OutcomeKind::NoDrink)));
  ExpectReport(Notice(kNoTime), MakeReport(Outcome(OutcomeKind::NoTime)));
  ExpectReport(Notice(kNoWeight), MakeReport(Outcome(OutcomeKind::NoWeight)));
}

TEST(MakeReport, FaultsShowWhichFaultAndLeaveTheLabel) {
  ExpectReport(FaultBox(kDivisionByZero), MakeReport(Fault(ArithmeticFault::DivisionByZero)));
  ExpectReport(FaultBox(kOverflow), MakeReport(Fault(ArithmeticFault::Overflow)));
  ExpectReport(FaultBox(kInvalidOperation), MakeReport(Fault(ArithmeticFault::InvalidOperation)));
}

// The notice is the box's prompt without the blank that opens it there, so
// that the worksheet can quote it as it stands.
TEST(NoticeText, IsThePromptWithoutItsLeadingBlank) {
  const std::pair<CalculationOutcome, const char*> cases[] = {
      {Outcome(OutcomeKind::NoDrink), kNoDrink},
      {Outcome(OutcomeKind::NoTime), kNoTime},
      {Outcome(OutcomeKind::NoWeight), kNoWeight},
      {Fault(ArithmeticFault::DivisionByZero), kDivisionByZero},
      {Fault(ArithmeticFault::Overflow), kOverflow},
      {Fault(ArithmeticFault::InvalidOperation), kInvalidOperation},
  };
  for (const auto& [outcome, prompt] : cases) {
    // Stepping over one byte below is right only if that byte is the ASCII blank. In a prompt that
    // began with a Japanese character it would cut the character's UTF-8 sequence, so the test
    // stops here instead of comparing a broken text.
    ASSERT_EQ(prompt[0], ' ');
    EXPECT_SAME_TEXT(prompt + 1, NoticeText(outcome));
  }
  // A computed value has no notice, not even a punishable one such as 0.2.
  EXPECT_TRUE(NoticeText(Computed(0.2)).empty());
}

// -190 / 2000 is -0.095, the result of one hour's elimination at 0.19 with no alcohol taken in.
// The negative denorm_min is the double closest below zero, so a tolerance around zero would fail
// here, and -0.15 shows that the sign counts and not the size.
TEST(MakeReport, ANegativeResultSetsTheLabelToZeroOnlyAfterItsBox) {
  for (const double breath :
       {-190.0 / 2000, -std::numeric_limits<double>::denorm_min(), -1e300, -0.15}) {
    SCOPED_TRACE(breath);
    ExpectReport(ZeroBox(), MakeReport(Computed(breath)));
  }
}

// Both ends belong to this range: exactly 0 and exactly 0.15 give the not applicable box. The
// double just below the limit reads "0.15" too, since its text has at most 15 significant digits.
TEST(MakeReport, FromZeroUpToTheLimitTheValueIsNotPunishable) {
  struct Case {
    double breath;
    const char* n;
  };
  for (const Case& c : {
           Case{0.0, "0"},
           Case{-0.0, "0"},  // no minus sign on a zero
           Case{std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
           Case{1e-5, "1E-05"},
           Case{0.1, "0.1"},
           Case{std::nextafter(0.15, 0.0), "0.15"},
           Case{0.15, "0.15"},
       }) {
    SCOPED_TRACE(c.n);
    ExpectReport(NotApplicableBox(c.n), MakeReport(Computed(c.breath)));
  }
}

// The verdict comes from the double and not from its text. The first case therefore shows "0.15"
// in the guilty box, while 0.15 itself shows the same digits in the other one; classifying the
// rounded text would merge the two.
TEST(MakeReport, AboveTheLimitTheValueIsPunishable) {
  struct Case {
    double breath;
    const char* n;
  };
  for (const Case& c : {
           // The next double after the limit still has 0.15 as its 15 digits.
           Case{std::nextafter(0.15, 1.0), "0.15"},
           Case{0.1710825893, "0.1710825893"},
           Case{0.25, "0.25"},
           Case{1e15, "1E+15"},
       }) {
    SCOPED_TRACE(c.n);
    ExpectReport(GuiltyBox(c.n), MakeReport(Computed(c.breath)));
  }
}

TEST(Classify, ThreeVerdictsWithTheLimitAndZeroNotPunishable) {
  // Exact equality is meant: the cases below step one double to either side of 0.15, and a limit
  // off by a single step would move the boundary past them.
  EXPECT_EQ(kLegalLimit, 0.15);
  struct Case {
    double breath;
    Verdict verdict;
  };
  constexpr double kInf = std::numeric_limits<double>::infinity();
  for (const Case& c : {
           Case{-kInf, Verdict::Zero},
           Case{-0.01, Verdict::Zero},
           Case{-std::numeric_limits<double>::denorm_min(), Verdict::Zero},
           Case{-0.0, Verdict::NotApplicable},
           Case{0.0, Verdict::NotApplicable},
           Case{std::numeric_limits<double>::denorm_min(), Verdict::NotApplicable},
           Case{std::nextafter(0.15, 0.0), Verdict::NotApplicable},
           Case{0.15, Verdict::NotApplicable},
           Case{std::nextafter(0.15, 1.0), Verdict::Guilty},
           Case{0.25, Verdict::Guilty},
           Case{kInf, Verdict::Guilty},
       }) {
    SCOPED_TRACE(::testing::Message() << std::hexfloat << c.breath);
    EXPECT_EQ(Classify(c.breath), c.verdict);
  }
}

// From the typed texts to what the window shows.
CalculationReport ReportFor(const InputTexts& texts) {
  return MakeReport(Calculate(ReadCalculationInputs(texts)));
}

// By hand: 300 x 5 / 100 + 200 x 15 / 100 = 45, times 0.7947 = 35.7615, divided by 67.2 =
// 0.5321651786, less 0.19 = 0.3421651786, times 1000 / 2000 = 0.1710825893.
TEST(MakeReport, TheInitialTextsArePunishable) {
  ExpectReport(GuiltyBox("0.1710825893"), ReportFor(InitialInputTexts()));
}

TEST(MakeReport, TheClearedTextsAskForADrinkAndWhenTypedArePunishableAboveOneQuarter) {
  // The boxes as the clear command leaves them; the divisor keeps its text.
  InputTexts texts = {"0", "0", "0",  "0", "0.7947", "0.78", "0.15",
                      "0", "0", "15", "5", "0",      "2000"};
  // Drink, time and weight are all 0 here, yet only the drink is asked for, so its check has to
  // come first.
  ExpectReport(Notice(kNoDrink), ReportFor(texts));

  // Four boxes are enough, because the cleared texts keep the strengths 15 and 5, the specific
  // gravity and the factors 0.78 and 0.15.
  TextOf(texts, SakeVolume) = "200";
  TextOf(texts, BeerVolume) = "300";
  TextOf(texts, BodyWeight) = "70";
  TextOf(texts, ElapsedHours) = "1";
  // C = 35.7615 / 54.6 to ten decimals = 0.6549725275; (C - 0.15) x 1000 / 2000.
  ExpectReport(GuiltyBox("0.25248626375"), ReportFor(texts));
}

TEST(MakeReport, ComputedEdgeCasesFromTypedTexts) {
  // Every strength 0.
  InputTexts texts = Typed({{SakeStrength, "0"}, {BeerStrength, "0"}, {OtherStrength, "0"}});
  // C is 0, and one hour at 0.19 takes it to -0.19, so the breath value is -0.095 and the zero box
  // appears.
  ExpectReport(ZeroBox(), ReportFor(texts));
  TextOf(texts, EliminationRate) = "0";  // and no elimination: exactly 0
  ExpectReport(NotApplicableBox("0"), ReportFor(texts));

  // Each fault starts again from fresh texts, so that the one changed box is its only cause. A
  // distribution factor of 0 makes the body water 0 and fails at C; a breath divisor of 0 fails
  // only at the last division.
  texts = Typed({{DistributionFactor, "0"}});
  ExpectReport(FaultBox(kDivisionByZero), ReportFor(texts));
  texts = Typed({{BreathDivisor, "0"}});
  ExpectReport(FaultBox(kDivisionByZero), ReportFor(texts));
  // 1e999 is beyond the largest double, about 1.8e308. It has to end in the overflow box and not
  // be taken for a missing drink.
  texts = Typed({{SakeVolume, "1e999"}});
  ExpectReport(FaultBox(kOverflow), ReportFor(texts));
}

}  // namespace
}  // namespace widmark
