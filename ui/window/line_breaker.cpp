#include "line_breaker.h"

namespace widmark {
namespace {

bool IsBlank(char32_t c) { return c == U' ' || c == U'\u3000'; }

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The code point at `at`, and how many code units it takes.
struct Decoded {
  char32_t code_point;
  std::size_t units;
};

Decoded DecodeAt(std::u16string_view text, std::size_t at) {
  const char16_t unit = text[at];
  if (IsHighSurrogate(unit) && at + 1 < text.size() && IsLowSurrogate(text[at + 1])) {
    const char32_t point = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[at + 1] - 0xDC00);
    return {point, 2};
  }
  return {unit, 1};
}

// A line may end between two code points `before` and `after`.
bool MayEndBetween(char32_t before, char32_t after) {
  return IsBlank(before) || IsBlank(after) || (IsFullWidth(before) && IsFullWidth(after));
}

// How many code units the line feed at `at` takes, or 0 where there is none.
std::size_t LineFeedAt(std::u16string_view text, std::size_t at) {
  if (text[at] == u'\n') return 1;
  if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') return 2;
  return 0;
}

}  // namespace

bool IsFullWidth(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) ||  // hangul leading jamo
         (c >= 0x2010 && c <= 0x2BFF) ||  // punctuation, arrows, symbols, box drawing
         (c >= 0x2E80 && c <= 0x303E) ||  // CJK radicals, CJK punctuation, U+3000
         (c >= 0x3041 && c <= 0x33FF) ||  // kana, bopomofo, CJK compatibility
         (c >= 0x3400 && c <= 0x4DBF) ||  // CJK extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||  // CJK unified ideographs
         (c >= 0xA000 && c <= 0xA4CF) ||  // yi
         (c >= 0xAC00 && c <= 0xD7A3) ||  // hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||  // CJK compatibility forms
         (c >= 0xFF01 && c <= 0xFF60) ||  // full-width forms
         (c >= 0xFFE0 && c <= 0xFFE6) ||  // full-width signs
         (c >= 0x20000 && c <= 0x3FFFD);  // CJK extensions B and beyond
}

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
      const Decoded next = DecodeAt(text, at);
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
      if (IsBlank(DecodeAt(text, at).code_point)) {
        next = at + 1;  // the blank that overflows belongs to no line
      } else if (last_end > start) {
        end = next = last_end;
      } else {
        // Nowhere to end within the width: keep the run whole, up to the next
        // place where a line may end.
        while (at < text.size() && !(line_feed = LineFeedAt(text, at))) {
          const Decoded here = DecodeAt(text, at);
          if (MayEndBetween(previous, here.code_point)) break;
          previous = here.code_point;
          at += here.units;
        }
        end = at;
        next = at + line_feed;
        if (!line_feed && at < text.size() && IsBlank(DecodeAt(text, at).code_point)) next = at + 1;
      }
    }
    lines.push_back({start, end - start});
    start = next;
  }
  return lines;
}

}  // namespace widmark
