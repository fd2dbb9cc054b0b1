#pragma once

#include <string_view>

namespace widmark {

// The designed names of the controls that the commands act on by name; the
// control table's rows for them use these.
inline constexpr std::string_view kResultLabel = "Label24";  // the boxed field beside "ミリグラム"
inline constexpr std::string_view kPrintButton = "Command3";  // "印刷する"

}  // namespace widmark
