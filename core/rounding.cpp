#include "rounding.h"

#include <cmath>

namespace widmark {

// The program never changes the rounding mode, so nearbyint rounds to
// nearest with ties to even.
double RoundHalfEven(double value) { return std::nearbyint(value); }

}  // namespace widmark
