#include "core/number_reading.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "same_double.h"

namespace widmark {
namespace {

using namespace std::string_view_literals;

constexpr double kInf = std::numeric_limits<double>::infinity();

struct ReadCase {
  std::string_view text;
  double expected;
};

void ExpectReads(const std::vector<ReadCase>& cases) {
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "text \"" << c.text << "\"");
    EXPECT_SAME_DOUBLE(c.expected, ReadNumber(c.text));
  }
}

TEST(ReadNumber, PlainNumbersAndTextsWithoutOne) {
  ExpectReads({
      {"", 0.0},        {" ", 0.0},         {"abc", 0.0},      {".", 0.0},      {"0", 0.0},
      {"200", 200.0},   {"0.7947", 0.7947}, {"0.96", 0.96},    {"1e3", 1000.0}, {"-5", -5.0},
      {"12.5.3", 12.5}, {"0012", 12.0},     {"70kg", 70.0},    {"1,500", 1.0},  {"5-3", 5.0},
      {"0x10", 0.0},  // no radix prefix: stops at the x
      {"inf", 0.0},     {"nan", 0.0},       {"Infinity", 0.0},
  });
}

TEST(ReadNumber, SignsPointsAndExponents) {
  ExpectReads({
      // A sign with no digit is no number, and reads as a plain 0.
      {"-", 0.0},
      {"+", 0.0},
      {"-.", 0.0},
      {"-inf", 0.0},
      {"+-5", 0.0},
      {"--5", 0.0},
      {"+5", 5.0},
      {"-0", -0.0},
      {"-0.0", -0.0},
      {"+0", 0.0},
      // Digits on one side of the point are enough.
      {".5", 0.5},
      {"5.", 5.0},
      {"-.5", -0.5},
      {".e5", 0.0},
      {"5.e3", 5000.0},
      // An exponent counts only with digits; otherwise the number ends before the E.
      {"e5", 0.0},
      {"1e", 1.0},
      {"1e+", 1.0},
      {"1e-", 1.0},
      {"1.5e-x", 1.5},
      {"1E3", 1000.0},
      {"1E+3", 1000.0},
      {"-1.5E-3", -0.0015},
      {"+.5", 0.5},
      {"1e+3", 1000.0},
      {"1e-3", 0.001},
      {"1e5e3", 1e5},
      {"1e0003", 1000.0},
      {"1.5E+16", 1.5e16},
      {"1E-05", 1e-5},
  });
}

TEST(ReadNumber, BlanksTabsAndLineFeedsAreDroppedWhereverTheyStand) {
  ExpectReads({
      {"2 00", 200.0},
      {"\t12\n", 12.0},
      {" 1 2 . 5 ", 12.5},
      {"- 5", -5.0},
      {"1 e 3", 1000.0},
      {"1e -\t3", 0.001},
      {"1e+ 3", 1000.0},
      {"+ 5", 5.0},
      {"5 ", 5.0},
      {"5kg 5", 5.0},  // what ends the number ends it, whatever follows
      {"1\u3000500", 1500.0},
      {"\u3000\u300070\u3000", 70.0},
      // Other white space is no blank and ends the number.
      {"1\r5", 1.0},
      // CR is no blank also where a blank or a full-width form is around.
      {"1 \r5", 1.0},
      {"\r5", 0.0},
      {"1\r\n5", 1.0},
      {"１\r５", 1.0},
      {"2 0\r0", 20.0},
  });
}

