// How the worksheet quotes a typed text: bracketed, shortened to whole
// grapheme clusters.

#include "ui/qt/printing/quoted_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace widmark {
namespace {

// Appends the piece as a unit of bytes, so a cluster of several code points is repeated whole;
// zero times gives an empty text.
std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

struct QuoteCase {
  const char* name;
  std::string shown;
  std::string quoted;
};

// GoogleTest finds this by the argument's namespace and prints the name, which keeps a megabyte of
// digits out of a failure message.
void PrintTo(const QuoteCase& c, std::ostream* os) { *os << c.name; }

class Quoted : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(Quoted, IsCutOnlyAfterAWholeCluster) {
  EXPECT_EQ(QuotedText(GetParam().shown).toStdString(), GetParam().quoted);
}

// Three emoji held together by two zero width joiners: five code points, eight UTF-16 units, yet
// one cluster. A cut counted in units or code points would split it.
const std::string kFamily = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
// Two regional indicators make one flag. Thirty flags in a row are sixty indicators, which pair up
// from the start, so a cut after an odd one would leave half a flag.
const std::string kFlag = "\U0001F1EF\U0001F1F5";
const std::string kThumb = "\U0001F44D\U0001F3FD";   // with a skin tone
const std::string kSyllable = "\u1100\u1161\u11A8";  // Hangul jamo: one syllable
const std::string kAccented = "e\u0301";

// The limit is 24 clusters: 24 sevens come back without an ellipsis, 25 come back as 24 and an
// ellipsis. Length in characters is bounded separately: 23 sevens and an e with 1000 accents are
// 1024 UTF-16 units in 24 clusters and stay whole, while a single cluster of 3001 units leaves the
// ellipsis alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, Quoted,
    ::testing::Values(
        QuoteCase{"Plain", "70kg", "「70kg」"}, QuoteCase{"Empty", "", "「」"},
        QuoteCase{"TwentyFourWhole", Repeated("7", 24), "「" + Repeated("7", 24) + "」"},
        QuoteCase{"TwentyFiveCut", Repeated("7", 25), "「" + Repeated("7", 24) + "…」"},
        QuoteCase{"AMegabyteCut", "70" + Repeated("0", 1 << 20),
                  "「70" + Repeated("0", 22) + "…」"},
        QuoteCase{"Japanese", "７０" + Repeated("キロ", 12),
                  "「７０" + Repeated("キロ", 11) + "…」"},
        QuoteCase{"Families", Repeated(kFamily, 30), "「" + Repeated(kFamily, 24) + "…」"},
        QuoteCase{"AFamilyAtTheCut", Repeated("7", 23) + kFamily + kFamily,
                  "「" + Repeated("7", 23) + kFamily + "…」"},
        QuoteCase{"Flags", Repeated(kFlag, 30), "「" + Repeated(kFlag, 24) + "…」"},
        QuoteCase{"SkinTones", Repeated(kThumb, 30), "「" + Repeated(kThumb, 24) + "…」"},
        QuoteCase{"HangulJamo", Repeated(kSyllable, 30), "「" + Repeated(kSyllable, 24) + "…」"},
        QuoteCase{"Accents", Repeated(kAccented, 25), "「" + Repeated(kAccented, 24) + "…」"},
        QuoteCase{"AccentsBeyondWhatIsLookedAt", Repeated(kAccented, 2000),
                  "「" + Repeated(kAccented, 24) + "…」"},
        QuoteCase{"ALongClusterWhole", Repeated("7", 23) + "e" + Repeated("\u0301", 1000),
                  "「" + Repeated("7", 23) + "e" + Repeated("\u0301", 1000) + "」"},
        // One cluster longer than all that is looked at: nothing of it.
        QuoteCase{"AClusterTooLongForAnyQuote", "e" + Repeated("\u0301", 3000), "「…」"},
        QuoteCase{"ManyBlanks", Repeated(" ", 30) + "200", "「" + Repeated(" ", 24) + "…」"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace widmark
