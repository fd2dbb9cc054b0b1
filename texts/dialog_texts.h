#pragma once

// The fixed texts of the information dialogs and the inquiry, as data. Each
// line is kept exactly, blanks included: an ASCII blank (U+0020) and an
// ideographic space (U+3000) are different texts, and a line of blanks is not
// an empty line. Texts are UTF-8.

#include <span>
#include <string_view>

#include "core/message.h"

namespace widmark {

// One message box: its caption, its buttons and the lines of its prompt.
// Not a MessageRequest (core/message.h), the box as ShowMessage takes it:
// these are constant tables of lines, built at compile time and stored
// once, where a request owns its prompt joined into one string, as a report
// makes it while the program runs. RequestOf makes the one from the other.
struct BoxText {
  std::string_view title;
  ButtonSet buttons = ButtonSet::OkOnly;
  std::span<const std::string_view> lines;
};

// The information dialogs, one per explanatory button; the window's control
// table says which button runs which, through its command.
enum class Dialog { Purpose, Ruling, Warning, Effects, Defaults };

// Every information dialog once, in the order of their buttons in the window's
// design.
inline constexpr Dialog kDialogs[] = {Dialog::Purpose, Dialog::Ruling, Dialog::Warning,
                                      Dialog::Effects, Dialog::Defaults};

// The inquiry: a Yes/No question and the two boxes that answer it.
struct InquiryDialog {
  BoxText question;      // YesNo
  BoxText yes_answer;    // OkOnly, shown when the reply is Yes
  BoxText other_answer;  // OkOnly, shown for any other reply
};

// The box as ShowMessage takes it: the same title and buttons, and the lines
// joined with one LineBreak between each line and the next, none before the
// first or after the last; an empty line gives two LineBreaks in a row.
//   {"T", OkOnly, {"a", "", " b"}} -> {Title "T", Prompt "a\r\n\r\n b", OkOnly}
//   {"T", OkOnly, {"a"}}           -> Prompt "a"
// Never fails.
MessageRequest RequestOf(const BoxText& box);

// The boxes that a dialog shows, one after the other. Purpose has two boxes,
// "使用目的" and "ご注意", the others one each; every box is OkOnly. The data
// is static and never changes.
//   Dialog::Defaults -> the one box "ディフオルト数値"
// Never fails; a value outside the enumeration has no boxes.
std::span<const BoxText> BoxesOf(Dialog dialog);

// The inquiry. Both answers have the title "お遊びです"; only
// their prompts differ. The data is static and never changes.
const InquiryDialog& Inquiry();

// The box that tells that a print failed: title "印刷", OkOnly, one line
// " 印刷できませんでした。プリンターを確かめてください。" (an ASCII blank first).
const BoxText& PrintFailedBox();

// What became of a print after the print system took it, told in a box of
// title "印刷" (each line opens with an ASCII blank):
//   NotReached      the printer is off or cannot be reached: YesNo, cancel it?
//   Jammed          the printer reports a paper jam: YesNo, cancel it?
//   NeedsAttention  the printer reports another fault that stops it (no
//                   paper, a cover open): YesNo, cancel it?
//   EndedAtPrinter  the printer (or the print system) ended the job before
//                   it was out: OkOnly
//   Refused         the printer refused the document: nothing came out: OkOnly
enum class PrintNotice { NotReached, Jammed, NeedsAttention, EndedAtPrinter, Refused };

// Every notice once.
inline constexpr PrintNotice kPrintNotices[] = {PrintNotice::NotReached, PrintNotice::Jammed,
                                                PrintNotice::NeedsAttention,
                                                PrintNotice::EndedAtPrinter, PrintNotice::Refused};

// The box of a notice; a value outside the enumeration gives the
// print-failure box.
const BoxText& PrintNoticeBox(PrintNotice notice);

// The question before a print while an earlier print of the program has not
// yet come out of its printer: title "印刷", YesNo, Yes prints another copy.
const BoxText& EarlierPrintWaitingBox();

// The box that shows while the print system has not yet said which printers
// it has: a title, lines, and the caption of its one button, which gives the
// print up. It closes by itself once the print system has answered.
struct WaitingBoxText {
  std::string_view title;
  std::span<const std::string_view> lines;
  std::string_view button;
};

// Title "印刷", the button "キャンセル".
const WaitingBoxText& PrinterListWaitingBox();

}  // namespace widmark
