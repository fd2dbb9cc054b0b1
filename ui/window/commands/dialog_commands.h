#pragma once

#include "ui/window/window_services.h"

namespace widmark {

// The information commands, one per Dialog. Each shows the boxes of its
// dialog through ShowMessage, one after the other, and ignores the replies
// (always Ok). None reads or changes a control, and every press shows the
// same texts.

void PurposeCommand(WindowServices& window);   // Dialog::Purpose
void RulingCommand(WindowServices& window);    // Dialog::Ruling
void WarningCommand(WindowServices& window);   // Dialog::Warning
void EffectsCommand(WindowServices& window);   // Dialog::Effects
void DefaultsCommand(WindowServices& window);  // Dialog::Defaults

// The inquiry: asks the Yes/No question, then shows the Yes answer when
// the reply is Yes and the other answer for any other reply. Remembers
// nothing; reads and changes no control.
void InquiryCommand(WindowServices& window);

}  // namespace widmark
