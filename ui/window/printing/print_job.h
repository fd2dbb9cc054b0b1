#pragma once

#include <string>

#include "texts/dialog_texts.h"

namespace widmark {

// A job that a print of the program handed the print system: the queue it
// went to and the id the scheduler gave it.
struct PrintJob {
  std::string printer;
  int id = 0;

  friend bool operator==(const PrintJob&, const PrintJob&) = default;
};

// What the window has to tell of a print after the print system took it.
struct PrintNews {
  PrintNotice notice = PrintNotice::NotReached;
  PrintJob job;

  friend bool operator==(const PrintNews&, const PrintNews&) = default;
};

}  // namespace widmark
