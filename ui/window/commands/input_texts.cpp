#include "input_texts.h"

namespace widmark {

InputTexts ReadInputTexts(WindowServices& window) {
  InputTexts texts;
  for (std::size_t i = 0; i < kInputCount; ++i)
    texts[i] = window.GetText(kInputBoxNamesByNumber[i]);
  return texts;
}

}  // namespace widmark
