/*
 * Turns successive sightings of one print job into at most one pending notice for the user. See()
 * takes each sighting in order of elapsed time and keeps either a current fault with its start
 * time or a final end. Notice() only reads that state, so time advances for it only through See().
 * After showing a notice, the caller passes it to Told(), or Notice() keeps returning it.
 */
#include "job_follow.h"

#include <algorithm>
#include <array>

namespace widmark {
namespace {

// Matches the whole keyword, unlike HasReason, which also accepts a severity suffix.
bool Contains(const std::vector<std::string>& reasons, std::string_view keyword) {
  return std::find(reasons.begin(), reasons.end(), keyword) != reasons.end();
}

// Faults of the printer, besides a jam, that keep it from printing until
// someone sees to it.
constexpr std::array<std::string_view, 11> kStoppingFaults = {
    "media-empty",         "media-needed",     "door-open",           "cover-open",
    "interlock-open",      "toner-empty",      "marker-supply-empty", "input-tray-missing",
    "output-tray-missing", "output-area-full", "media-path-jam"};

// The print system's scheduler marks a job it has handed to the printer in
// full, and now waits for, with this reason of the queue.
constexpr std::string_view kHandedToThePrinter = "cups-waiting-for-job-completed";

// What keeps the job from going on now, if anything.
std::optional<PrintNotice> FaultOf(const JobSighting& sighting) {
  switch (sighting.state) {
    case JobState::Held:
    case JobState::Stopped:
      return PrintNotice::NotReached;
    case JobState::Pending:
      // Behind another job, it waits its turn; in a stopped queue, for ever.
      if (sighting.printer_stopped) return PrintNotice::NotReached;
      return std::nullopt;
    case JobState::Processing:
      // The order decides which notice wins: a jam comes before other faults, and both before the
      // missing hand-over mark, since a named fault tells the user more than NotReached.
      if (HasReason(sighting.printer_reasons, "media-jam")) return PrintNotice::Jammed;
      for (std::string_view fault : kStoppingFaults)
        if (HasReason(sighting.printer_reasons, fault)) return PrintNotice::NeedsAttention;
      if (!Contains(sighting.printer_reasons, kHandedToThePrinter)) return PrintNotice::NotReached;
      return std::nullopt;
    case JobState::Canceled:
    case JobState::Aborted:
    case JobState::Completed:
    case JobState::Gone:
      break;
  }
  return std::nullopt;
}

bool ByAPerson(const std::vector<std::string>& reasons) {
  return Contains(reasons, "job-canceled-by-user") || Contains(reasons, "job-canceled-by-operator");
}

}  // namespace

bool HasReason(const std::vector<std::string>& reasons, std::string_view keyword) {
  for (const std::string& reason : reasons) {
    const std::string_view text = reason;
    if (!text.starts_with(keyword)) continue;
    const std::string_view suffix = text.substr(keyword.size());
    if (suffix.empty() || suffix == "-error" || suffix == "-warning") return true;
  }
  return false;
}

bool IsRefusalMessage(std::string_view message) {
  return message == "Unable to add document to print job." ||
         message == "ドキュメントを印刷ジョブに追加できません。";
}

void JobFollow::See(std::chrono::milliseconds elapsed, const JobSighting* sighting) {
  // The first end or the passed bound is final; later sightings change nothing.
  if (Over()) return;
  last_ = elapsed;
  // Checked before the sighting, so even an end first seen at the bound gives no notice.
  if (elapsed >= times_.follow_bound) {
    past_bound_ = true;
    fault_.reset();
    return;
  }
  if (!sighting) {
    fault_.reset();
    return;
  }
  switch (sighting->state) {
    case JobState::Completed:
      ended_ = true;
      if (IsRefusalMessage(sighting->printer_message)) end_notice_ = PrintNotice::Refused;
      break;
    case JobState::Canceled:
    case JobState::Aborted:
      ended_ = true;
      if (!cancelled_here_ && !ByAPerson(sighting->job_reasons))
        end_notice_ = PrintNotice::EndedAtPrinter;
      break;
    case JobState::Gone:
      ended_ = true;
      break;
    case JobState::Pending:
    case JobState::Held:
    case JobState::Processing:
    case JobState::Stopped: {
      const std::optional<PrintNotice> fault = FaultOf(*sighting);
      // Only a change restarts the clock. With stuck_after at 10 s, NotReached seen at 2 s and
      // Jammed from 8 s on is told as Jammed at 18 s, not at 12 s.
      if (fault != fault_) {
        fault_ = fault;
        fault_since_ = elapsed;
      }
      return;
    }
  }
  // Only the ending states get here; the live ones returned above with their fault kept.
  fault_.reset();
}

std::optional<PrintNotice> JobFollow::Notice() const {
  if (ended_) return end_notice_;
  if (!fault_ || past_bound_ || cancelled_here_) return std::nullopt;
  if (std::find(told_.begin(), told_.end(), *fault_) != told_.end()) return std::nullopt;
  if (last_ - fault_since_ < times_.stuck_after) return std::nullopt;
  return fault_;
}

void JobFollow::Told(PrintNotice notice) {
  // An end notice is silenced by clearing it, because Notice() consults told_ for faults only.
  if (end_notice_ == notice) end_notice_.reset();
  told_.push_back(notice);
}

}  // namespace widmark
