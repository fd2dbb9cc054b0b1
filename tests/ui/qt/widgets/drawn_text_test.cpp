// What a text box lets in, in UTF-16, and the character classes of the core
// against Qt's own tables of Unicode, so that the box, the number reading and
// the worksheet mean by "draws nothing" and "blank" what Qt draws.

#include "ui/qt/widgets/drawn_text.h"

#include <gtest/gtest.h>

#include <QChar>
#include <QString>

#include <cstdio>
#include <string>

#include "core/text_characters.h"

namespace widmark {
namespace {

std::string Hex(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

// Every code point Qt knows: the format and control characters, tab, line
// feed and carriage return aside, are what the core says draws nothing;
// the space separators are its blanks. Code points newer than Qt's tables
// the core may know, Qt not.
TEST(CoreCharacterClasses, AgreeWithQtsUnicodeTables) {
  int format = 0, spaces = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    const QChar::Category category = QChar::category(c);
    const bool unassigned = QChar::unicodeVersion(c) == QChar::Unicode_Unassigned;
    const bool qt_draws_nothing =
        (category == QChar::Other_Format || category == QChar::Other_Control) && c != '\t' &&
        c != '\n' && c != '\r';
    if (!unassigned || !DrawsNothing(c)) {
      EXPECT_EQ(DrawsNothing(c), qt_draws_nothing) << Hex(c);
    }
    EXPECT_EQ(IsSpaceSeparator(c), category == QChar::Separator_Space) << Hex(c);
    EXPECT_EQ(IsLineSeparator(c),
              category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
        << Hex(c);
    format += category == QChar::Other_Format;
    spaces += category == QChar::Separator_Space;
  }
  EXPECT_GT(format, 150);
  EXPECT_EQ(spaces, 17);
}

TEST(Drawn, LeavesOutWhatDrawsNothingAndKeepsTheRest) {
  const QString man = QString::fromUcs4(U"\U0001F468");
  const struct {
    const char* name;
    QString text, drawn;
  } cases[] = {
      {"plain", QStringLiteral("200"), QStringLiteral("200")},
      {"empty", QString(), QString()},
      {"zero-width space", QStringLiteral("2\u200B00"), QStringLiteral("200")},
      {"bidi controls", QStringLiteral("\u202E2\u200F0\u20660\u2069\u202C"), QStringLiteral("200")},
      {"controls",
       QStringLiteral("2") + QChar(0) +
           QStringLiteral("\b0\x7f"
                          "0"),
       QStringLiteral("200")},
      {"tab, line feed, carriage return stay", QStringLiteral("\t2\n0\r0"),
       QStringLiteral("\t2\n0\r0")},
      {"blanks stay", QStringLiteral("2\u00A00\u20280\u3000"),
       QStringLiteral("2\u00A00\u20280\u3000")},
      {"a family loses its joiners", man + QStringLiteral("\u200D") + man, man + man},
      {"a tag beyond the first plane", QStringLiteral("7") + QString::fromUcs4(U"\U000E0041"),
       QStringLiteral("7")},
      {"a lone surrogate stays", QStringLiteral("7") + QChar(0xD800),
       QStringLiteral("7") + QChar(0xD800)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Drawn(c.text), c.drawn);
    EXPECT_EQ(AllDrawn(c.text), c.text == c.drawn);
  }
}

TEST(DrawnPosition, CountsOnlyWhatIsDrawnBeforeIt) {
  const QString text =
      QStringLiteral("\u200B2\u200D0") + QString::fromUcs4(U"\U000E0041") + QStringLiteral("0");
  const int expected[] = {0, 0, 1, 1, 2, 2, 2, 3};  // at each offset, the end too
  ASSERT_EQ(text.size() + 1, static_cast<qsizetype>(std::size(expected)));
  for (qsizetype at = 0; at <= text.size(); ++at)
    EXPECT_EQ(DrawnPosition(text, at), expected[at]) << "offset " << at;
}

}  // namespace
}  // namespace widmark
