/*
 * Holds the window's whole design as one constant table and hands it out in the forms its readers
 * need. A row gives a control's place, font, colours and text, and for a button the command that a
 * press runs. Form1Controls shows the rows as they stand, StackingOrder sorts pointers to them,
 * and InitialInputTexts copies out the texts of the text boxes. The order of the rows therefore
 * carries meaning, and so does paint_order for the labels. A check at compile time ties the text
 * boxes to the inputs of the calculation before anything runs.
 */
#include "control_table.h"

#include <algorithm>
#include <array>

#include "ui/window/commands/calculate_command.h"
#include "ui/window/commands/dialog_commands.h"
#include "ui/window/commands/window_commands.h"
#include "ui/window/control_names.h"
#include "ui/window/window_identity.h"

namespace widmark {
namespace {

using enum ControlKind;
using enum TextAlignment;

// Leaves bold and italic at their false defaults. Like the two helpers below, it is constexpr
// because kControls is a constant and its rows call them. A row that names no font keeps size 0,
// which stands for the window's font: Text5 does so and gets the 9 points set in Form1Window.
constexpr ControlFont Points(double points) { return {points}; }
// The values fill ControlFont by position: size, bold, italic. Both flags are bool, so swapping
// those two members in the struct would still compile, and would turn the bold captions italic and
// the italic ones bold.
constexpr ControlFont Bold(double points) { return {points, true, false}; }
// Sets italic without bold. No helper sets both, so a row that wants both has to spell out its
// ControlFont.
constexpr ControlFont Italic(double points) { return {points, false, true}; }

// Labels are painted in paint_order, each later one over the earlier ones;
// every text box and button lies above every label. A label without a font
// (a blank spacer) and the few controls that name none use the window's font.
// Label19, Label41, Label42 and Label47 carry the program's credits; Label48, the
// fifth credit label, is blank.
// Each row names only what differs from a plain control; GCC warns about the
// members left to their defaults, which is the point of the notation.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr std::array kControls = std::to_array<ControlDef>({
    {.name = "Label1", .kind = Label, .rect = {0, 0, 9615, 9135}, .font = Bold(15.75),
     .text_colour = 0x000080, .alignment = Centre, .paint_order = 1,
     .text = "\u3000ウィドマーク法呼気中アルコール濃度算定法\u3000"},
    {.name = "Command8", .kind = Button, .rect = {8040, 0, 1335, 495}, .font = Bold(11.25),
     .tab_order = 19, .command = CloseCommand,
     .text = "閉じる"},
    {.name = "Label43", .kind = Label, .rect = {120, 120, 1215, 615}, .paint_order = 41},
    {.name = "Label51", .kind = Label, .rect = {240, 120, 735, 495}, .font = Bold(14.25),
     .text_colour = 0xFF0000, .paint_order = 51,
     .text = "Ver11"},
    {.name = "Label22", .kind = Label, .rect = {7440, 600, 1695, 255}, .font = Points(12),
     .paint_order = 26,
     .text = "アルコール濃度"},
    {.name = "Label2", .kind = Label, .rect = {0, 840, 4695, 495}, .font = Points(12),
     .paint_order = 2,
     .text = "            飲酒日本酒の量（単位はＣＣ）"},
    {.name = "Text1", .kind = TextBox, .rect = {4680, 840, 1935, 345}, .font = Points(14.25),
     .alignment = Right, .sunken = true, .tab_order = 1, .accessible_name = "飲酒日本酒の量（ＣＣ）",
     .text = "200"},
    {.name = "Label11", .kind = Label, .rect = {6600, 840, 1215, 375}, .font = Points(12),
     .paint_order = 10,
     .text = "  ＣＣ"},
    {.name = "Text10", .kind = TextBox, .rect = {7800, 840, 855, 375}, .font = Points(12),
     .alignment = Right, .sunken = true, .tab_order = 12, .accessible_name = "日本酒のアルコール濃度（度）",
     .text = "15"},
    {.name = "Label23", .kind = Label, .rect = {8640, 840, 975, 495}, .font = Points(11.25),
     .alignment = Centre, .paint_order = 27,
     .text = "度"},
    {.name = "Label34", .kind = Label, .rect = {4680, 1200, 4215, 255}, .paint_order = 31},
    {.name = "Label31", .kind = Label, .rect = {8640, 1320, 975, 495}, .font = Points(11.25),
     .alignment = Centre, .paint_order = 28,
     .text = "度"},
    {.name = "Label3", .kind = Label, .rect = {0, 1440, 4695, 495}, .font = Points(12),
     .paint_order = 3,
     .text = "            飲酒ビールの量（単位はＣＣ）"},
    {.name = "Text2", .kind = TextBox, .rect = {4680, 1440, 1935, 345}, .font = Points(14.25),
     .alignment = Right, .sunken = true, .tab_order = 2, .accessible_name = "飲酒ビールの量（ＣＣ）",
     .text = "300"},
    {.name = "Label12", .kind = Label, .rect = {6600, 1440, 2055, 495}, .font = Points(12),
     .paint_order = 11,
     .text = "  ＣＣ"},
    {.name = "Text11", .kind = TextBox, .rect = {7800, 1440, 855, 375}, .font = Points(12),
     .alignment = Right, .sunken = true, .tab_order = 13, .accessible_name = "ビールのアルコール濃度（度）",
     .text = "5"},
    {.name = "Label35", .kind = Label, .rect = {4680, 1800, 3255, 135}, .paint_order = 32},
    {.name = "Label32", .kind = Label, .rect = {8640, 1800, 975, 495}, .font = Points(11.25),
     .alignment = Centre, .paint_order = 29,
     .text = "度"},
    {.name = "Label29", .kind = Label, .rect = {0, 1920, 4695, 375}, .paint_order = 24,
     .text = "               ワインその他のアルコール類"},
    {.name = "Text9", .kind = TextBox, .rect = {4680, 1920, 1935, 375}, .font = Points(14.25),
     .alignment = Right, .sunken = true, .tab_order = 11, .accessible_name = "ワインその他のアルコール類の量（ＣＣ）",
     .text = "0"},
    {.name = "Label30", .kind = Label, .rect = {6600, 1920, 1215, 375}, .font = Points(12),
     .paint_order = 25,
     .text = "  ＣＣ"},
    {.name = "Text12", .kind = TextBox, .rect = {7800, 1920, 855, 375}, .font = Points(12),
     .alignment = Right, .sunken = true, .tab_order = 14, .accessible_name = "ワインその他のアルコール類の濃度（度）",
     .text = "0"},
    {.name = "Label36", .kind = Label, .rect = {4680, 2280, 3135, 255}, .paint_order = 33},
    // 78 blanks push "分" down to the minutes box
    {.name = "Label27", .kind = Label, .rect = {7800, 2280, 1815, 1095}, .font = Points(12),
     .paint_order = 22,
     .text = "                                                                              分"},
    {.name = "Label4", .kind = Label, .rect = {0, 2400, 4695, 375}, .font = Points(12),
     .paint_order = 4,
     .text = "            あなたの体重は（単位はＫｇ）"},
    {.name = "Command4", .kind = Button, .rect = {8400, 2400, 1095, 375}, .tab_order = 16,
     .command = InformationCommand<Dialog::Purpose>,
     .text = "使用目的"},
    {.name = "Text3", .kind = TextBox, .rect = {4680, 2430, 1935, 345}, .font = Points(14.25),
     .alignment = Right, .sunken = true, .tab_order = 3, .accessible_name = "体重（Ｋｇ）",
     .text = "70"},
    {.name = "Label13", .kind = Label, .rect = {6600, 2520, 1215, 255}, .font = Points(12),
     .paint_order = 12,
     .text = "  Ｋｇ"},
    {.name = "Label5", .kind = Label, .rect = {0, 2880, 4695, 615}, .font = Points(12),
     .paint_order = 5,
     .text = "            飲酒開始後の経過時間は"},
    {.name = "Text4", .kind = TextBox, .rect = {4680, 2880, 1215, 495}, .font = Points(14.25),
     .alignment = Right, .sunken = true, .tab_order = 4, .accessible_name = "飲酒開始後の経過時間（時間）",
     .text = "1"},
    {.name = "Label14", .kind = Label, .rect = {6000, 2880, 735, 615}, .font = Points(12),
     .paint_order = 13,
     .text = "  時間"},
    {.name = "Text8", .kind = TextBox, .rect = {6840, 2880, 975, 495}, .font = Points(14.25),
     .alignment = Right, .sunken = true, .tab_order = 10, .accessible_name = "飲酒開始後の経過時間（分）",
     .text = "0"},
    {.name = "Command7", .kind = Button, .rect = {8400, 2880, 1095, 375}, .tab_order = 18,
     .command = InformationCommand<Dialog::Ruling>,
     .text = "判決例"},
    {.name = "Label6", .kind = Label, .rect = {0, 3480, 9615, 615}, .font = Italic(15.75),
     .alignment = Centre, .paint_order = 6,
     .text = "呼気１リットルあたりのアルコール保有ミリグラムの数値です。"},
    {.name = "Label37", .kind = Label, .rect = {0, 4200, 495, 615}, .paint_order = 34},
    {.name = "Command1", .kind = Button, .rect = {480, 4200, 1695, 615}, .font = Bold(12),
     .tab_order = 8, .command = CalculateCommand,
     .text = "計算する"},
    {.name = "Label38", .kind = Label, .rect = {2280, 4200, 255, 615}, .paint_order = 35},
    {.name = "Command2", .kind = Button, .rect = {2520, 4200, 1815, 615}, .font = Bold(12),
     .tab_order = 9, .command = ClearCommand,
     .text = "入力数値抹消"},
    {.name = "Label39", .kind = Label, .rect = {4320, 4200, 255, 615}, .paint_order = 36},
    {.name = kResultLabel, .kind = Label, .rect = {4560, 4200, 3255, 615}, .font = Points(14.25),
     .back_colour = 0xE0E0E0, .alignment = Right, .sunken = true, .paint_order = 19,
     .accessible_name = "計算結果（ミリグラム）", .described_by = "Label18",
     .text = "0"},
    {.name = "Label18", .kind = Label, .rect = {7920, 4200, 1695, 615}, .font = Points(12),
     .paint_order = 20,
     .text = "ミリグラム"},
    {.name = "Label26", .kind = Label, .rect = {0, 4800, 9615, 375}, .paint_order = 21},
    {.name = "Label20", .kind = Label, .rect = {0, 4920, 9615, 255}, .font = Bold(12),
     .text_colour = 0xC00000, .paint_order = 37,
     .text = "酒気帯び運転は、保有アルコール濃度の量にかかわらず、違法です。絶対にやめましょう。"},
    {.name = "Label7", .kind = Label, .rect = {120, 5160, 9255, 495}, .font = Points(11.25),
     .text_colour = 0x0000C0, .paint_order = 44,
     .text = "\u3000この計算は計算目的によりアルコール減少率等の計算の前提となる数値↓↓を変更する必要があります。"},
    {.name = "Label8", .kind = Label, .rect = {360, 5640, 3255, 375}, .font = Bold(12),
     .paint_order = 7,
     .text = "エタノールの比重"},
    {.name = "Text5", .kind = TextBox, .rect = {3120, 5640, 975, 270}, .alignment = Right,
     .sunken = true, .tab_order = 5, .accessible_name = "エタノールの比重", .described_by = "Label15",
     .text = "0.7947"},
    {.name = "Label15", .kind = Label, .rect = {4200, 5640, 5055, 255}, .font = Points(11.25),
     .paint_order = 14,
     .text = " 0.7947以下の数値を使用すべきでしょう。"},
    {.name = "Command11", .kind = Button, .rect = {8280, 5640, 1215, 735}, .font = Bold(11.25),
     .tab_order = 22, .command = InformationCommand<Dialog::Defaults>,
     .text = "既定値\u3000\u3000\u3000の説明"},
    {.name = "Label9", .kind = Label, .rect = {0, 6000, 3135, 255}, .font = Bold(12),
     .paint_order = 8,
     .text = "    アルコール体内分布係数"},
    {.name = "Text6", .kind = TextBox, .rect = {3120, 6000, 975, 270}, .alignment = Right,
     .sunken = true, .tab_order = 6, .accessible_name = "アルコール体内分布係数", .described_by = "Label16",
     .text = "0.96"},
    {.name = "Label16", .kind = Label, .rect = {4080, 6000, 5535, 255}, .font = Points(11.25),
     .paint_order = 15,
     .text = "  被検査者に最も有利な数値は0.96です。"},
    {.name = "Label10", .kind = Label, .rect = {0, 6360, 3135, 255}, .font = Bold(12),
     .paint_order = 9,
     .text = "    体内アルコール減少率"},
    {.name = "Text7", .kind = TextBox, .rect = {3120, 6360, 975, 270}, .alignment = Right,
     .sunken = true, .tab_order = 7, .accessible_name = "体内アルコール減少率", .described_by = "Label17",
     .text = "0.19"},
    {.name = "Label17", .kind = Label, .rect = {4080, 6360, 5535, 255}, .font = Points(11.25),
     .paint_order = 16,
     .text = "\u3000被検査者に最も有利な数値は0.19です。"},
    {.name = "Label21", .kind = Label, .rect = {600, 6600, 495, 495}, .paint_order = 18},
    {.name = "Label49", .kind = Label, .rect = {360, 6720, 3735, 255}, .font = Bold(12),
     .paint_order = 49,
     .text = "血中量の呼気量への換算率"},
    {.name = "Label25", .kind = Label, .rect = {240, 6840, 855, 255}, .paint_order = 43},
    {.name = "Label28", .kind = Label, .rect = {1560, 6960, 2295, 375}, .paint_order = 23},
    {.name = "Label50", .kind = Label, .rect = {960, 7080, 1935, 375}, .font = Bold(9),
     .paint_order = 50,
     .text = "法医学者により見解が異なる\u3000\u30001900～2300"},
    {.name = "Text13", .kind = TextBox, .rect = {3000, 7200, 1095, 270}, .alignment = Right,
     .sunken = true, .tab_order = 23, .accessible_name = "血中量の呼気量への換算率", .described_by = "Label50",
     .text = "2000"},
    {.name = "Label33", .kind = Label, .rect = {0, 7560, 9615, 1935}, .font = Points(11.25),
     .paint_order = 30,
     .text = "\u3000１\u3000この計算書は日本人の統計上の数値を使用して計算しています。２\u3000体調"
             "や内臓疾患の有無と程度等により実際の保有アルコール濃度は異なるものと予想"
             "されます。３\u3000この計算方法の合理性の有無は不明です。４\u3000呼気を直接測定す"
             "る機器を使用した場合の数値との異同は不明です。５\u3000計算プログラムミスがあ"
             "るかもしれません。\u3000ご注意下さい。参考数値と理解して下さい。\u3000\u3000\u3000\u3000\u3000\u3000"
             "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000酒税法のアルコールに関する規定からエタノールの比重は"
             "１５度の環境下における比重を使用すべきでしょう。文献によれば０．７９４７"
             "とされているようです。"},
    {.name = "Command10", .kind = Button, .rect = {0, 9000, 4095, 495}, .font = Bold(12),
     .tab_order = 21, .command = InformationCommand<Dialog::Effects>,
     .text = "酒量と影響・某自動車メーカーより"},
    {.name = "Command9", .kind = Button, .rect = {5160, 9000, 4335, 495}, .font = Bold(12),
     .tab_order = 20, .command = InformationCommand<Dialog::Warning>,
     .text = "飲酒に懲りない人へ・地獄への警告"},
    {.name = "Label40", .kind = Label, .rect = {0, 9600, 9615, 375}, .font = Bold(11.25),
     .text_colour = 0xFF0000, .alignment = Centre, .paint_order = 38,
     .text = "計算結果が正しいか否かの責任は負いません。"},
    {.name = kPrintButton, .kind = Button, .rect = {8400, 9600, 1095, 495}, .font = Bold(9),
     .tab_order = 15, .command = PrintCommand,
     .text = "印刷する"},
    {.name = "Command5", .kind = Button, .rect = {120, 9720, 855, 375}, .tab_order = 17,
     .command = InquiryCommand,
     .text = "お尋ね"},
    {.name = "Label44", .kind = Label, .rect = {0, 10080, 9615, 615}, .font = Bold(14.25),
     .text_colour = 0x800000, .paint_order = 42,
     .text = "－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000飲\u3000酒\u3000運\u3000転\u3000を\u3000撲\u3000滅\u3000し\u3000ょ\u3000う\u3000！\u3000！"},
    {.name = "Label45", .kind = Label, .rect = {0, 10680, 9615, 1095}, .paint_order = 45,
     .text = "\u3000\u3000\u3000\u3000\u3000\u3000\u3000"},
    {.name = "Label46", .kind = Label, .rect = {0, 11280, 9615, 495}, .paint_order = 46,
     .text = "\u3000\u3000\u3000\u3000\u3000"},
    {.name = "Label19", .kind = Label, .rect = {4800, 6720, 4815, 615}, .font = Italic(14.25),
     .paint_order = 17,
     .text = "Widmark法算定計算"},
    {.name = "Label41", .kind = Label, .rect = {4080, 7080, 5415, 255}, .font = Points(12),
     .paint_order = 39,
     .text = "Ver11\u3000呼気中アルコール濃度の概算"},
    {.name = "Label42", .kind = Label, .rect = {0, 9840, 9615, 255}, .font = Points(12),
     .alignment = Centre, .paint_order = 40,
     .text = "このプログラムは、どなたでも自由にお使いいただけます。"},
    {.name = "Label47", .kind = Label, .rect = {0, 10680, 9615, 1815}, .font = Bold(11.25),
     .paint_order = 47,
     .text = "無保証です。計算結果の利用について一切の保証をいたしません。"},
    // Shows no text: 6 pixels above the client area's bottom edge, any line
    // would show cut in half, and Label42 already says the program is free.
    {.name = "Label48", .kind = Label, .rect = {120, 10920, 9375, 1335}, .font = Bold(9),
     .paint_order = 48},
});
// clang-format on
#pragma GCC diagnostic pop

