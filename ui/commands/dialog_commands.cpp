/*
 * Shows fixed texts looked up by the pressed button's control name, and for the inquiry picks the
 * closing box from the reply to its question.
 */
#include "dialog_commands.h"

#include "texts/dialog_texts.h"

namespace widmark {
namespace {

void ShowBoxesOf(WindowServices& window, std::string_view button) {
  for (const BoxText& box : InformationDialogOf(button).Boxes) window.ShowMessage(RequestOf(box));
}

}  // namespace

// The name is a plain lookup key that the compiler cannot check, so it must match the one the
// dialog texts use.
void PurposeCommand(WindowServices& window) { ShowBoxesOf(window, "Command4"); }
void RulingCommand(WindowServices& window) { ShowBoxesOf(window, "Command7"); }
void WarningCommand(WindowServices& window) { ShowBoxesOf(window, "Command9"); }
void EffectsCommand(WindowServices& window) { ShowBoxesOf(window, "Command10"); }
void DefaultsCommand(WindowServices& window) { ShowBoxesOf(window, "Command11"); }

void InquiryCommand(WindowServices& window) {
  const InquiryDialog& inquiry = Inquiry();
  // Only Yes counts as Yes: No, and a box closed any other way, apologise.
  const bool yes = window.ShowMessage(RequestOf(inquiry.Question)) == MessageReply::Yes;
  // One answer follows whatever the reply, so each press shows two boxes.
  window.ShowMessage(RequestOf(yes ? inquiry.YesAnswer : inquiry.OtherAnswer));
}

}  // namespace widmark
