/*
 * Sorts a breath value by two comparisons; NaN fails both.
 */
#include "verdict.h"

namespace widmark {

Verdict Classify(double breath) {
  if (breath < 0) return Verdict::Zero;
  return breath > kLegalLimit ? Verdict::Guilty : Verdict::NotApplicable;
}

}  // namespace widmark