// Text1 to Text13 each stand in the table once, as text boxes, and no other
// control is one: InitialInputTexts and the commands rely on it.
constexpr bool EveryInputBoxOnce() {
  // One counter per input; the empty braces set them all to zero, which the increments below rely
  // on.
  std::array<int, kInputCount> rows{};
  for (const ControlDef& control : kControls) {
    // Labels and buttons are passed over here, so TextIndex is asked about the names of text boxes
    // only.
    if (control.kind != TextBox) continue;
    const std::size_t index = TextIndex(control.name);
    // The range test has to come first, since it keeps an index past the end away from
    // kInputBoxNamesByNumber. The name is then compared back, so a text box that TextIndex leads
    // to a valid index without bearing that input's own name fails too. Both tests precede the
    // increment, which keeps the access to rows in bounds as well.
    if (index >= kInputCount || kInputBoxNamesByNumber[index] != control.name) return false;
    ++rows[index];
  }
  // With one row for each of Text1 to Text13, every counter ends at 1. A second row for Text1
  // would leave its counter at 2, and a dropped row for Text13 would leave a 0; either makes the
  // answer false.
  for (int count : rows)
    if (count != 1) return false;
  return true;
}
// A table that breaks the rule does not build, which is why InitialInputTexts can index by
// TextIndex without a range test of its own. Adding, removing or renaming a text box therefore
// means changing the inputs in core/calculation_inputs.h together with the row.
static_assert(EveryInputBoxOnce());

}  // namespace

