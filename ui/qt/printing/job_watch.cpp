/*
 * Follows a print job from a detached thread: Follow finds the job's id through FindJob and
 * ListJobs, then at each poll asks Sight about the job and its queue and feeds the answer to a
 * JobFollow. The thread and the JobWatch share one Shared, held by shared_ptr and guarded by its
 * mutex, so that either may end first. Requests to the scheduler run outside the mutex, so the
 * watch's methods do not wait for an answer. The thread ends when the follow is over, the job is
 * not found in time or the watch has set stop.
 */
#include "job_watch.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "cups_library.h"

namespace widmark {
namespace {

using std::chrono::milliseconds;

// Raised before a follower thread starts and lowered as its last step, so a thread that has not
// yet been scheduled is counted too.
std::atomic<int> running_threads{0};

// How often a pause looks whether the watch has ended.
constexpr milliseconds kSlice{50};

std::string PrinterUri(const std::string& queue) { return "ipp://localhost/printers/" + queue; }

// A job as the scheduler lists it.
struct ListedJob {
  // 0 in a number here means that the scheduler did not send the attribute.
  int id = 0;
  std::string name;
  int created = 0;  // time-at-creation
  int now = 0;      // job-printer-up-time: the scheduler's clock as it answered
};

// The jobs of this user on `queue`, those of `which` ("not-completed" or
// "completed"); nothing where the scheduler gave no answer.
std::optional<std::vector<ListedJob>> ListJobs(const CupsLibrary& cups, const std::string& queue,
                                               const char* which) {
  ipp_t* request = cups.ippNewRequest(IPP_OP_GET_JOBS);
  const std::string uri = PrinterUri(queue);
  cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
  cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                    cups.cupsUser());
  cups.ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
  cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, which);
  static const char* const kWanted[] = {"job-id", "job-name", "time-at-creation",
                                        "job-printer-up-time"};
  cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                     static_cast<int>(std::size(kWanted)), nullptr, kWanted);
  // cupsDoRequest frees the request, whatever comes back; only the response is left to delete.
  ipp_t* response = cups.cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  if (!response) return std::nullopt;
  std::vector<ListedJob> jobs;
  ListedJob job;
  // Each job's attributes stand in a group of their own, up to a separator.
  for (ipp_attribute_t* attribute = cups.ippFirstAttribute(response);;
       attribute = cups.ippNextAttribute(response)) {
    const char* name = attribute ? cups.ippGetName(attribute) : nullptr;
    // A separator has no name, and attributes outside a job group belong to no job. Both close the
    // job gathered so far, as does the null at the end of the response, which is why the push
    // comes before the break: otherwise the last job would be lost.
    if (!name || cups.ippGetGroupTag(attribute) != IPP_TAG_JOB) {
      if (job.id > 0) jobs.push_back(job);
      job = {};
      if (!attribute) break;
      continue;
    }
    const std::string_view named = name;
    if (named == "job-id") job.id = cups.ippGetInteger(attribute, 0);
    if (named == "job-name") job.name = cups.ippGetString(attribute, 0, nullptr);
    if (named == "time-at-creation") job.created = cups.ippGetInteger(attribute, 0);
    if (named == "job-printer-up-time") job.now = cups.ippGetInteger(attribute, 0);
  }
  cups.ippDelete(response);
  return jobs;
}

// The id of the job that was handed over `since` ago (see JobWatch); 0
// where there is none, nothing where the scheduler gave no answer.
std::optional<int> FindJob(const CupsLibrary& cups, const std::string& queue,
                           const std::string& name, milliseconds since,
                           const std::vector<int>& known) {
  // The scheduler counts whole seconds; its job may have been made in the
  // second before the one the hand-over began in.
  const auto oldest = static_cast<int>((since.count() + 999) / 1000) + 1;
  int newest = 0;
  // The order matters: a job that completes between the two requests is missing from neither list,
  // while asking for the completed ones first could miss it in both.
  for (const char* which : {"not-completed", "completed"}) {
    const auto jobs = ListJobs(cups, queue, which);
    if (!jobs) return std::nullopt;
    for (const ListedJob& job : *jobs) {
      // Both times come from the scheduler, so its clock need not agree with this program's. Where
      // either is unknown, the age rules nothing out.
      const bool young = job.created == 0 || job.now == 0 || job.now - job.created <= oldest;
      // Of several jobs with the name, the highest id wins; ids in `known` are passed over.
      if (job.name == name && young && job.id > newest &&
          std::find(known.begin(), known.end(), job.id) == known.end())
        newest = job.id;
    }
  }
  return newest;
}

