#include "dialog_commands.h"

namespace widmark {

void ShowDialog(WindowServices& window, Dialog dialog) {
  for (const BoxText& box : BoxesOf(dialog)) window.ShowMessage(RequestOf(box));
}

void InquiryCommand(WindowServices& window) {
  const InquiryDialog& inquiry = Inquiry();
  // Only Yes counts as Yes: No, and a box closed any other way, apologise.
  const bool yes = window.ShowMessage(RequestOf(inquiry.question)) == MessageReply::Yes;
  window.ShowMessage(RequestOf(yes ? inquiry.yes_answer : inquiry.other_answer));
}

}  // namespace widmark
