/*
 * Checks the words, titles and buttons of the program's message boxes against a second copy of the
 * Japanese texts written out here, comparing code points so that look-alike characters and blanks
 * cannot pass for each other. Tests name a box by dialog name and index; BoxAt turns that pair
 * into the program's own box, and LineOf picks a line of it. The table kExpectedBoxes drives the
 * parameterised tests and is walked again by the tests that look through all the dialog texts for
 * blanks, look-alikes, figures and the longest line. RequestOf is checked as the step that joins a
 * box's lines into one prompt. The boxes shown around printing have a table and tests of their own
 * at the end.
 */
#include "texts/dialog_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/text_compare.h"

namespace widmark {
namespace {

// The dialogs by the names these tests give them.
Dialog DialogNamed(std::string_view name) {
  // The names are the strings that the tables below carry in their dialog fields. A dialog added
  // to the program needs an entry here before a table row can name it. "Inquiry" is absent because
  // BoxAt answers it before coming here.
  constexpr std::pair<std::string_view, Dialog> kNames[] = {{"Purpose", Dialog::Purpose},
                                                            {"Ruling", Dialog::Ruling},
                                                            {"Warning", Dialog::Warning},
                                                            {"Effects", Dialog::Effects},
                                                            {"Defaults", Dialog::Defaults}};
  // Both sides are string_views, so the match is by content and not by the address of a literal.
  for (const auto& [named, dialog] : kNames)
    if (named == name) return dialog;
  // A misspelt name in a table ends the test with this message, so it cannot quietly compare some
  // other box.
  throw std::out_of_range("no dialog named " + std::string(name));
}

// Every box by the dialog that shows it and its place. The inquiry's boxes
// are 0 the question, 1 the answer to Yes, 2 the answer to any other reply.
const BoxText& BoxAt(std::string_view dialog, std::size_t index) {
  // The inquiry is not one of the Dialog values: its boxes are named members of InquiryDialog, so
  // they get their indices here. This branch has to come before DialogNamed, which would throw for
  // the name.
  if (dialog == "Inquiry") {
    const InquiryDialog& inquiry = Inquiry();
    if (index == 0) return inquiry.question;
    if (index == 1) return inquiry.yes_answer;
    if (index == 2) return inquiry.other_answer;
    throw std::out_of_range("the inquiry has three boxes");
  }
  // The reference returned below outlives this local, so BoxesOf has to hand out a view of lasting
  // storage and not a container of its own.
  const auto boxes = BoxesOf(DialogNamed(dialog));
  if (index >= boxes.size()) throw std::out_of_range("no such box");
  return boxes[index];
}

// Line n of a box, counting from 1.
std::string_view LineOf(const BoxText& box, std::size_t line) {
  // Zero is refused by itself because line is unsigned: 0 - 1 would wrap round to a huge index.
  // For a box of 9 lines, 1 to 9 are accepted and give lines[0] to lines[8].
  if (line == 0 || line > box.lines.size()) throw std::out_of_range("no such line");
  return box.lines[line - 1];
}

// The same decoding as EXPECT_SAME_TEXT, but held in a string, so that the tests can join runs of
// blanks with +, cut with substr and search with find.
std::u32string Points(std::string_view text) {
  const auto points = testing::CodePoints(text);
  return {points.begin(), points.end()};
}

// Runs of one kind of blank, joined where a line mixes them: Ascii(1) + Ideographic(1) is U+0020
// followed by U+3000. The order counts when they are compared.
std::u32string Ascii(std::size_t count) { return std::u32string(count, U'\u0020'); }
std::u32string Ideographic(std::size_t count) { return std::u32string(count, U'\u3000'); }

// Just the two blanks the texts use. A tab or a no-break space is not a blank here; the look-alike
// test below refuses those outright.
bool IsBlank(char32_t point) { return point == U'\u0020' || point == U'\u3000'; }

// An empty line does not count as a line of blanks, although all_of would say so of an empty
// range. That keeps the two sets of LineShape apart.
bool OnlyBlanks(std::string_view line) {
  const std::u32string points = Points(line);
  return !points.empty() && std::all_of(points.begin(), points.end(), IsBlank);
}

// The lines of every box, written out again from the texts the boxes are to
// show. Every blank is an escape (U+0020 or U+3000) and so is every character
// with a look-alike (U+FF5E, U+30FB, U+FF08/U+FF09, U+FF0D, U+FF1F, U+30AA
// against U+30A9, the item letters U+30A4 and U+30ED, full-width digits and
// point, and the ideographic comma U+3001 and full stop U+3002 against their
// half-width forms), so a slip in the data cannot hide behind the same slip
// here.
struct ExpectedBox {
  // "Inquiry" or one of the names in DialogNamed. It is a plain pointer, so comparing it with a
  // literal needs a string_view on one side.
  const char* dialog;
  // Counts from 0, as BoxAt takes it, while the test names and failure messages count boxes from
  // 1.
  std::size_t index;
  const char* title;
  ButtonSet buttons;
  // Views of string literals, which last for the whole program, so copying a row into a test
  // parameter is sound.
  std::vector<std::string_view> lines;
};

const std::vector<ExpectedBox> kExpectedBoxes = {
    {"Purpose",
     0,
     "使用目的",
     ButtonSet::OkOnly,
     {
         "\u0020\u30A4\u3000前日の夜\u3001深酒を飲んだような場合\u3001翌朝\u3001アルコールが残っている場合があります\u3002\u3000",
         "\u0020",
         "\u0020\u0020\u0020\u0020\u0020このような場合\u3001確認のため使用して下さい\u3002\u0020\u3000",
         "\u0020",
         "\u0020\u0020\u0020\u0020この場合\u3001慎重に計算させるため\u3001最も安全\u30FB被検査者に不利な数値\u3001\u3000",
         "\u0020\u3000",
         "\u0020\u3000"
         "1\u3000飲酒開始後の経過時間欄には「飲酒終了時からの経過時間」を入力し\u3001\u3000",
         "\u0020\u3000",
         "\u0020\u3000"
         "2\u3000体内分布係数は「0.6」を\u3001\u3000",
         "\u0020\u3000",
         "\u0020\u3000"
         "3\u3000アルコール減少率は最低値「0.11」を入力して\u3001\u3000",
         "\u3000\u3000",
         "\u0020\u0020\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000計算して下さい\u3002\u3000",
         "",
         "\u0020\u0020\u30ED\u3000警察\u3001検察庁はウィドマーク法により\u3001酒気帯び運転を事件として立件する場合があります\u3002",
         "\u0020",
         "\u0020\u0020\u0020\u0020\u0020\u0020警察\u3001検察庁の計算が正しいか否かの確認に使用して下さい\u3002",
     }},
    {"Purpose",
     1,
     "ご注意",
     ButtonSet::OkOnly,
     {
         "\u3000この計算方法を一般の人に教えることについては\u3001ご注意下さい\u3002",
         "\u0020",
         "\u0020\u0020「保有アルコール量が\uFF10\uFF0E\uFF11\uFF15ミリグラム未満であれば\u3001酒気帯び運転が許される」というような\uFF0D「とんでもない誤解」\uFF0Dを\u3001一般の人に招くおそれがあるからです\u3002\u3000",
         "\u0020",
         "\u0020\u0020一般の人向けには\u3001被検査者に最も不利な\u3001安全な計算方法\u3001既定値を採用したプログラムを別途作成しています\u3002",
     }},
    {"Ruling",
     0,
     "判決例",
     ButtonSet::OkOnly,
     {
         "大阪地裁平成\uFF11\uFF19年\uFF16月\uFF11\uFF11日判決は\u3001\u0020",
         "",
         "ウィドマーク法により酒気帯びの有無を判定するためには\u3001被検査者に最も有利な条件で計算すべきであると判示し",
         "",
         "飲酒開始時からの経過時間を使用し\u3001\u0020",
         "",
         "アルコール分布係数\u3001アルコール減少率などは被検査者に最も有利な数値0.96\u3001\u0020"
         "0.19を使用し\u3001\u0020",
         "",
         "エチルアルコールの比重については0.7947を使用しています\u3002",
     }},
    {"Warning",
     0,
     "地獄への警告",
     ButtonSet::OkOnly,
     {
         "飲酒運転の危険性や悲惨な事故が報道されているにもかかわらず\u3001懲りない人がいます\u3002",
         "",
         "体内分布係数を0.6と入力し\u3001アルコール減少率を0.11と入力して計算して下さい\u3002体内アルコールの想定\u3001最大量が表示されます\u3002\u0020",
         "",
         "飲酒運転をするあなたは\u3001人間としての優しさはなく\u3001自分のことのみを考える利己的な人なのでしょう\u3002",
         "",
         "地獄に堕ちて下さい\u3002",
         "",
         "神は\u3001見ています\u3002",
     }},
    {"Effects",
     0,
     "影響",
     ButtonSet::OkOnly,
     {
         "呼気濃度0.1\uFF5E"
         "0.5mg\u30FB\u30FB\u30FBほろ酔い",
         "",
         "\u30FB\u30FB\u30FBいわゆる「ほろ酔い」は\u3001脳の理性をつかさどる部分\u3001大脳新皮質がアルコールの影響を受けている状態です\u3002抑制する能力が低下して\u3001気分が高揚し\u3001気が大きくなったりします\u3002思考力\u3001判断力\u3001集中力などが鈍り\u3001反射神経や動体視力にも重大な影響があります\u3002\u0020",
         "",
         "呼気濃度0.5\uFF5E"
         "1mg\u30FB\u30FB\u30FB酩酊",
         "",
         "\u30FB\u30FB\u30FBアルコールの影響が\u3001大脳新皮質から内側の大脳辺縁系や小脳にまで広がると酔っ払いの状態になります\u3002感情や運動をつかさどる脳の機能が低下するため\u3001感情の起伏が激しくなったり\u3001千鳥足になったりします\u3002",
         "",
         "呼気濃度1\uFF5E"
         "1.5mg\u30FB\u30FB\u30FB泥酔",
         "",
         "大脳辺縁系や小脳まで\u3001すっかりアルコールの影響を受けて\u3001酔いつぶれた状態です\u3002言語がめちゃくちゃになったり\u3001意識がはっきりしなくなり\u3001まともに立てなくなったりします\u3002",
     }},
    {"Defaults",
     0,
     "ディフ\u30AAルト数値",
     ButtonSet::OkOnly,
     {
         "ディフ\u30A9ルト数値は\u3001",
         "",
         "アルコール体内分布率は日本人の最大値0.96\uFF08"
         "0.6\uFF5E"
         "0.96\uFF09を\u3001",
         "",
         "アルコール減少率は最大値0.19\uFF08"
         "0.11\uFF5E"
         "0.19\uFF09を\u3001",
         "",
         "血中量の呼気量への換算率は1/2000\uFF08"
         "1900\uFF5E"
         "2300\uFF09を入力しています\u3002",
         "",
         "計算目的に適した数値に入力し直して\u3001計算してみて下さい\u3002",
     }},
    {"Inquiry",
     0,
     "お尋ね",
     ButtonSet::YesNo,
     {
         "このプログラムを\u3001作成者に無断でコピーしたり\u3001インストールしたり\u3001添付ファイルで送信したりしましたか\uFF1F",
     }},
    {"Inquiry",
     1,
     "お遊びです",
     ButtonSet::OkOnly,
     {
         "\uFF0D\uFF0D\uFF0D\u3000警告\u3000\uFF0D\uFF0D\uFF0D",
         "",
         "プログラムの著作物を複製する権利は\u3001著作権法により\u3001その著作者が専有しています\u3002無断で複製すると\u3001複製権の侵害になります\u3002",
         "",
         "複製権を侵害すると\u3001刑事罰や損害賠償の対象となることがあります\u3002\u0020",
         "",
         "(著作権法のお勉強です(^_\u0020^),,,,,)\u3000冗談です\u3002",
     }},
    {"Inquiry",
     2,
     "お遊びです",
     ButtonSet::OkOnly,
     {
         "失礼しました\u3002どうぞ\u3001ご使用下さい\u3002",
     }},
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failure would show the raw bytes of the struct.
void PrintTo(const ExpectedBox& box, std::ostream* out) {
  *out << box.dialog << " box " << box.index + 1;
}

// Makes the last part of each test's name, so {"Purpose", 1} becomes PurposeBox2. GoogleTest wants
// these names unique and made of letters and digits, which is why they hold no blank, unlike the
// text of PrintTo.
std::string BoxName(const ::testing::TestParamInfo<ExpectedBox>& info) {
  return std::string(info.param.dialog) + "Box" + std::to_string(info.param.index + 1);
}

// Carries no state; it ties the four tests below to the rows of kExpectedBoxes, each test running
// once for each row.
class EveryBox : public ::testing::TestWithParam<ExpectedBox> {};

TEST_P(EveryBox, HasItsTitleButtonsAndLinesCodePointByCodePoint) {
  const ExpectedBox& want = GetParam();
  const BoxText& box = BoxAt(want.dialog, want.index);
  EXPECT_SAME_TEXT(want.title, box.title);
  EXPECT_EQ(want.buttons, box.buttons);
  // Has to stop the test on a mismatch, since the loop indexes both lists by the length of the
  // expected one.
  ASSERT_EQ(want.lines.size(), box.lines.size());
  for (std::size_t i = 0; i < want.lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    EXPECT_SAME_TEXT(want.lines[i], box.lines[i]);
  }
}

// Joins the expected lines by itself and not the program's, so a fault in either the data or the
// joining shows. A box of one line gets no CR LF at all.
TEST_P(EveryBox, RequestHasThePromptOfItsLinesWithCrLfBetweenThem) {
  const ExpectedBox& want = GetParam();
  std::string prompt;
  for (std::size_t i = 0; i < want.lines.size(); ++i) {
    if (i > 0) prompt += "\r\n";
    prompt += want.lines[i];
  }
  const MessageRequest request = RequestOf(BoxAt(want.dialog, want.index));
  EXPECT_SAME_TEXT(want.title, request.Title);
  EXPECT_SAME_TEXT(prompt, request.Prompt);
  EXPECT_EQ(want.buttons, request.Buttons);
}

TEST_P(EveryBox, PromptHasNoLineBreakAtEitherEndAndNoStrayCrOrLf) {
  const BoxText& box = BoxAt(GetParam().dialog, GetParam().index);
  const std::string prompt = RequestOf(box).Prompt;
  // Needed twice over: front() and back() are undefined on an empty string, and a box without
  // lines, whose prompt is empty, would make lines.size() - 1 wrap below.
  ASSERT_FALSE(prompt.empty());
  EXPECT_NE(prompt.front(), '\r');
  EXPECT_NE(prompt.front(), '\n');
  EXPECT_NE(prompt.back(), '\r');
  EXPECT_NE(prompt.back(), '\n');
  // Counts each CR, which the check beside it requires to have its LF. As each LF must also have a
  // CR before it, the count is that of whole pairs.
  std::size_t pairs = 0;
  for (std::size_t i = 0; i < prompt.size(); ++i) {
    if (prompt[i] == '\n') {
      EXPECT_TRUE(i > 0 && prompt[i - 1] == '\r') << "LF without CR at " << i;
    }
    if (prompt[i] != '\r') continue;
    EXPECT_TRUE(i + 1 < prompt.size() && prompt[i + 1] == '\n') << "CR without LF at " << i;
    ++pairs;
  }
  // Breaks stand between lines only: the 9 lines of the ruling give 8 pairs. The loop after this
  // makes sure that no pair comes from inside a line.
  EXPECT_EQ(box.lines.size() - 1, pairs);
  for (std::size_t i = 0; i < box.lines.size(); ++i)
    EXPECT_EQ(box.lines[i].find_first_of("\r\n"), std::string_view::npos) << "line " << i + 1;
}

// A box whose first or last line has no words would show a bare question or
// trail off into blank lines.
TEST_P(EveryBox, FirstAndLastLinesHoldWords) {
  const BoxText& box = BoxAt(GetParam().dialog, GetParam().index);
  // The list in the loop below takes front() and back(), which need at least one line.
  ASSERT_FALSE(box.lines.empty());
  // In a box of one line, such as the inquiry's question, first and last are the same line and it
  // is simply checked twice.
  for (std::string_view line : {box.lines.front(), box.lines.back()}) {
    EXPECT_FALSE(line.empty());
    // Does not cover the empty line, for which OnlyBlanks is false; hence the separate expectation
    // before it.
    EXPECT_FALSE(OnlyBlanks(line)) << "\"" << line << "\"";
  }
}

// The parameter's name follows the test's, as in
// Dialogs/EveryBox.FirstAndLastLinesHoldWords/PurposeBox1, which is the form to use in a filter.
INSTANTIATE_TEST_SUITE_P(Dialogs, EveryBox, ::testing::ValuesIn(kExpectedBoxes), BoxName);

// Guards the table of this file as well as the program's: a box added to a dialog fails here until
// it has a row in kExpectedBoxes.
TEST(DialogTable, HoldsTheFiveInformationDialogsInOrderAndEveryBoxIsChecked) {
  std::vector<std::string_view> first_titles;
  std::vector<std::size_t> box_counts;
  std::size_t boxes = 0;
  for (Dialog dialog : kDialogs) {
    const auto shown = BoxesOf(dialog);
    // A dialog without boxes is listed as "(none)", so the comparison below reports it in place of
    // a front() on an empty range.
    first_titles.push_back(shown.empty() ? "(none)" : shown.front().title);
    box_counts.push_back(shown.size());
    boxes += shown.size();
  }
  EXPECT_EQ((std::vector<std::string_view>{"使用目的", "判決例", "地獄への警告", "影響",
                                           "ディフ\u30AAルト数値"}),
            first_titles);
  EXPECT_EQ((std::vector<std::size_t>{2, 1, 1, 1, 1}), box_counts);
  // The 3 are the inquiry's boxes, which kDialogs does not reach: 2 + 1 + 1 + 1 + 1 boxes and 3
  // more make the 9 rows.
  EXPECT_EQ(boxes + 3, kExpectedBoxes.size()) << "a box without expected lines";
}

TEST(DialogTable, EveryDialogHasBoxesOfItsOwnAndAValueOutsideTheEnumerationHasNone) {
  // Identity goes by address and not by text, because separate boxes may share words, as the two
  // answers of the inquiry share their title.
  std::set<const BoxText*> seen;
  for (Dialog dialog : kDialogs)
    for (const BoxText& box : BoxesOf(dialog))
      EXPECT_TRUE(seen.insert(&box).second) << box.title << " is shown by two dialogs";
  // One value below the table and, in the next line, one just past its last place, so that a
  // lookup by position has to hold at both ends.
  EXPECT_TRUE(BoxesOf(static_cast<Dialog>(-1)).empty());
  EXPECT_TRUE(BoxesOf(static_cast<Dialog>(std::size(kDialogs))).empty());
}

// Speaks of the information dialogs and the inquiry alone. The print boxes further down have Yes
// and No where they ask something.
TEST(DialogTable, OnlyTheQuestionOffersYesAndNo) {
  for (Dialog dialog : kDialogs)
    for (const BoxText& box : BoxesOf(dialog))
      EXPECT_EQ(ButtonSet::OkOnly, box.buttons) << box.title;
  EXPECT_EQ(ButtonSet::YesNo, Inquiry().question.buttons);
  EXPECT_EQ(ButtonSet::OkOnly, Inquiry().yes_answer.buttons);
  EXPECT_EQ(ButtonSet::OkOnly, Inquiry().other_answer.buttons);
}

// Uses boxes made up on the spot, so the joining is tested apart from the real texts. Four lines
// give three breaks, and the empty second line leaves two CR LF pairs side by side.
TEST(RequestOf, JoinsWithOneCrLfAndKeepsEmptyAndBlankLines) {
  const std::string_view lines[] = {"a", "", " ", "\u3000b"};
  const MessageRequest request = RequestOf({"T", ButtonSet::YesNo, lines});
  EXPECT_EQ("T", request.Title);
  EXPECT_EQ("a\r\n\r\n \r\n\u3000b", request.Prompt);
  EXPECT_EQ(ButtonSet::YesNo, request.Buttons);

  // Blanks at the ends survive, since nothing is trimmed. The case after it has no lines and gives
  // an empty prompt, without a break.
  const std::string_view one[] = {" x "};
  EXPECT_EQ(" x ", RequestOf({"T", ButtonSet::OkOnly, one}).Prompt);
  EXPECT_EQ("", RequestOf({"T", ButtonSet::OkOnly, {}}).Prompt);
}

// Which lines are empty and which hold only blanks, box by box.
struct LineShape {
  const char* dialog;
  // Counts from 0, whereas the line numbers in the two sets below count from 1.
  std::size_t index;
  // Lines with no characters at all. No line can be in both sets, because OnlyBlanks is false for
  // an empty one.
  std::set<std::size_t> empty;
  std::set<std::size_t> only_blanks;
};

void PrintTo(const LineShape& shape, std::ostream* out) {
  *out << shape.dialog << " box " << shape.index + 1;
}

// A fixture apart from EveryBox because its parameter is of another type; the same nine boxes go
// through it.
class LineShapes : public ::testing::TestWithParam<LineShape> {};

// Collects both sets from the program's box and compares them whole, so a missing line and an
// extra one fail alike.
TEST_P(LineShapes, EmptyLinesAndLinesOfBlanksAreExactlyThese) {
  const BoxText& box = BoxAt(GetParam().dialog, GetParam().index);
  std::set<std::size_t> empty, only_blanks;
  for (std::size_t i = 0; i < box.lines.size(); ++i) {
    if (box.lines[i].empty()) empty.insert(i + 1);
    if (OnlyBlanks(box.lines[i])) only_blanks.insert(i + 1);
  }
  EXPECT_EQ(GetParam().empty, empty);
  EXPECT_EQ(GetParam().only_blanks, only_blanks);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, LineShapes,
    ::testing::Values(LineShape{"Purpose", 0, {14}, {2, 4, 6, 8, 10, 12, 16}},
                      LineShape{"Purpose", 1, {}, {2, 4}}, LineShape{"Ruling", 0, {2, 4, 6, 8}, {}},
                      LineShape{"Warning", 0, {2, 4, 6, 8}, {}},
                      LineShape{"Effects", 0, {2, 4, 6, 8, 10}, {}},
                      LineShape{"Defaults", 0, {2, 4, 6, 8}, {}}, LineShape{"Inquiry", 0, {}, {}},
                      LineShape{"Inquiry", 1, {2, 4, 6}, {}}, LineShape{"Inquiry", 2, {}, {}}),
    [](const auto& test) {
      // The same form of name as BoxName gives, written again because that function takes the
      // parameter type of the other suite.
      return std::string(test.param.dialog) + "Box" + std::to_string(test.param.index + 1);
    });

TEST(LinesOfBlanks, AreTheseBlanksExactly) {
  const BoxText& purpose = BoxAt("Purpose", 0);
  const BoxText& caution = BoxAt("Purpose", 1);
  const struct {
    const BoxText& box;
    std::size_t line;
    std::u32string blanks;
  } cases[] = {
      {purpose, 2, Ascii(1)},
      {purpose, 4, Ascii(1)},
      {purpose, 6, Ascii(1) + Ideographic(1)},
      {purpose, 8, Ascii(1) + Ideographic(1)},
      {purpose, 10, Ascii(1) + Ideographic(1)},
      {purpose, 12, Ideographic(2)},
      {purpose, 16, Ascii(1)},
      {caution, 2, Ascii(1)},
      {caution, 4, Ascii(1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box.title) + " line " + std::to_string(c.line));
    EXPECT_EQ(c.blanks, Points(LineOf(c.box, c.line)));
  }
}

// The blanks at the start and the end of each line that has some, counted;
// every other line begins and ends with a character that is not a blank. A
// line of blanks counts all its blanks as leading.
struct LineEnds {
  const char* dialog;
  std::size_t index;
  // Counts from 1, as LineOf takes it.
  std::size_t line;
  // An empty string here or in trailing is a statement too: that end of the line has no blank.
  std::u32string leading;
  std::u32string trailing;
};

const std::vector<LineEnds> kLineEnds = {
    {"Purpose", 0, 1, Ascii(1), Ideographic(1)},
    {"Purpose", 0, 2, Ascii(1), {}},
    {"Purpose", 0, 3, Ascii(5), Ascii(1) + Ideographic(1)},
    {"Purpose", 0, 4, Ascii(1), {}},
    {"Purpose", 0, 5, Ascii(4), Ideographic(1)},
    {"Purpose", 0, 6, Ascii(1) + Ideographic(1), {}},
    {"Purpose", 0, 7, Ascii(1) + Ideographic(1), Ideographic(1)},
    {"Purpose", 0, 8, Ascii(1) + Ideographic(1), {}},
    {"Purpose", 0, 9, Ascii(1) + Ideographic(1), Ideographic(1)},
    {"Purpose", 0, 10, Ascii(1) + Ideographic(1), {}},
    {"Purpose", 0, 11, Ascii(1) + Ideographic(1), Ideographic(1)},
    {"Purpose", 0, 12, Ideographic(2), {}},
    {"Purpose", 0, 13, Ascii(2) + Ideographic(17), Ideographic(1)},
    {"Purpose", 0, 15, Ascii(2), {}},
    {"Purpose", 0, 16, Ascii(1), {}},
    {"Purpose", 0, 17, Ascii(6), {}},
    {"Purpose", 1, 1, Ideographic(1), {}},
    {"Purpose", 1, 2, Ascii(1), {}},
    {"Purpose", 1, 3, Ascii(2), Ideographic(1)},
    {"Purpose", 1, 4, Ascii(1), {}},
    {"Purpose", 1, 5, Ascii(2), {}},
    {"Ruling", 0, 1, {}, Ascii(1)},
    {"Ruling", 0, 5, {}, Ascii(1)},
    {"Ruling", 0, 7, {}, Ascii(1)},
    {"Warning", 0, 3, {}, Ascii(1)},
    {"Effects", 0, 3, {}, Ascii(1)},
    {"Inquiry", 1, 5, {}, Ascii(1)},
};

std::pair<std::u32string, std::u32string> EndBlanks(std::string_view line) {
  const std::u32string points = Points(line);
  std::size_t begin = 0, end = points.size();
  while (begin < end && IsBlank(points[begin])) ++begin;
  while (end > begin && IsBlank(points[end - 1])) --end;
  return {points.substr(0, begin), points.substr(end)};
}

TEST(LineEnds, BlanksAtTheStartAndEndAreExactlyTheNamedOnes) {
  // The defaulted comparison gives std::set its order. The dialog is kept as a std::string so that
  // names compare by content; a const char* would compare by address, and the lookup in the second
  // loop could miss.
  struct Where {
    std::string dialog;
    std::size_t index, line;
    auto operator<=>(const Where&) const = default;
  };
  // Filled by the first loop with the lines that have a row and read by the second, which holds
  // the remaining lines to no blanks at either end. The loops therefore have to run in this order.
  std::set<Where> named;
  for (const LineEnds& want : kLineEnds) {
    SCOPED_TRACE(std::string(want.dialog) + " box " + std::to_string(want.index + 1) + " line " +
                 std::to_string(want.line));
    const auto [leading, trailing] = EndBlanks(LineOf(BoxAt(want.dialog, want.index), want.line));
    EXPECT_EQ(want.leading, leading);
    EXPECT_EQ(want.trailing, trailing);
    named.insert({want.dialog, want.index, want.line});
  }
  for (const ExpectedBox& expected : kExpectedBoxes) {
    const BoxText& box = BoxAt(expected.dialog, expected.index);
    for (std::size_t i = 0; i < box.lines.size(); ++i) {
      // Lines are stored counting from 1, hence i + 1; without it the wrong lines would be left
      // out.
      if (named.count({expected.dialog, expected.index, i + 1})) continue;
      SCOPED_TRACE(std::string(expected.dialog) + " box " + std::to_string(expected.index + 1) +
                   " line " + std::to_string(i + 1));
      const auto [leading, trailing] = EndBlanks(box.lines[i]);
      EXPECT_TRUE(leading.empty());
      EXPECT_TRUE(trailing.empty());
    }
  }
}

// The items of box 1 of the purpose dialog: a blank run, the letter or the ASCII digit,
// then one ideographic space.
TEST(PurposeBox, ItemsAreTheKatakanaLettersAndAsciiDigitsEachFollowedByAnIdeographicSpace) {
  const BoxText& purpose = BoxAt("Purpose", 0);
  const struct {
    std::size_t line;
    std::size_t at;
    char32_t item;
  } cases[] = {{1, 1, U'\u30A4'}, {7, 2, U'1'}, {9, 2, U'2'}, {11, 2, U'3'}, {15, 2, U'\u30ED'}};
  for (const auto& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line));
    const std::u32string points = Points(LineOf(purpose, c.line));
    // The checks below read the item and the character after it, so the line must reach at least
    // to at + 1.
    ASSERT_GT(points.size(), c.at + 1);
    // Compared as integers, so that a failure prints plain numbers for characters that look the
    // same.
    EXPECT_EQ(static_cast<std::uint32_t>(c.item), static_cast<std::uint32_t>(points[c.at]));
    EXPECT_EQ(0x3000u, static_cast<std::uint32_t>(points[c.at + 1]));
  }
}

// Decodes first, since a character such as U+30FB takes several bytes in UTF-8 and cannot be
// counted byte by byte.
std::size_t Count(std::string_view text, char32_t point) {
  const std::u32string points = Points(text);
  return static_cast<std::size_t>(std::count(points.begin(), points.end(), point));
}

// The characters that have look-alikes, counted line by line where they
// belong.
TEST(LookAlikes, StandWhereTheyBelongAndHowOften) {
  const struct {
    const char* dialog;
    std::size_t index;
    std::size_t line;  // 0 for the title
    char32_t point;
    // Zero where the character must be absent: the title of the defaults box has one U+30AA and no
    // U+30A9, while its first line has them the other way round.
    std::size_t count;
  } cases[] = {
      {"Purpose", 0, 5, U'\u30FB', 1},  {"Purpose", 1, 3, U'\uFF0D', 2},
      {"Effects", 0, 1, U'\uFF5E', 1},  {"Effects", 0, 1, U'\u30FB', 3},
      {"Effects", 0, 3, U'\u30FB', 3},  {"Effects", 0, 5, U'\uFF5E', 1},
      {"Effects", 0, 5, U'\u30FB', 3},  {"Effects", 0, 7, U'\u30FB', 3},
      {"Effects", 0, 9, U'\uFF5E', 1},  {"Effects", 0, 9, U'\u30FB', 3},
      {"Defaults", 0, 0, U'\u30AA', 1}, {"Defaults", 0, 0, U'\u30A9', 0},
      {"Defaults", 0, 1, U'\u30A9', 1}, {"Defaults", 0, 1, U'\u30AA', 0},
      {"Defaults", 0, 3, U'\uFF08', 1}, {"Defaults", 0, 3, U'\uFF09', 1},
      {"Defaults", 0, 3, U'\uFF5E', 1}, {"Defaults", 0, 5, U'\uFF08', 1},
      {"Defaults", 0, 5, U'\uFF09', 1}, {"Defaults", 0, 5, U'\uFF5E', 1},
      {"Defaults", 0, 7, U'\uFF08', 1}, {"Defaults", 0, 7, U'\uFF09', 1},
      {"Defaults", 0, 7, U'\uFF5E', 1}, {"Inquiry", 0, 1, U'\uFF1F', 1},
      {"Inquiry", 1, 1, U'\uFF0D', 6},  {"Inquiry", 1, 7, U'(', 2},
      {"Inquiry", 1, 7, U')', 2},       {"Inquiry", 1, 7, U'^', 2},
      {"Inquiry", 1, 7, U'_', 1},       {"Inquiry", 1, 7, U',', 5},
  };
  for (const auto& c : cases) {
    const BoxText& box = BoxAt(c.dialog, c.index);
    const std::string_view text = c.line == 0 ? box.title : LineOf(box, c.line);
    // The code point comes last in the message because std::hex stays in force: the box and line
    // numbers written before it remain decimal.
    EXPECT_EQ(c.count, Count(text, c.point))
        << c.dialog << " box " << c.index + 1 << (c.line == 0 ? " title" : " line ")
        << (c.line == 0 ? std::string() : std::to_string(c.line)) << ": U+" << std::hex
        << static_cast<std::uint32_t>(c.point);
  }
}

// Characters that look like the ones the texts use and must not stand in
// for them anywhere: tildes and wave dashes, other middle dots, other dashes
// and minus signs, the ASCII question mark, other spaces and tabs.
TEST(LookAlikes, NoTitleOrLineHoldsACharacterThatOnlyLooksRight) {
  // The last two are kanji that resemble the katakana U+30ED and U+30A8. The ASCII hyphen and
  // question mark are refused as well, so a new dialog text has to use the full-width forms or
  // this list must change.
  const char32_t impostors[] = {U'~',      U'\u301C', U'\u223C', U'\u00B7', U'\uFF65', U'\u2022',
                                U'-',      U'\u2010', U'\u2011', U'\u2012', U'\u2013', U'\u2014',
                                U'\u2015', U'\u2212', U'?',      U'\u00A0', U'\u2002', U'\u2003',
                                U'\u2009', U'\u200B', U'\t',     U'\u53E3', U'\u5DE5'};
  for (const ExpectedBox& expected : kExpectedBoxes) {
    const BoxText& box = BoxAt(expected.dialog, expected.index);
    // The title goes through the same search as the lines.
    std::vector<std::string_view> texts = {box.title};
    texts.insert(texts.end(), box.lines.begin(), box.lines.end());
    for (std::string_view text : texts)
      for (char32_t impostor : impostors)
        EXPECT_EQ(0u, Count(text, impostor))
            << expected.dialog << " box " << expected.index + 1 << ": U+" << std::hex
            << static_cast<std::uint32_t>(impostor) << " in \"" << text << "\"";
  }
}

// ASCII brackets belong to the emoticon alone; the ranges use full-width ones.
TEST(LookAlikes, AsciiBracketsOnlyInTheEmoticon) {
  for (const ExpectedBox& expected : kExpectedBoxes) {
    const BoxText& box = BoxAt(expected.dialog, expected.index);
    for (std::size_t i = 0; i < box.lines.size(); ++i) {
      if (expected.dialog == std::string_view("Inquiry") && expected.index == 1 && i == 6) continue;
      // Searching bytes is enough here: in UTF-8 the bytes of a longer character are all above the
      // ASCII range, so none can be mistaken for a bracket.
      EXPECT_EQ(std::string_view::npos, box.lines[i].find_first_of("()"))
          << expected.dialog << " box " << expected.index + 1 << " line " << i + 1;
    }
  }
}

bool IsFullWidthFigure(char32_t point) {
  return (point >= U'\uFF10' && point <= U'\uFF19') || point == U'\uFF0E';
}

// The date of the ruling and the 0.15 of the caution are full-width; every
// other figure is ASCII.
TEST(Figures, FullWidthOnlyInTheDateOfTheRulingAndInTheCaution) {
  for (const ExpectedBox& expected : kExpectedBoxes) {
    const BoxText& box = BoxAt(expected.dialog, expected.index);
    for (std::size_t i = 0; i < box.lines.size(); ++i) {
      const std::u32string points = Points(box.lines[i]);
      const bool full_width = std::any_of(points.begin(), points.end(), IsFullWidthFigure);
      const bool may_be =
          (expected.dialog == std::string_view("Ruling") && i == 0) ||
          (expected.dialog == std::string_view("Purpose") && expected.index == 1 && i == 2);
      EXPECT_EQ(may_be, full_width)
          << expected.dialog << " box " << expected.index + 1 << " line " << i + 1;
    }
  }
  // The loop above only asks whether some full-width figure is there; these rows give the whole
  // date and the whole number in the order they must appear.
  const struct {
    std::string_view line;
    std::u32string figures;
  } full_width[] = {
      {BoxAt("Ruling", 0).lines[0], U"\uFF11\uFF19\u5E74\uFF16\u6708\uFF11\uFF11\u65E5"},
      {BoxAt("Purpose", 1).lines[2], U"\uFF10\uFF0E\uFF11\uFF15"},
  };
  for (const auto& c : full_width) {
    EXPECT_NE(std::u32string::npos, Points(c.line).find(c.figures)) << c.line;
    // Rules out a mixed spelling, with one digit or the point left in ASCII somewhere in the same
    // line.
    EXPECT_EQ(std::string_view::npos, c.line.find_first_of("0123456789.")) << c.line;
  }
}

TEST(DefaultsBox, TitleAndFirstLineSpellTheWordWithLargeAndSmallO) {
  const BoxText& defaults = BoxAt("Defaults", 0);
  std::u32string title = Points(defaults.title);
  const std::u32string first = Points(LineOf(defaults, 1));
  // The title is the word alone, eight code points, with the O fourth, at index 3. Both sizes are
  // asserted because the code below indexes and cuts by them.
  ASSERT_EQ(8u, title.size());
  ASSERT_GE(first.size(), 8u);
  EXPECT_EQ(0x30AAu, static_cast<std::uint32_t>(title[3]));
  EXPECT_EQ(0x30A9u, static_cast<std::uint32_t>(first[3]));
  // Puts the small O into the copy of the title, after which it has to equal the first eight code
  // points of the line. Any other difference between the two spellings would remain and fail.
  title[3] = U'\u30A9';
  EXPECT_EQ(title, first.substr(0, 8)) << "apart from the O the word is the same";
}

// Pins the greatest width a box has to cope with, in code points and not bytes, and that no second
// line is as long.
TEST(LongestLine, IsLine3OfTheEffectsBoxWith125CodePoints) {
  std::size_t longest = 0;
  std::vector<std::tuple<std::string, std::size_t, std::size_t>> where;
  for (const ExpectedBox& expected : kExpectedBoxes) {
    const BoxText& box = BoxAt(expected.dialog, expected.index);
    for (std::size_t i = 0; i < box.lines.size(); ++i) {
      const std::size_t length = Points(box.lines[i]).size();
      // A longer line empties the list and sets the new length, and the equality test after it
      // then takes that same line in. A line of equal length is added without clearing, so a tie
      // would show as two entries.
      if (length > longest) {
        where.clear();
        longest = length;
      }
      if (length == longest) where.emplace_back(expected.dialog, expected.index, i + 1);
    }
  }
  EXPECT_EQ(125u, longest);
  EXPECT_EQ((std::vector<std::tuple<std::string, std::size_t, std::size_t>>{{"Effects", 0, 3}}),
            where);
}

TEST(Inquiry, QuestionIsOneLineEndingInAFullWidthQuestionMark) {
  const BoxText& question = Inquiry().question;
  // Spelled by code point here and by character in kExpectedBoxes, so the two writings check each
  // other.
  EXPECT_SAME_TEXT("\u304A\u5C0B\u306D", question.title);
  ASSERT_EQ(1u, question.lines.size());
  const std::u32string points = Points(question.lines[0]);
  ASSERT_FALSE(points.empty());
  EXPECT_EQ(0xFF1Fu, static_cast<std::uint32_t>(points.back()));
}

TEST(Inquiry, BothAnswersShareTheirTitleAndOnlyTheirPromptsDiffer) {
  const InquiryDialog& inquiry = Inquiry();
  EXPECT_SAME_TEXT("\u304A\u904A\u3073\u3067\u3059", inquiry.yes_answer.title);
  EXPECT_SAME_TEXT(inquiry.yes_answer.title, inquiry.other_answer.title);
  // Needed beside the shared title: with the same prompt too, the user could not tell the two
  // answers apart.
  EXPECT_NE(RequestOf(inquiry.yes_answer).Prompt, RequestOf(inquiry.other_answer).Prompt);
  EXPECT_EQ(7u, inquiry.yes_answer.lines.size());
  EXPECT_EQ(1u, inquiry.other_answer.lines.size());
}

TEST(Inquiry, YesAnswerOpensWithTheFramedWarningAndEndsWithTheJoke) {
  const BoxText& yes = Inquiry().yes_answer;
  ASSERT_EQ(7u, yes.lines.size());
  // Three full-width hyphens and one ideographic space stand on each side of the word, with no
  // ASCII character among them.
  EXPECT_EQ(U"\uFF0D\uFF0D\uFF0D\u3000\u8B66\u544A\u3000\uFF0D\uFF0D\uFF0D", Points(yes.lines[0]));
  const std::u32string fifth = Points(yes.lines[4]);
  // Keeps size() - 2 from wrapping round in the substr below. The two characters cut off are the
  // full stop and the ASCII blank after it.
  ASSERT_GE(fifth.size(), 2u);
  EXPECT_EQ(U"\u3002\u0020", fifth.substr(fifth.size() - 2));
  const std::u32string last = Points(yes.lines[6]);
  // The blank inside the emoticon is an ASCII one and the blank before the last words is
  // ideographic. The bracket at the front of the line is the outer one, closed after the five
  // commas.
  EXPECT_NE(std::u32string::npos,
            last.find(U"(^_\u0020^),,,,,)\u3000\u5197\u8AC7\u3067\u3059\u3002"));
  EXPECT_EQ(U'(', last.front());
}

// The boxes of a print: what became of its job, the question before a
// second one, and the box that waits for the printers.
struct PrintBox {
  const char* name;
  // Held by reference, so the functions that supply the boxes must return boxes that last as long
  // as the tests run.
  const BoxText& box;
  ButtonSet buttons;
  // The leading ASCII blank belongs to each line and is written out in the rows below.
  std::vector<std::string> lines;
};

void PrintTo(const PrintBox& box, std::ostream* os) { *os << box.name; }

class PrintBoxes : public ::testing::TestWithParam<PrintBox> {};

// The title is not part of a row because all of these boxes share it. The lines are compared
// exactly and then held to the rule for blanks, which also judges the expected texts.
TEST_P(PrintBoxes, HaveTheirTitleButtonsAndLinesCodePointByCodePoint) {
  const BoxText& box = GetParam().box;
  EXPECT_SAME_TEXT("印刷", box.title);
  EXPECT_EQ(box.buttons, GetParam().buttons);
  ASSERT_EQ(box.lines.size(), GetParam().lines.size());
  for (std::size_t i = 0; i < box.lines.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_SAME_TEXT(GetParam().lines[i], box.lines[i]);
    // Each line opens with one ASCII blank, as the print-failure box does,
    // and holds no other blank.
    const std::u32string points = Points(box.lines[i]);
    // front() in the next check needs a character to look at.
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.front(), U' ');
    // IsBlank takes in the ideographic space as well, so one after a full stop, or a second
    // leading blank, makes the count 2 and fails.
    EXPECT_EQ(std::count_if(points.begin(), points.end(), IsBlank), 1);
  }
}

