#pragma once

class QPrinter;

namespace widmark {

// Whether the print system took the job that QPainter::end() on `printer`
// has just handed it. Qt's print engine for CUPS submits the pages inside
// end() and drops the answer, so end() succeeds even when the scheduler
// refused the job or could not be reached; the answer is still libcups' last
// status on the thread that submitted, which this reads. Call it on that
// thread, right after end() and before any other call into libcups.
// A printer that writes a file is not asked (true).
bool PrintSystemTookTheJob(const QPrinter& printer);

}  // namespace widmark
