#pragma once

namespace widmark {

// The integral double nearest to value; an exact half goes to the even one.
//   2.5 -> 2   3.5 -> 4   -2.5 -> -2   2.4 -> 2   -0.4 -> -0
// Values of 2^52 and more in magnitude are integral already and come back
// unchanged, as do the infinities and NaN.
double RoundHalfEven(double value);

}  // namespace widmark
