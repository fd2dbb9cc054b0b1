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
struct BoxText {
  std::string_view Title;
  ButtonSet Buttons = ButtonSet::OkOnly;
  std::span<const std::string_view> Lines;
};

// An information dialog: the button that opens it, by its designed name
// ("Command4"), and the boxes it shows, one after the other.
struct InformationDialog {
  std::string_view Button;
  std::span<const BoxText> Boxes;
};

// The inquiry of Command5: a Yes/No question and the two boxes that answer it.
struct InquiryDialog {
  std::string_view Button;
  BoxText Question;     // YesNo
  BoxText YesAnswer;    // OkOnly, shown when the reply is Yes
  BoxText OtherAnswer;  // OkOnly, shown for any other reply
};

// The box as ShowMessage takes it: the same title and buttons, and the lines
// joined with one LineBreak between each line and the next, none before the
// first or after the last; an empty line gives two LineBreaks in a row.
//   {"T", OkOnly, {"a", "", " b"}} -> {Title "T", Prompt "a\r\n\r\n b", OkOnly}
//   {"T", OkOnly, {"a"}}           -> Prompt "a"
// Never fails.
MessageRequest RequestOf(const BoxText& box);

// The five information dialogs, in the order of their buttons: Command4,
// Command7, Command9, Command10, Command11. Command4 has two boxes, the
// others one; every box is OkOnly. The data is static and never changes.
std::span<const InformationDialog> InformationDialogs();

// The information dialog that a button opens.
//   "Command4" -> the two boxes "使用目的" and "ご注意"
//   "Command11" -> the one box "ディフオルト数値"
// Throws std::out_of_range for any other name, "Command5" (the inquiry)
// included.
const InformationDialog& InformationDialogOf(std::string_view button);

// The inquiry of Command5. Both answers have the title "お遊びです"; only
// their prompts differ. The data is static and never changes.
const InquiryDialog& Inquiry();

// The box that tells that a print failed: title "印刷", OkOnly, one line
// " 印刷できませんでした。プリンターを確かめてください。" (an ASCII blank first).
const BoxText& PrintFailedBox();

}  // namespace widmark