// Each character that shows as nothing, or as a blank, inside and around the
// digits of "200" and "70", as a paste from a web page, a PDF file or a chat
// program brings it: the number that shows is the number read.
TEST(ReadNumber, WhatDrawsNothingAndEverySpaceSeparatorChangeNothing) {
  struct Character {
    const char* name;
    std::string_view text;
  };
  const Character characters[] = {
      {"zero-width space U+200B", "\u200B"},
      {"zero-width non-joiner U+200C", "\u200C"},
      {"zero-width joiner U+200D", "\u200D"},
      {"word joiner U+2060", "\u2060"},
      {"soft hyphen U+00AD", "\u00AD"},
      {"left-to-right mark U+200E", "\u200E"},
      {"right-to-left mark U+200F", "\u200F"},
      {"right-to-left override U+202E", "\u202E"},
      {"pop directional formatting U+202C", "\u202C"},
      {"right-to-left isolate U+2067", "\u2067"},
      {"Arabic letter mark U+061C", "\u061C"},
      {"byte order mark U+FEFF", "\uFEFF"},
      {"tag space U+E0020", "\U000E0020"},
      {"no-break space U+00A0", "\u00A0"},
      {"narrow no-break space U+202F", "\u202F"},
      {"figure space U+2007", "\u2007"},
      {"thin space U+2009", "\u2009"},
      {"em space U+2003", "\u2003"},
      {"medium mathematical space U+205F", "\u205F"},
      {"Ogham space mark U+1680", "\u1680"},
      {"ideographic space U+3000", "\u3000"},
      {"NUL", "\0"sv},
      {"backspace", "\b"},
      {"vertical tab", "\v"},
      {"form feed", "\f"},
      {"escape", "\x1B"},
      {"delete", "\x7F"},
      {"next line U+0085", "\u0085"},
      {"line separator U+2028", "\u2028"},
      {"paragraph separator U+2029", "\u2029"},
  };
  for (const Character& c : characters) {
    SCOPED_TRACE(c.name);
    const std::string inside = "2" + std::string(c.text) + "00";
    ExpectReads({
        {inside, 200.0},
        {std::string(c.text) + "200", 200.0},
        {"200" + std::string(c.text), 200.0},
        {"7" + std::string(c.text) + "0", 70.0},
        {"２" + std::string(c.text) + "００", 200.0},
        {"-" + std::string(c.text) + "5", -5.0},
        {"1e" + std::string(c.text) + "3", 1000.0},
        {std::string(c.text), 0.0},
    });
  }
}

// What shows reads as it always did: a comma, a unit, a long vowel mark that
// looks like a dash end the number; a full-width minus is a minus.
TEST(ReadNumber, EverythingVisibleReadsAsTyped) {
  ExpectReads({
      {"1,500", 1.0},
      {"－200", -200.0},
      {"\u30FC200", 0.0},  // ー, the katakana long sound mark
      {"70kg", 70.0},
      {"2\u30FC00", 2.0},
      {"2\u221200", 2.0},  // a minus sign is no hyphen-minus
      {"2\u00B700", 2.0},  // a middle dot
      {"2\u030100", 2.0},  // a combining accent over the 2 shows
      {"2\uFFFD00", 2.0},  // the replacement character shows as a box
      {"2\xFF"
       "00",
       2.0},           // so does a byte that is no UTF-8
      {"2\r00", 2.0},  // a carriage return is no blank
  });
}

TEST(ReadNumber, BlanksOrWhatDrawsNothingInsertedBetweenAnyTwoCharactersChangeNothing) {
  for (const std::string_view text :
       {"0.7947"sv, "-1.5e-3"sv, "２００"sv, "－０．９６"sv, "1e999"sv}) {
    // Split into code points so that a blank never lands inside one.
    std::vector<std::string_view> points;
    for (std::size_t i = 0; i < text.size();) {
      const std::size_t length = static_cast<unsigned char>(text[i]) < 0x80 ? 1 : 3;
      points.push_back(text.substr(i, length));
      i += length;
    }
    const double plain = ReadNumber(text);
    for (const std::string_view blank :
         {" "sv, "\t"sv, "\n"sv, "\u3000"sv, "\u00A0"sv, "\u202F"sv, "\u200B"sv, "\u202E"sv}) {
      for (std::size_t at = 0; at <= points.size(); ++at) {
        std::string spread;
        for (std::size_t i = 0; i < points.size(); ++i) {
          if (i == at) spread += blank;
          spread += points[i];
        }
        if (at == points.size()) spread += blank;
        SCOPED_TRACE(::testing::Message() << "text \"" << spread << "\"");
        EXPECT_SAME_DOUBLE(plain, ReadNumber(spread));
      }
    }
  }
}

