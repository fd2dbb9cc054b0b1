#include "dialog_commands.h"

#include "texts/dialog_texts.h"

namespace widmark {
namespace {

void Show(WindowServices& window, Dialog dialog) {
  for (const BoxText& box : BoxesOf(dialog)) window.ShowMessage(RequestOf(box));
}

}  // namespace

void PurposeCommand(WindowServices& window) { Show(window, Dialog::Purpose); }
void RulingCommand(WindowServices& window) { Show(window, Dialog::Ruling); }
void WarningCommand(WindowServices& window) { Show(window, Dialog::Warning); }
void EffectsCommand(WindowServices& window) { Show(window, Dialog::Effects); }
void DefaultsCommand(WindowServices& window) { Show(window, Dialog::Defaults); }

void InquiryCommand(WindowServices& window) {
  const InquiryDialog& inquiry = Inquiry();
  // Only Yes counts as Yes: No, and a box closed any other way, apologise.
  const bool yes = window.ShowMessage(RequestOf(inquiry.question)) == MessageReply::Yes;
  window.ShowMessage(RequestOf(yes ? inquiry.yes_answer : inquiry.other_answer));
}

}  // namespace widmark
