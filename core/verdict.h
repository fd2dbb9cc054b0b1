#pragma once

namespace widmark {

// Breath alcohol in mg per litre from which driving is punishable.
inline constexpr double kLegalLimit = 0.15;

enum class Verdict {
  Zero,           // below 0
  NotApplicable,  // 0 up to and including the limit
  Guilty,         // above the limit
};

// -0.01 -> Zero   0 -> NotApplicable   0.15 -> NotApplicable   0.1500001 -> Guilty
// NaN, which Calculate never returns, counts as NotApplicable.
Verdict Classify(double breath);

}  // namespace widmark
