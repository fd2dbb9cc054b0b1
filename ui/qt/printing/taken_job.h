#pragma once

#include <QString>
#include <chrono>

namespace widmark {

// A print that the print system took: the queue it went to, the name of its
// job, and the moment just before it was handed over. Qt's print engine for
// CUPS keeps nothing more of it, not even the job's id.
struct TakenJob {
  QString queue;
  QString name;
  std::chrono::steady_clock::time_point handed;
};

}  // namespace widmark
