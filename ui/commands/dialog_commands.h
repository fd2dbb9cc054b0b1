#pragma once

#include "ui/window_services.h"

namespace widmark {

// The information buttons. Each shows its fixed boxes through ShowMessage,
// one after the other, and ignores the replies (always Ok). None reads or
// changes a control, and every press shows the same texts.

// Command4 "使用目的": two boxes, "使用目的" then "ご注意".
void PurposeCommand(WindowServices& window);
// Command7 "判決例": one box, "判決例".
void RulingCommand(WindowServices& window);
// Command9 "飲酒に懲りない人へ・地獄への警告": one box, "地獄への警告".
void WarningCommand(WindowServices& window);
// Command10 "酒量と影響・某自動車メーカーより": one box, "影響".
void EffectsCommand(WindowServices& window);
// Command11 "既定値　　　の説明": one box, "ディフオルト数値".
void DefaultsCommand(WindowServices& window);

// Command5 "お尋ね": asks the Yes/No question, then shows the Yes answer when
// the reply is Yes and the other answer for any other reply. Remembers
// nothing; reads and changes no control.
void InquiryCommand(WindowServices& window);

}  // namespace widmark
