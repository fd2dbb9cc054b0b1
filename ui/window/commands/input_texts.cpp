/*
 * Collects the boxes' texts by index, unparsed, for later steps to read.
 */
#include "input_texts.h"

namespace widmark {

InputTexts ReadInputTexts(WindowServices& window) {
  InputTexts texts;
  for (std::size_t i = 0; i < InputCount; ++i) texts[i] = window.GetText(kInputTextBoxes[i]);
  return texts;
}

}  // namespace widmark
