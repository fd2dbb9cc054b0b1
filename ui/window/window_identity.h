#pragma once

#include <string_view>

namespace widmark {

// The window's caption and the faces of its type, which the printed page
// shares with the window: the caption names the print job and a PDF file,
// and the worksheet is set in the window's face. UTF-8.
inline constexpr std::string_view kForm1Caption = "Widmark法算定計算";
inline constexpr std::string_view kForm1Face = "ＭＳ Ｐゴシック";
// Stands in where kForm1Face is missing.
inline constexpr std::string_view kForm1SubstituteFace = "IPAPGothic";

}  // namespace widmark
