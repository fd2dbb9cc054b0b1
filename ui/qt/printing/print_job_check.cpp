#include "print_job_check.h"

#include <QPrinter>

#include "cups_library.h"

namespace widmark {

bool PrintSystemTookTheJob(const QPrinter& printer) {
  if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty())
    return true;
  // Qt's engine has submitted through libcups, so it is loaded; where it is
  // not, nothing was submitted that could be asked about.
  const CupsLibrary* cups = Cups();
  if (!cups) return true;
  // The submission always ends by setting the thread's status: the answer to
  // its last request, or the reason it could not be sent. Anything short of
  // the client and server errors means the job was created and its document
  // sent (the "ok but ..." statuses included).
  return cups->cupsLastError() < IPP_STATUS_ERROR_BAD_REQUEST;
}

}  // namespace widmark