// Returns a reference to one constant that lives as long as the program, so a caller may keep it.
// A twip is 1/1440 inch, so at 96 dots per inch a pixel is 15 twips and the client area is 9615 /
// 15 = 641 by 11010 / 15 = 734 pixels. The rects of the table share this unit, and a label may
// reach past the bottom edge: Label47 starts at 10680 and is 1815 high, so only its top 330 twips,
// 22 pixels, lie inside. Changing the height changes how much of such labels fits.
const WindowDef& Form1Window() {
  // The designated initialisers have to follow the member order of WindowDef. As a constexpr
  // object it is ready before any code runs, so a call from another static's initialiser also
  // finds it filled.
  static constexpr WindowDef window{
      .caption = kForm1Caption,
      .client_width = 9615,
      .client_height = 11010,
      .back_colour = 0xC0C0C0,
      .font_face = kForm1Face,
      .substitute_face = kForm1SubstituteFace,
      .font_points = 9,
  };
  return window;
}

// A read-only view of the table itself, with no copy made; it stays valid for the whole run
// because kControls has static storage. Moving a row changes this reading order, and for a text
// box or button its place in StackingOrder too.
std::span<const ControlDef> Form1Controls() { return kControls; }

// Builds a new vector on every call, which the caller owns and may reorder without touching the
// table. The pointers in it lead into kControls and stay valid for the whole run.
std::vector<const ControlDef*> StackingOrder() {
  std::vector<const ControlDef*> stacking;
  // The reference matters: a loop variable held by value would put the address of a temporary copy
  // into the vector. The pointers go in by row order, which is the order the stable sort keeps for
  // ties.
  for (const ControlDef& control : kControls) stacking.push_back(&control);
  // The sort has to be stable, because the comparison calls any two text boxes or buttons equal
  // and their reading order must survive. Plain std::sort could shuffle them. Two labels with the
  // same paint_order would likewise stay in row order.
  std::stable_sort(stacking.begin(), stacking.end(), [](const ControlDef* a, const ControlDef* b) {
    const bool a_label = a->kind == Label, b_label = b->kind == Label;
    // When just one of the two is a label, that one goes first, whatever the paint_order values
    // say. Without this test the boxes and buttons, whose paint_order is 0, would have no defined
    // place against the labels.
    if (a_label != b_label) return a_label;
    // Two labels compare by paint_order; for two other controls a_label is false, so neither
    // precedes the other. The result runs from Label1 (1) through Label51 (51), then Command8,
    // Text1, Text10 and so on in row order, down to Command5 at the very top.
    return a_label && a->paint_order < b->paint_order;
  });
  return stacking;
}

// ClearCommand writes values from its own list and does not read these, so a new starting text in
// the table leaves what clearing writes as it is.
const InputTexts& InitialInputTexts() {
  // The lambda runs once, on the first call, and the language makes that safe when threads call at
  // the same time. Later calls return the same object, so a caller may hold the reference but gets
  // no copy of its own.
  static const InputTexts texts = [] {
    InputTexts initial;
    // The kind test keeps captions out. Since the check above proves one row per input, each index
    // below kInputCount is written exactly once: no slot stays empty and no row overwrites
    // another. The string_view needs the explicit std::string, as the language offers no implicit
    // conversion.
    for (const ControlDef& control : kControls)
      if (control.kind == TextBox) initial[TextIndex(control.name)] = std::string(control.text);
    return initial;
  }();
  return texts;
}

}  // namespace widmark
