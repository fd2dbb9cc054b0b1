#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace widmark {

// A caption as a person reads it aloud: its text, and for each UTF-16 unit of
// the text the index of the caption's unit it comes from.
struct CaptionReading {
  std::u16string text;
  std::vector<std::size_t> source;
};

// Reads a caption aloud, with the blanks that only place it dropped: those at
// either end, runs of blanks between two full-width characters (they push
// text to a line or a column), the single blanks that space out a word letter
// by letter ("飲　酒　運　転"), and line breaks. A run of blanks beside a
// character that is not full width (an ASCII one) reads as one blank; a
// single blank elsewhere stays.
//
// Takes UTF-16 text, as the line breaker does; blanks are IsCaptionBlank's
// and the line breaks' CR and LF (IsLineBreakCharacter), full-width
// characters IsFullWidth's. Examples:
//   "  計算する"          -> "計算する"
//   "既定値　　　の説明"  -> "既定値の説明"
//   "異なる　　1900～2300" -> "異なる 1900～2300"
//   "飲　酒　運　転"      -> "飲酒運転"
//   "飲　酒"              -> "飲　酒"     (two letters do not space a word out)
CaptionReading ReadableCaption(std::u16string_view caption);

}  // namespace widmark