// Copies the values, since they belong to the response, which the caller deletes. An attribute
// that is missing or not of keyword type gives an empty list.
std::vector<std::string> Keywords(const CupsLibrary& cups, ipp_t* response, const char* name) {
  std::vector<std::string> keywords;
  if (ipp_attribute_t* attribute = cups.ippFindAttribute(response, name, IPP_TAG_KEYWORD))
    for (int i = 0; i < cups.ippGetCount(attribute); ++i)
      keywords.emplace_back(cups.ippGetString(attribute, i, nullptr));
  return keywords;
}

// Pending has no case of its own: it shares the default with any state not listed.
JobState StateOf(int job_state) {
  switch (job_state) {
    case IPP_JSTATE_HELD:
      return JobState::Held;
    case IPP_JSTATE_PROCESSING:
      return JobState::Processing;
    case IPP_JSTATE_STOPPED:
      return JobState::Stopped;
    case IPP_JSTATE_CANCELED:
      return JobState::Canceled;
    case IPP_JSTATE_ABORTED:
      return JobState::Aborted;
    case IPP_JSTATE_COMPLETED:
      return JobState::Completed;
    default:
      return JobState::Pending;
  }
}

// What the scheduler says now of job `id` on `queue` and of the queue;
// nothing where it gave no answer.
std::optional<JobSighting> Sight(const CupsLibrary& cups, const std::string& queue, int id) {
  JobSighting sighting;
  ipp_t* request = cups.ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  const std::string job_uri = "ipp://localhost/jobs/" + std::to_string(id);
  cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, job_uri.c_str());
  cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                    cups.cupsUser());
  static const char* const kOfTheJob[] = {"job-state", "job-state-reasons",
                                          "job-printer-state-message"};
  cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                     static_cast<int>(std::size(kOfTheJob)), nullptr, kOfTheJob);
  ipp_t* response = cups.cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/jobs/");
  if (!response) return std::nullopt;
  // Read before the next request, which would overwrite the thread's last error.
  const ipp_status_t status = cups.cupsLastError();
  if (status == IPP_STATUS_ERROR_NOT_FOUND) {
    cups.ippDelete(response);
    sighting.state = JobState::Gone;
    return sighting;
  }
  ipp_attribute_t* state = cups.ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
  // The success statuses end at IPP_STATUS_OK_CONFLICTING; anything above it is an error and
  // counts as no answer, as does a response without a state.
  if (status > IPP_STATUS_OK_CONFLICTING || !state) {
    cups.ippDelete(response);
    return std::nullopt;
  }
  sighting.state = StateOf(cups.ippGetInteger(state, 0));
  sighting.job_reasons = Keywords(cups, response, "job-state-reasons");
  if (ipp_attribute_t* message =
          cups.ippFindAttribute(response, "job-printer-state-message", IPP_TAG_TEXT))
    sighting.printer_message = cups.ippGetString(message, 0, nullptr);
  cups.ippDelete(response);

  request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  const std::string printer_uri = PrinterUri(queue);
  cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                    printer_uri.c_str());
  static const char* const kOfTheQueue[] = {"printer-state", "printer-state-reasons"};
  cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                     static_cast<int>(std::size(kOfTheQueue)), nullptr, kOfTheQueue);
  response = cups.cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  // Without the queue's half the job's half is dropped too, so a sighting of a job still listed is
  // not handed on half filled.
  if (!response) return std::nullopt;
  if (ipp_attribute_t* printer_state =
          cups.ippFindAttribute(response, "printer-state", IPP_TAG_ENUM))
    sighting.printer_stopped = cups.ippGetInteger(printer_state, 0) == IPP_PSTATE_STOPPED;
  sighting.printer_reasons = Keywords(cups, response, "printer-state-reasons");
  cups.ippDelete(response);
  return sighting;
}

}  // namespace

// What the thread and the watch both touch; every member but the mutex is read and written under
// the mutex once the thread runs. The job's id stays 0 until the thread has found it.
struct JobWatch::Shared {
  explicit Shared(const PrintTimes& times) : follow(times) {}

  mutable std::mutex mutex;
  JobFollow follow;
  PrintJob job;
  bool over = false;  // nothing more is asked: the job ended, is not found, or the bound passed
  bool stop = false;  // the watch has gone
};

namespace {

void Follow(const CupsLibrary& cups, const std::shared_ptr<JobWatch::Shared>& shared,
            const TakenJob& taken, const PrintTimes& times, const std::vector<int>& known) {
  const std::string queue = taken.queue.toStdString();
  const std::string name = taken.name.toStdString();
  // Time since the hand-over, not since the watch began, on a steady clock that changes of the
  // system time do not move.
  const auto elapsed = [&] {
    return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() -
                                                    taken.handed);
  };
  const auto stopped = [&] {
    const std::lock_guard lock(shared->mutex);
    return shared->stop;
  };
  const auto over = [&] {
    const std::lock_guard lock(shared->mutex);
    shared->over = true;
  };
  // Sleeps for `period`; false once the watch has gone meanwhile.
  const auto pause = [&](milliseconds period) {
    // Sleeps in slices so that the thread soon notices a watch that has gone: 120 ms is slept as
    // 50, 50 and 20.
    for (milliseconds slept{0}; slept < period; slept += kSlice) {
      if (stopped()) return false;
      std::this_thread::sleep_for(std::min(kSlice, period - slept));
    }
    return !stopped();
  };

