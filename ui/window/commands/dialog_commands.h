#pragma once

#include "texts/dialog_texts.h"
#include "ui/window/window_services.h"

namespace widmark {

// The information command of a dialog: shows the dialog's boxes through
// ShowMessage, one after the other, and ignores the replies (always Ok).
// Reads and changes no control, and every press shows the same texts. The
// control table binds one per information button, so a new dialog needs its
// texts and its button, no command of its own.
void ShowDialog(WindowServices& window, Dialog dialog);

template <Dialog kDialog>
void InformationCommand(WindowServices& window) {
  ShowDialog(window, kDialog);
}

// The inquiry: asks the Yes/No question, then shows the Yes answer when
// the reply is Yes and the other answer for any other reply. Remembers
// nothing; reads and changes no control.
void InquiryCommand(WindowServices& window);

}  // namespace widmark
