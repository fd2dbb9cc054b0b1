#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "print_times.h"
#include "texts/dialog_texts.h"

namespace widmark {

// A job's state as the print system reports it (its job-state), or Gone
// where the print system no longer knows the job.
enum class JobState { Pending, Held, Processing, Stopped, Canceled, Aborted, Completed, Gone };

// What the print system said of a followed job and of its queue at one
// moment. Keywords as the print system spells them.
struct JobSighting {
  JobState state = JobState::Pending;
  std::vector<std::string> job_reasons;      // job-state-reasons
  std::string printer_message;               // job-printer-state-message
  bool printer_stopped = false;              // the queue's printer-state is stopped
  std::vector<std::string> printer_reasons;  // the queue's printer-state-reasons
};

// Whether `reasons` hold `keyword` as a state the printer is in now: the
// keyword alone or with "-error" or "-warning"; "-report" tells of what
// was and does not count.
bool HasReason(const std::vector<std::string>& reasons, std::string_view keyword);

// Whether `message` is the print system's word that the printer refused
// the document ("Unable to add document to print job.", or its Japanese as
// the print system's own translation has it). The job then ends completed,
// with nothing printed and nothing else that tells.
bool IsRefusalMessage(std::string_view message);

// What a job tells, sighting after sighting, from the moment the print
// system took it, and what of it the user is to be told:
// - it cannot go on, once a fault has held it for `stuck_after`: its
//   document has not reached the printer (off, unreachable, hung, or the
//   queue stopped), the printer reports a paper jam, or another fault that
//   stops it; each at most once;
// - it ended at the printer (canceled or aborted, but not by a user or an
//   operator, nor by the program itself), or the printer refused its
//   document;
// nothing where it comes out, and nothing once `follow_bound` has passed.
//
// What the print system does not tell, this cannot: a job canceled at the
// printer that the scheduler marks completed (CUPS 2.4's ipp backend loses
// a race between its two watchers of the job), a page lost with a printer
// switched off while it printed (completed as well), or a printer that
// hangs once it has the document (the job stays printing).
class JobFollow {
 public:
  explicit JobFollow(const PrintTimes& times = {}) : times_(times) {}

  // What the print system said `elapsed` after it took the job; null where
  // it gave no answer (what it said before is then no longer known).
  void See(std::chrono::milliseconds elapsed, const JobSighting* sighting);

  // What to tell the user now, if anything. A fault that has cleared by the
  // time the notice could be shown is no longer told.
  std::optional<PrintNotice> Notice() const;
  // The user has been told `notice`; it is not told again for this job.
  void Told(PrintNotice notice);

  // The program itself asked the print system to cancel the job: its end is
  // no news.
  void CancelledHere() { cancelled_here_ = true; }

  // Whether the job is still on its way to the printer: not ended, as far
  // as the print system said, and followed still.
  bool Waiting() const { return !ended_ && !past_bound_; }
  // Whether there is nothing more to ask the print system: the job ended,
  // or the bound has passed.
  bool Over() const { return ended_ || past_bound_; }

 private:
  PrintTimes times_;
  std::chrono::milliseconds last_{0};
  bool ended_ = false;
  bool past_bound_ = false;
  bool cancelled_here_ = false;
  std::optional<PrintNotice> end_notice_;  // of an end not yet told
  std::optional<PrintNotice> fault_;       // what holds the job now
  std::chrono::milliseconds fault_since_{0};
  std::vector<PrintNotice> told_;
};

}  // namespace widmark