  int id = 0;
  while (id == 0) {
    if (stopped()) return;
    if (elapsed() >= times.follow_bound) return over();
    const std::optional<int> found = FindJob(cups, queue, name, elapsed(), known);
    // An answer without the job ends the search at once; only a missing answer is tried again
    // after a pause, until the bound.
    if (found && *found == 0) return over();
    if (found) id = *found;
    if (!found && !pause(times.poll)) return;
  }
  {
    const std::lock_guard lock(shared->mutex);
    shared->job = {queue, id};
  }
  for (;;) {
    const std::optional<JobSighting> sighting = Sight(cups, queue, id);
    {
      const std::lock_guard lock(shared->mutex);
      // Looked at again, as the watch may have gone while the request was under way.
      if (shared->stop) return;
      // A missing answer is passed on as null together with the time, so the follow hears of each
      // poll.
      shared->follow.See(elapsed(), sighting ? &*sighting : nullptr);
      if (shared->follow.Over()) {
        shared->over = true;
        return;
      }
    }
    if (!pause(times.poll)) return;
  }
}

}  // namespace

JobWatch::JobWatch(const TakenJob& job, const PrintTimes& times, std::vector<int> known)
    : shared_(std::make_shared<Shared>(times)) {
  const CupsLibrary* cups = Cups();
  if (!cups) {
    // No lock is needed, as no thread has started. With no job and nothing to follow, Done() holds
    // from the start.
    shared_->over = true;
    return;
  }
  ++running_threads;
  // The thread holds copies and its own share of Shared, so it outlives the watch without touching
  // it.
  std::thread([cups, shared = shared_, job, times, known = std::move(known)] {
    Follow(*cups, shared, job, times, known);
    --running_threads;
  }).detach();
}

// Does not join: the thread may be in the middle of a request, and it stops by itself at its next
// look at the flag.
JobWatch::~JobWatch() {
  const std::lock_guard lock(shared_->mutex);
  shared_->stop = true;
}

PrintJob JobWatch::Job() const {
  const std::lock_guard lock(shared_->mutex);
  return shared_->job;
}

std::optional<PrintNews> JobWatch::News() const {
  const std::lock_guard lock(shared_->mutex);
  // A notice is held back until the job is known, since the news carries the job with it.
  if (shared_->job.id == 0) return std::nullopt;
  const std::optional<PrintNotice> notice = shared_->follow.Notice();
  if (!notice) return std::nullopt;
  return PrintNews{*notice, shared_->job};
}

void JobWatch::Told(PrintNotice notice) {
  const std::lock_guard lock(shared_->mutex);
  shared_->follow.Told(notice);
}

void JobWatch::Cancel() {
  PrintJob job;
  {
    const std::lock_guard lock(shared_->mutex);
    // Marked before the request goes out, so that the thread cannot sight the cancelled job before
    // the follow knows where the cancelling came from.
    shared_->follow.CancelledHere();
    job = shared_->job;
  }
  // Called with the mutex released, on a copy of the job; where none has been found yet, it sends
  // nothing.
  CancelJob(job);
}

bool JobWatch::Waiting() const {
  const std::lock_guard lock(shared_->mutex);
  return !shared_->over && shared_->follow.Waiting();
}

bool JobWatch::Done() const {
  const std::lock_guard lock(shared_->mutex);
  // A notice still open keeps the watch from being done. Without a job it does not count, because
  // News() would not hand it out and it would stay open for good.
  return shared_->over && !(shared_->job.id != 0 && shared_->follow.Notice());
}

int JobWatch::RunningThreads() { return running_threads; }

void CancelJob(const PrintJob& job) {
  const CupsLibrary* cups = Cups();
  // cupsCancelJob2 takes 0 for the current job and -1 for all jobs, so the id of a job not found
  // must not reach it.
  if (!cups || job.id <= 0) return;
  // Runs on a thread of its own, with a copy of the job, so that the caller does not wait for the
  // scheduler; the result is not reported.
  std::thread([cups, job] {
    cups->cupsCancelJob2(CUPS_HTTP_DEFAULT, job.printer.c_str(), job.id, 0);
  }).detach();
}

}  // namespace widmark
