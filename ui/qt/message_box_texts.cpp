/*
 * Gives a message box its captions and its text as Qt strings, the prompt being decoded from
 * UTF-8.
 */
#include "message_box_texts.h"

namespace widmark {

QStringList ButtonCaptions(ButtonSet buttons) {
  if (buttons == ButtonSet::YesNo) return {QStringLiteral("はい"), QStringLiteral("いいえ")};
  return {QStringLiteral("OK")};
}

QString PromptText(std::string_view prompt) {
  return QString::fromUtf8(prompt).replace(QString::fromUtf8(LineBreak), QStringLiteral("\n"));
}

}  // namespace widmark
