#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace widmark {

// The buttons that a modal message box offers.
enum class ButtonSet { OkOnly, YesNo };

// The button that closed a message box.
enum class MessageReply { Ok, Yes, No };

// Separates the lines of a prompt: CR then LF.
inline constexpr std::string_view LineBreak = "\r\n";

// One modal message box. Texts are UTF-8. No box of the program shows an icon.
struct MessageRequest {
  std::string Title;
  std::string Prompt;
  ButtonSet Buttons = ButtonSet::OkOnly;

  friend bool operator==(const MessageRequest&, const MessageRequest&) = default;
};

// Joins lines with one LineBreak between each line and the next, none before
// the first or after the last. An empty line gives two LineBreaks in a row.
//   JoinLines({"a", "", "b"}) == "a\r\n\r\nb"
//   JoinLines({"a"}) == "a",  JoinLines({}) == ""
std::string JoinLines(std::span<const std::string_view> lines);
std::string JoinLines(std::initializer_list<std::string_view> lines);

}  // namespace widmark
