#pragma once

#include <chrono>

namespace widmark {

// How long a print waits for the print system, at each step. The program
// uses the defaults; tests that would otherwise wait for minutes give
// shorter ones (QtWindowServices::SetPrintTimes).
struct PrintTimes {
  // Before the print dialog, while the print system has not said which
  // printers it has: a box says so once this has passed, so that the user
  // sees something within a second of pressing 印刷する ...
  std::chrono::milliseconds waiting_box_after{300};
  // ... and once this has passed, the print is given up as failed.
  std::chrono::milliseconds printer_list_bound{20'000};

  // After the print system took a job: how often it is asked about the job,
  std::chrono::milliseconds poll{1'000};
  // how long a fault that keeps the job from going on must last before the
  // user is told (a moment's wait for the printer is no news),
  std::chrono::milliseconds stuck_after{10'000};
  // and for how long the job is followed at most: a job still not out by
  // then is left to the print system, and the program says nothing of it.
  std::chrono::milliseconds follow_bound{std::chrono::minutes(30)};
};

// What to do while the printers are asked for, `elapsed` after the question.
enum class PrinterListWait {
  Quietly,  // a quick answer shows no box
  WithBox,  // the waiting box is up
  GiveUp,   // no answer in time: the print failed
};

constexpr PrinterListWait WhilePrintersAreAsked(std::chrono::milliseconds elapsed,
                                                const PrintTimes& times) {
  if (elapsed >= times.printer_list_bound) return PrinterListWait::GiveUp;
  return elapsed >= times.waiting_box_after ? PrinterListWait::WithBox : PrinterListWait::Quietly;
}

}  // namespace widmark
