#pragma once

// Compares UTF-8 texts code point by code point. A blank swapped for an
// ideographic space is invisible on screen, so a failure names the first
// index where the texts part and the two code points there.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace widmark::testing {

inline std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    unsigned length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    char32_t point = length == 1 ? byte : byte & (0x7Fu >> length);
    for (unsigned k = 1; k < length && i + k < text.size(); ++k)
      point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    points.push_back(point);
    i += length;
  }
  return points;
}

inline std::string CodePointName(const std::vector<char32_t>& points, std::size_t index) {
  if (index >= points.size()) return "end of text";
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(points[index]));
  return buffer;
}

inline ::testing::AssertionResult SameText(std::string_view expected, std::string_view actual) {
  const auto want = CodePoints(expected);
  const auto got = CodePoints(actual);
  std::size_t index = 0;
  while (index < want.size() && index < got.size() && want[index] == got[index]) ++index;
  if (index == want.size() && index == got.size()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "texts part at code point " << index << ": expected " << CodePointName(want, index)
         << ", got " << CodePointName(got, index) << "\n  expected: \"" << expected
         << "\"\n  actual:   \"" << actual << "\"";
}

}  // namespace widmark::testing

// EXPECT_SAME_TEXT(expected, actual): code point by code point.
#define EXPECT_SAME_TEXT(expected, actual) \
  EXPECT_TRUE(::widmark::testing::SameText((expected), (actual)))
