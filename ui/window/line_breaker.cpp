#include "line_breaker.h"

#include "caption_characters.h"

namespace widmark {
namespace {

// A line may end between two code points `before` and `after`.
bool MayEndBetween(char32_t before, char32_t after) {
  return IsCaptionBlank(before) || IsCaptionBlank(after) ||
         (IsFullWidth(before) && IsFullWidth(after));
}

// How many code units the line feed at `at` takes, or 0 where there is none.
std::size_t LineFeedAt(std::u16string_view text, std::size_t at) {
  if (text[at] == u'\n') return 1;
  if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') return 2;
  return 0;
}

}  // namespace

std::vector<TextLine> BreakLines(std::u16string_view text, double max_width,
                                 const CodePointWidth& width) {
  std::vector<TextLine> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    double used = 0;
    std::size_t at = start;
    std::size_t last_end = start;  // the last place within max_width where the line may end
    char32_t previous = 0;
    std::size_t line_feed = 0;
    bool overflows = false;
    while (at < text.size() && !(line_feed = LineFeedAt(text, at))) {
      const Utf16Character next = Utf16CharacterAt(text, at);
      if (at > start && MayEndBetween(previous, next.code_point)) last_end = at;
      used += width(next.code_point);
      if (at > start && used > max_width) {
        overflows = true;
        break;
      }
      previous = next.code_point;
      at += next.units;
    }

    std::size_t end = at;  // the line is [start, end); the next begins at `next`
    std::size_t next = at + line_feed;
    if (overflows) {
      if (IsCaptionBlank(Utf16CharacterAt(text, at).code_point)) {
        next = at + 1;  // the blank that overflows belongs to no line
      } else if (last_end > start) {
        end = next = last_end;
      } else {
        // Nowhere to end within the width: keep the run whole, up to the next
        // place where a line may end.
        while (at < text.size() && !(line_feed = LineFeedAt(text, at))) {
          const Utf16Character here = Utf16CharacterAt(text, at);
          if (MayEndBetween(previous, here.code_point)) break;
          previous = here.code_point;
          at += here.units;
        }
        end = at;
        next = at + line_feed;
        if (!line_feed && at < text.size() && IsCaptionBlank(Utf16CharacterAt(text, at).code_point))
          next = at + 1;
      }
    }
    lines.push_back({start, end - start});
    start = next;
  }
  return lines;
}

}  // namespace widmark
