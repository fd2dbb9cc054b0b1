#pragma once

#include <QString>

#include <string_view>

namespace widmark {

// A typed text, as the box shows it (UTF-8), as the worksheet quotes it: in
// 「」, at most kQuotedClusters grapheme clusters long (what reads as one
// character: a letter with its marks, a flag, a family of emoji joined into
// one), with "…" after the last whole cluster in place of the rest, so that a
// pasted megabyte stays one short line of the page. The clusters are Qt's,
// the ones it lays out and draws as one.
//   "70kg" -> 「70kg」   25 × "7" -> 「24 × "7"…」   "" -> 「」
inline constexpr int kQuotedClusters = 24;
QString QuotedText(std::string_view shown);

}  // namespace widmark
