#include "readable_caption.h"

#include <algorithm>

#include "caption_characters.h"

namespace widmark {
namespace {

// A line break reads as the blanks do: it only places the caption's text.
bool Blank(char32_t c) { return IsCaptionBlank(c) || IsLineBreakCharacter(c); }

// A run of the caption: blanks or non-blanks, [begin, end).
struct Run {
  std::size_t begin;
  std::size_t end;
  bool blank;
  std::size_t Length() const { return end - begin; }
};

std::vector<Run> Runs(std::u16string_view caption) {
  std::vector<Run> runs;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    const bool blank = Blank(caption[i]);
    if (runs.empty() || runs.back().blank != blank) runs.push_back({i, i, blank});
    runs.back().end = i + 1;
  }
  return runs;
}

// Where single characters alternate with single blanks, at least this many
// characters in a row, the blanks space a word out rather than part words.
constexpr std::size_t kLeastSpacedOut = 3;

}  // namespace

CaptionReading ReadableCaption(std::u16string_view caption) {
  std::vector<Run> runs = Runs(caption);
  while (!runs.empty() && runs.front().blank) runs.erase(runs.begin());
  while (!runs.empty() && runs.back().blank) runs.pop_back();

  // Blank runs (at odd indexes, between two non-blank runs) to drop.
  std::vector<bool> drop(runs.size(), false);
  for (std::size_t first = 0; first < runs.size(); first += 2) {
    std::size_t last = first;
    while (last + 2 < runs.size() && runs[last].Length() == 1 && runs[last + 1].Length() == 1 &&
           runs[last + 2].Length() == 1)
      last += 2;
    if (runs[first].Length() == 1 && (last - first) / 2 + 1 >= kLeastSpacedOut) {
      for (std::size_t blank = first + 1; blank < last; blank += 2) drop[blank] = true;
      first = last;
    }
  }

  CaptionReading read;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const Run& run = runs[i];
    if (!run.blank) {
      read.text += caption.substr(run.begin, run.Length());
      for (std::size_t k = run.begin; k < run.end; ++k) read.source.push_back(k);
      continue;
    }
    if (drop[i]) continue;
    const std::u16string_view blanks = caption.substr(run.begin, run.Length());
    const bool breaks = std::any_of(blanks.begin(), blanks.end(), IsLineBreakCharacter);
    if (run.Length() == 1 && !breaks) {
      read.text += caption[run.begin];
      read.source.push_back(run.begin);
      continue;
    }
    // Between two full-width characters a run places text and reads as
    // nothing; beside any other it parts words.
    const bool wide = IsFullWidth(Utf16CharacterBefore(caption, run.begin).code_point) &&
                      IsFullWidth(Utf16CharacterAt(caption, run.end).code_point);
    if (!wide) {
      read.text += u' ';
      read.source.push_back(run.begin);
    }
  }
  return read;
}

}  // namespace widmark
