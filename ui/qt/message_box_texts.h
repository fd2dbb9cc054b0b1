#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

#include "core/message.h"

namespace widmark {

// The captions of a box's buttons, first to last: "OK", or "はい" then "いいえ".
QStringList ButtonCaptions(ButtonSet buttons);

// A prompt as a message box shows it: each LineBreak becomes one "\n".
QString PromptText(std::string_view prompt);

}  // namespace widmark
