#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "taken_job.h"
#include "ui/window/printing/job_follow.h"
#include "ui/window/printing/print_job.h"
#include "ui/window/printing/print_times.h"

namespace widmark {

// Follows a job that the print system took, off the window's thread, until
// it is out, ends, or `times.follow_bound` has passed (see JobFollow).
//
// Qt drops the job's id, so the thread first finds the job: among the jobs
// of this user on that queue, the newest of that name that the scheduler
// made no earlier than the hand-over (by the scheduler's own clock: the
// job's time of creation against its printer's time now), and not one of
// `known` (the jobs the program follows already). Then it asks every
// `times.poll` for the job's state, reasons and message and for its queue's
// state and reasons.
//
// Its destruction ends the following, not the job: the thread stops at its
// next look, and a thread waiting in libcups for a scheduler that does not
// answer is waited for by nothing.
class JobWatch {
 public:
  JobWatch(const TakenJob& job, const PrintTimes& times, std::vector<int> known);
  ~JobWatch();
  JobWatch(const JobWatch&) = delete;
  JobWatch& operator=(const JobWatch&) = delete;

  // The job, once found; its id is 0 until then.
  PrintJob Job() const;
  // What the user is to be told of it now, if anything.
  std::optional<PrintNews> News() const;
  // The user has been told `notice`.
  void Told(PrintNotice notice);
  // Asks the print system, off the window's thread, to cancel the job.
  void Cancel();
  // Whether the job is still on its way to the printer, as far as known.
  bool Waiting() const;
  // Whether the following is over and nothing is left to tell.
  bool Done() const;

  // How many threads that follow a job are running, in the whole program.
  static int RunningThreads();

  // What the watch and its thread share (in the source file).
  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

// Asks the print system, off the window's thread, to cancel `job`.
void CancelJob(const PrintJob& job);

}  // namespace widmark
