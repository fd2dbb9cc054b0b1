#pragma once

// The jobs of a queue of the tests' own print system, as its scheduler
// lists them, for tests that print into it.

#include <cups/cups.h>

#include <QElapsedTimer>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

namespace widmark::testing {

struct Job {
  int id;
  ipp_jstate_t state;
  std::string title;
};

inline std::vector<Job> JobsOf(const char* queue) {
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_ALL);
  std::vector<Job> list;
  for (int i = 0; i < count; ++i) list.push_back({jobs[i].id, jobs[i].state, jobs[i].title});
  cupsFreeJobs(count, jobs);
  return list;
}

// The jobs of `queue` that are not in `before`.
inline std::vector<Job> NewJobs(const char* queue, const std::vector<Job>& before) {
  std::vector<Job> fresh;
  for (const Job& job : JobsOf(queue)) {
    bool known = false;
    for (const Job& old : before) known = known || old.id == job.id;
    if (!known) fresh.push_back(job);
  }
  return fresh;
}

// The jobs of `queue` that are not in `before`, once none of them is still
// pending or processing (or after `limit_ms`).
inline std::vector<Job> NewJobsSettled(const char* queue, const std::vector<Job>& before,
                                       int limit_ms = 60000) {
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    const std::vector<Job> fresh = NewJobs(queue, before);
    bool settled = true;
    for (const Job& job : fresh) settled = settled && job.state >= IPP_JSTATE_STOPPED;
    if (settled || clock.elapsed() > limit_ms) return fresh;
    QTest::qWait(100);
  }
}

// The state of job `id` of `queue`, if the scheduler knows it.
inline std::optional<ipp_jstate_t> StateOf(const char* queue, int id) {
  for (const Job& job : JobsOf(queue))
    if (job.id == id) return job.state;
  return std::nullopt;
}

}  // namespace widmark::testing
