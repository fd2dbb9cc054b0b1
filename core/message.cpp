/*
 * Builds multi-line prompts in one growing string; the initializer-list overload views its
 * elements as a span and forwards to the other.
 */
#include "message.h"

namespace widmark {

std::string JoinLines(std::span<const std::string_view> lines) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += LineBreak;
    joined += lines[i];
  }
  return joined;
}

std::string JoinLines(std::initializer_list<std::string_view> lines) {
  return JoinLines(std::span<const std::string_view>(lines.begin(), lines.size()));
}

}  // namespace widmark