// Three rows describe a job that still waits and ask whether to cancel it, two report one that has
// ended, and the last two are boxes that belong to no PrintNotice value. A new notice needs a row
// here for its words to be checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintBoxes,
    ::testing::Values(
        PrintBox{
            "NotReached",
            PrintNoticeBox(PrintNotice::NotReached),
            ButtonSet::YesNo,
            {" プリンターの電源が切れているか、プリンターにつながらないため、印刷が進みません。",
             " この印刷を取り消しますか。",
             " （「いいえ」を選ぶと、プリンターが使えるようになりしだい印刷されます。）"}},
        PrintBox{"Jammed",
                 PrintNoticeBox(PrintNotice::Jammed),
                 ButtonSet::YesNo,
                 {" プリンターで紙が詰まっているため、印刷が進みません。",
                  " 詰まった紙を取り除くと、印刷が続きます。", " この印刷を取り消しますか。"}},
        PrintBox{
            "NeedsAttention",
            PrintNoticeBox(PrintNotice::NeedsAttention),
            ButtonSet::YesNo,
            {" プリンターが印刷できない状態のため、印刷が進みません（用紙切れ、カバーが開いているなど）。",
             " プリンターを確かめてください。", " この印刷を取り消しますか。"}},
        PrintBox{"EndedAtPrinter",
                 PrintNoticeBox(PrintNotice::EndedAtPrinter),
                 ButtonSet::OkOnly,
                 {" 印刷がプリンターで中止され、最後まで印刷されませんでした。",
                  " プリンターを確かめてください。"}},
        PrintBox{"Refused",
                 PrintNoticeBox(PrintNotice::Refused),
                 ButtonSet::OkOnly,
                 {" プリンターがこの印刷を受け付けませんでした。何も印刷されていません。",
                  " プリンターを確かめてください。"}},
        PrintBox{
            "EarlierPrintWaiting",
            EarlierPrintWaitingBox(),
            ButtonSet::YesNo,
            {" 前に印刷したものが、まだプリンターから出ていません。", " もう一部印刷しますか。"}},
        PrintBox{"Failed",
                 PrintFailedBox(),
                 ButtonSet::OkOnly,
                 {" 印刷できませんでした。プリンターを確かめてください。"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PrintNoticeBox, EveryNoticeHasABoxOfItsOwnAndOnlyThoseOfAJobStillWaitingAskToCancel) {
  // Gathers the addresses of the boxes. Two notices sharing a box would leave fewer entries than
  // there are notices, which the size check after the loop catches.
  std::set<const BoxText*> boxes;
  for (PrintNotice notice : kPrintNotices) {
    const BoxText& box = PrintNoticeBox(notice);
    boxes.insert(&box);
    // Names the notices that leave something to cancel. A new notice is expected to have only OK
    // unless it is added here.
    const bool waiting = notice == PrintNotice::NotReached || notice == PrintNotice::Jammed ||
                         notice == PrintNotice::NeedsAttention;
    EXPECT_EQ(box.buttons, waiting ? ButtonSet::YesNo : ButtonSet::OkOnly);
    if (waiting) {
      // Searches the joined prompt, so the question may stand in any line: it is the second of
      // NotReached and the third of Jammed.
      EXPECT_NE(RequestOf(box).Prompt.find("この印刷を取り消しますか。"), std::string::npos);
    }
  }
  EXPECT_EQ(boxes.size(), std::size(kPrintNotices));
  // A value outside the enumeration gets the general failure box, the very same object and not one
  // with equal words, so there is still something to show.
  EXPECT_EQ(&PrintNoticeBox(static_cast<PrintNotice>(99)), &PrintFailedBox());
}

// This box carries the text of its one button in place of a ButtonSet, so the button's label is
// compared like the lines.
TEST(PrinterListWaitingBox, SaysWhatIsAskedAndOffersOnlyCancel) {
  const WaitingBoxText& box = PrinterListWaitingBox();
  EXPECT_SAME_TEXT("印刷", box.title);
  EXPECT_SAME_TEXT("キャンセル", box.button);
  // Stops the test before lines[0] and lines[1] are read if the box has fewer than two.
  ASSERT_EQ(box.lines.size(), 2u);
  EXPECT_SAME_TEXT(" 印刷システムにプリンターの一覧を問い合わせています。", box.lines[0]);
  EXPECT_SAME_TEXT(" しばらくお待ちください。", box.lines[1]);
}

}  // namespace
}  // namespace widmark
