/*
 * Holds the fixed wording of the message boxes as compile-time tables and hands it out through
 * small lookup functions. Lines of text sit in arrays, box records point at those arrays, and the
 * lookups pick a record by dialog or notice. The records only view their lines, but all the tables
 * have static storage, so the returned spans and references stay valid for the whole run.
 * RequestOf turns such a view into strings that a request owns.
 */
#include "dialog_texts.h"

#include <string>

namespace widmark {
namespace {

// The sources are UTF-8 and the texts must stay UTF-8: the quoted character
// below is an ideographic space, read from the source as three bytes.
static_assert(std::string_view("　") == std::string_view("\u3000") &&
                  std::string_view("\u3000").size() == 3,
              "the texts must be read and stored as UTF-8");

// The blanks at the ends of lines and the lines made only of blanks are part
// of the texts. U+0020 and U+3000 look alike here; the tests spell them out.

constexpr std::string_view kPurposeLines[] = {
    " イ　前日の夜、深酒を飲んだような場合、翌朝、アルコールが残っている場合があります。　",
    " ",
    "     このような場合、確認のため使用して下さい。 　",
    " ",
    "    この場合、慎重に計算させるため、最も安全・被検査者に不利な数値、　",
    " 　",
    " 　1　飲酒開始後の経過時間欄には「飲酒終了時からの経過時間」を入力し、　",
    " 　",
    " 　2　体内分布係数は「0.6」を、　",
    " 　",
    " 　3　アルコール減少率は最低値「0.11」を入力して、　",
    "　　",
    "  　　　　　　　　　　　　　　　　　計算して下さい。　",
    "",
    "  ロ　警察、検察庁はウィドマーク法により、酒気帯び運転を事件として立件する場合があります。",
    " ",
    "      警察、検察庁の計算が正しいか否かの確認に使用して下さい。",
};

// The separators here are lines of one blank, so a line break, a blank and a line break part the
// paragraphs of the prompt. A comma left out between two literals would still compile and glue two
// lines into one.
constexpr std::string_view kCautionLines[] = {
    "　この計算方法を一般の人に教えることについては、ご注意下さい。",
    " ",
    "  「保有アルコール量が０．１５ミリグラム未満であれば、酒気帯び運転が許される」というような－「とんでもない誤解」－を、一般の人に招くおそれがあるからです。　",
    " ",
    "  一般の人向けには、被検査者に最も不利な、安全な計算方法、既定値を採用したプログラムを別途作成しています。",
};

constexpr std::string_view kRulingLines[] = {
    "大阪地裁平成１９年６月１１日判決は、 ",
    "",
    "ウィドマーク法により酒気帯びの有無を判定するためには、被検査者に最も有利な条件で計算すべきであると判示し",
    "",
    "飲酒開始時からの経過時間を使用し、 ",
    "",
    "アルコール分布係数、アルコール減少率などは被検査者に最も有利な数値0.96、 0.19を使用し、 ",
    "",
    "エチルアルコールの比重については0.7947を使用しています。",
};

constexpr std::string_view kWarningLines[] = {
    "飲酒運転の危険性や悲惨な事故が報道されているにもかかわらず、懲りない人がいます。",
    "",
    "体内分布係数を0.6と入力し、アルコール減少率を0.11と入力して計算して下さい。体内アルコールの想定、最大量が表示されます。 ",
    "",
    "飲酒運転をするあなたは、人間としての優しさはなく、自分のことのみを考える利己的な人なのでしょう。",
    "",
    "地獄に堕ちて下さい。",
    "",
    "神は、見ています。",
};

constexpr std::string_view kEffectsLines[] = {
    "呼気濃度0.1～0.5mg・・・ほろ酔い",
    "",
    "・・・いわゆる「ほろ酔い」は、脳の理性をつかさどる部分、大脳新皮質がアルコールの影響を受けている状態です。抑制する能力が低下して、気分が高揚し、気が大きくなったりします。思考力、判断力、集中力などが鈍り、反射神経や動体視力にも重大な影響があります。 ",
    "",
    "呼気濃度0.5～1mg・・・酩酊",
    "",
    "・・・アルコールの影響が、大脳新皮質から内側の大脳辺縁系や小脳にまで広がると酔っ払いの状態になります。感情や運動をつかさどる脳の機能が低下するため、感情の起伏が激しくなったり、千鳥足になったりします。",
    "",
    "呼気濃度1～1.5mg・・・泥酔",
    "",
    "大脳辺縁系や小脳まで、すっかりアルコールの影響を受けて、酔いつぶれた状態です。言語がめちゃくちゃになったり、意識がはっきりしなくなり、まともに立てなくなったりします。",
};

// The range ends quoted here recur in other texts: 0.6 and 0.11 in kPurposeLines and
// kWarningLines, 0.96 and 0.19 in kRulingLines. A figure changed in one table has to be checked
// against the others.
constexpr std::string_view kDefaultsLines[] = {
    "ディフォルト数値は、",
    "",
    "アルコール体内分布率は日本人の最大値0.96（0.6～0.96）を、",
    "",
    "アルコール減少率は最大値0.19（0.11～0.19）を、",
    "",
    "血中量の呼気量への換算率は1/2000（1900～2300）を入力しています。",
    "",
    "計算目的に適した数値に入力し直して、計算してみて下さい。",
};

constexpr std::string_view kQuestionLines[] = {
    "このプログラムを、作成者に無断でコピーしたり、インストールしたり、添付ファイルで送信したりしましたか？",
};

constexpr std::string_view kYesAnswerLines[] = {
    "－－－　警告　－－－",
    "",
    "プログラムの著作物を複製する権利は、著作権法により、その著作者が専有しています。無断で複製すると、複製権の侵害になります。",
    "",
    "複製権を侵害すると、刑事罰や損害賠償の対象となることがあります。 ",
    "",
    "(著作権法のお勉強です(^_ ^),,,,,)　冗談です。",
};

constexpr std::string_view kOtherAnswerLines[] = {
    "失礼しました。どうぞ、ご使用下さい。",
};

// The order is the order of showing. Dialogs with a single box use an array too, so that BoxesOf
// can return each as a span whose length comes from the array, here 2.
constexpr BoxText kPurposeBoxes[] = {
    {"使用目的", ButtonSet::OkOnly, kPurposeLines},
    {"ご注意", ButtonSet::OkOnly, kCautionLines},
};
constexpr BoxText kRulingBoxes[] = {{"判決例", ButtonSet::OkOnly, kRulingLines}};
constexpr BoxText kWarningBoxes[] = {{"地獄への警告", ButtonSet::OkOnly, kWarningLines}};
constexpr BoxText kEffectsBoxes[] = {{"影響", ButtonSet::OkOnly, kEffectsLines}};
// The title has the large オ, the first line the small ォ: two spellings kept
// as they are.
constexpr BoxText kDefaultsBoxes[] = {{"ディフオルト数値", ButtonSet::OkOnly, kDefaultsLines}};

// Filled by position: the question, the answer to Yes, the answer to any other reply. Both answers
// share title and buttons, so swapping them would compile and show only in the prompts.
constexpr InquiryDialog kInquiry = {
    {"お尋ね", ButtonSet::YesNo, kQuestionLines},
    {"お遊びです", ButtonSet::OkOnly, kYesAnswerLines},
    {"お遊びです", ButtonSet::OkOnly, kOtherAnswerLines},
};

constexpr std::string_view kPrintFailedLines[] = {
    " 印刷できませんでした。プリンターを確かめてください。",
};

constexpr BoxText kPrintFailed = {"印刷", ButtonSet::OkOnly, kPrintFailedLines};

// The question is worded so that Yes cancels the print and No leaves it waiting; the record that
// uses these lines therefore needs YesNo. The same holds for the next two texts.
constexpr std::string_view kNotReachedLines[] = {
    " プリンターの電源が切れているか、プリンターにつながらないため、印刷が進みません。",
    " この印刷を取り消しますか。",
    " （「いいえ」を選ぶと、プリンターが使えるようになりしだい印刷されます。）",
};
constexpr std::string_view kJammedLines[] = {
    " プリンターで紙が詰まっているため、印刷が進みません。",
    " 詰まった紙を取り除くと、印刷が続きます。",
    " この印刷を取り消しますか。",
};
constexpr std::string_view kNeedsAttentionLines[] = {
    " プリンターが印刷できない状態のため、印刷が進みません（用紙切れ、カバーが開いているなど）。",
    " プリンターを確かめてください。",
    " この印刷を取り消しますか。",
};
// This text and the next only report an outcome and ask nothing, hence OkOnly in their records.
constexpr std::string_view kEndedAtPrinterLines[] = {
    " 印刷がプリンターで中止され、最後まで印刷されませんでした。",
    " プリンターを確かめてください。",
};
constexpr std::string_view kRefusedLines[] = {
    " プリンターがこの印刷を受け付けませんでした。何も印刷されていません。",
    " プリンターを確かめてください。",
};

constexpr BoxText kNotReached = {"印刷", ButtonSet::YesNo, kNotReachedLines};
constexpr BoxText kJammed = {"印刷", ButtonSet::YesNo, kJammedLines};
constexpr BoxText kNeedsAttention = {"印刷", ButtonSet::YesNo, kNeedsAttentionLines};
constexpr BoxText kEndedAtPrinter = {"印刷", ButtonSet::OkOnly, kEndedAtPrinterLines};
constexpr BoxText kRefused = {"印刷", ButtonSet::OkOnly, kRefusedLines};

// Here Yes goes ahead and prints, while in the cancel questions above Yes gives the print up.
constexpr std::string_view kEarlierPrintWaitingLines[] = {
    " 前に印刷したものが、まだプリンターから出ていません。",
    " もう一部印刷しますか。",
};
constexpr BoxText kEarlierPrintWaiting = {"印刷", ButtonSet::YesNo, kEarlierPrintWaitingLines};

constexpr std::string_view kPrinterListWaitingLines[] = {
    " 印刷システムにプリンターの一覧を問い合わせています。",
    " しばらくお待ちください。",
};
constexpr WaitingBoxText kPrinterListWaiting = {"印刷", kPrinterListWaitingLines, "キャンセル"};

}  // namespace

// Title and prompt become new strings, independent of the tables. The two lines of
// kEarlierPrintWaiting give a prompt with one line break, the single line of kPrintFailed one with
// none.
MessageRequest RequestOf(const BoxText& box) {
  return {std::string(box.title), JoinLines(box.lines), box.buttons};
}

std::span<const BoxText> BoxesOf(Dialog dialog) {
  // Without a default label, a compiler that checks switches over enumerations can report a new
  // Dialog that has no case. A value outside the enumeration reaches the empty span below, over
  // which a loop runs zero times.
  switch (dialog) {
    case Dialog::Purpose:
      return kPurposeBoxes;
    case Dialog::Ruling:
      return kRulingBoxes;
    case Dialog::Warning:
      return kWarningBoxes;
    case Dialog::Effects:
      return kEffectsBoxes;
    case Dialog::Defaults:
      return kDefaultsBoxes;
  }
  return {};
}

const InquiryDialog& Inquiry() { return kInquiry; }

const BoxText& PrintFailedBox() { return kPrintFailed; }

const BoxText& PrintNoticeBox(PrintNotice notice) {
  switch (notice) {
    case PrintNotice::NotReached:
      return kNotReached;
    case PrintNotice::Jammed:
      return kJammed;
    case PrintNotice::NeedsAttention:
      return kNeedsAttention;
    case PrintNotice::EndedAtPrinter:
      return kEndedAtPrinter;
    case PrintNotice::Refused:
      return kRefused;
  }
  // A reference has to name some box, so an unknown notice cannot give an empty result as in
  // BoxesOf; it gets the general failure text.
  return kPrintFailed;
}

const BoxText& EarlierPrintWaitingBox() { return kEarlierPrintWaiting; }

const WaitingBoxText& PrinterListWaitingBox() { return kPrinterListWaiting; }

}  // namespace widmark