TEST(ReadNumber, FullWidthFormsReadLikeTheirAsciiForms) {
  ExpectReads({
      {"０１２３４５６７８９", 123456789.0},
      {"２００", 200.0},
      {"０．９６", 0.96},
      {"－５", -5.0},
      {"＋５", 5.0},
      {"１ｅ３", 1000.0},
      {"１Ｅ３", 1000.0},
      {"１ｅ－３", 0.001},
      {"１ｅ＋３", 1000.0},
      {"２ ００", 200.0},
      {"1２.５", 12.5},
      {"７０ｋｇ", 70.0},
      {"１，５００", 1.0},  // full-width comma: no digit group separator either
      {"０ｘ１０", 0.0},
      {"－", 0.0},
      {"．", 0.0},
      // Neighbours of the digits, and other dashes, are no part of a number.
      {"５／", 5.0},
      {"５：", 5.0},
      {"\u22125", 0.0},  // minus sign
      {"\u30FC5", 0.0},  // long vowel mark, which looks like a dash
  });
}

TEST(ReadNumber, BrokenUtf8EndsTheNumber) {
  ExpectReads({
      {"\xEF\xBC", 0.0},  // ０ cut short
      {"5\xEF\xBC", 5.0},
      {"5\xEF\xBC\x90", 50.0},  // ０ whole
      {"5\xE3\x80", 5.0},       // U+3000 cut short is no blank
      {"5\xE3\x80"
       "5",
       5.0},
      {"\x80"
       "5",
       0.0},  // a lone continuation byte
      {"5\xFF"
       "5",
       5.0},
  });
}

TEST(ReadNumber, BeyondTheRangeOfADoubleIsAnInfinityAndBelowItTheNearestDouble) {
  const double smallest = std::numeric_limits<double>::denorm_min();
  ExpectReads({
      {"1e999", kInf},
      {"-1e999", -kInf},
      {"1e99999999999999999999", kInf},
      {"1.7976931348623157e308", DBL_MAX},
      {"1.7976931348623158e308", DBL_MAX},  // still below the midpoint to the next power of 2
      {"1.7976931348623159e308", kInf},
      {"-1.7976931348623159e308", -kInf},
      {"1e-400", 0.0},
      {"-1e-400", -0.0},
      {"1e-99999999999999999999", 0.0},
      {"1E+999", kInf},
      {"+1e999", kInf},
      {"-1E-999", -0.0},
      {"1 e999", kInf},
      {"－１ｅ９９９", -kInf},
      {"0e999", 0.0},
      {"-0e999", -0.0},
      {"0.0e-999", 0.0},
      // Subnormals.
      {"2.2250738585072014e-308", DBL_MIN},
      {"2.2250738585072011e-308", std::nextafter(DBL_MIN, 0.0)},
      {"1e-310", 1e-310},
      {"-1e-310", -1e-310},
      {"4.9406564584124654e-324", smallest},
      {"2.4703282292062328e-324", smallest},  // just above half the smallest
      {"2.4703282292062327e-324", 0.0},       // just below it
      {"-2.4703282292062328e-324", -smallest},
  });
}

TEST(ReadNumber, LongDigitStringsAreRoundedOnceToTheNearestDouble) {
  const std::string zeros400(400, '0');
  const std::vector<std::string> texts = {
      std::string(400, '9'), "1" + zeros400 + "e-400", "0." + zeros400 + "1e401",
      "0." + std::string(322, '0') + "5", std::string(1000, '1') + "e-999",
      "9007199254740993",                    // 2^53 + 1: the tie goes to the even 2^53
      "9007199254740993." + zeros400 + "1",  // just above the tie
      "12345678901234567890", std::string(2000, '0') + "1.5",
      // Out of range by the digits against the exponent's sign: the place of
      // the leading digit decides, not the exponent alone.
      "0." + zeros400 + "1e10",  // 1e-391
      "-0." + zeros400 + "1e10",
      "1" + zeros400 + "e-10",                                               // 1e390
      "-1" + zeros400 + "e-10", "00000." + std::string(20, '0') + "1e-310",  // 1e-331
      "0012345e306",                                                         // 1.2345e310
  };
  const std::vector<double> expected = {
      kInf,
      1.0,
      1.0,
      5e-323,
      1.1111111111111111111111111,
      0x1p53,
      0x1.0000000000001p53,
      12345678901234567890.0,
      1.5,
      0.0,
      -0.0,
      kInf,
      -kInf,
      0.0,
      kInf,
  };
  ASSERT_EQ(texts.size(), expected.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "case " << i << ", " << texts[i].size() << " characters");
    EXPECT_SAME_DOUBLE(expected[i], ReadNumber(texts[i]));
  }
}

}  // namespace
}  // namespace widmark
