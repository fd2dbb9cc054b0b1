#pragma once

// Compares doubles bit for bit, so that -0 differs from 0 and a value one
// step off fails, and prints both values with their bits when they differ.

#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

namespace widmark::testing {

inline std::string DoubleWithBits(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g (bits 0x%016" PRIx64 ")", value,
                std::bit_cast<std::uint64_t>(value));
  return buffer;
}

inline ::testing::AssertionResult SameDouble(double expected, double actual) {
  if (std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "expected " << DoubleWithBits(expected) << "\n  actual   " << DoubleWithBits(actual);
}

}  // namespace widmark::testing

// EXPECT_SAME_DOUBLE(expected, actual): same value, same sign of zero.
#define EXPECT_SAME_DOUBLE(expected, actual) \
  EXPECT_TRUE(::widmark::testing::SameDouble((expected), (actual)))
