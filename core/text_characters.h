#pragma once

#include <cstddef>
#include <string_view>

namespace widmark {

// What the characters of a typed text are to the program, whatever toolkit
// shows them. Code points of Unicode 15.0.

// A character that draws nothing: a format character (general category Cf:
// the zero-width space U+200B, the joiners U+200C and U+200D, the word joiner
// U+2060, the soft hyphen U+00AD, the byte order mark U+FEFF, every bidi mark,
// embedding, override and isolate) or a control character (Cc) other than
// tab, line feed and carriage return, which the number reading and a
// message's line break give a meaning of their own. A text box lets none of
// them in, the number reading skips them and a worksheet quote leaves them
// out, so that what is read is what shows.
//   U+200B -> true   U+202E -> true   U+0000 -> true   U+0008 -> true
//   U+0009 -> false  U+000A -> false  U+000D -> false  U+0020 -> false
//   U+2028 -> false (a line separator: drawn as a blank)
bool DrawsNothing(char32_t c);

// A space separator (general category Zs): U+0020, the no-break spaces
// U+00A0, U+2007 and U+202F, the spaces U+1680, U+2000 to U+200A and U+205F,
// and the ideographic space U+3000.
bool IsSpaceSeparator(char32_t c);

// The line and paragraph separators U+2028 and U+2029.
bool IsLineSeparator(char32_t c);

// One character of a UTF-8 text: its code point and the bytes it takes. A
// byte that starts no well-formed sequence (a stray continuation byte, a
// sequence cut short, overlong or beyond U+10FFFF, a surrogate) is one
// character of its own, U+FFFD, one byte long.
struct Utf8Character {
  char32_t code_point;
  std::size_t length;
};

// The character that starts at byte `at` (< text.size()) of `text`.
Utf8Character CharacterAt(std::string_view text, std::size_t at);

}  // namespace widmark
