/*
 * Tests a text for characters that draw nothing, removes them, and carries offsets across the
 * removal. The walks judge a surrogate pair as one code point, so it is kept or dropped whole.
 */
#include "drawn_text.h"

#include <algorithm>
#include <utility>

#include "core/text_characters.h"

namespace widmark {
namespace {

// The code point at `at` and the code units it takes.
std::pair<char32_t, qsizetype> CodePointAt(QStringView text, qsizetype at) {
  const QChar unit = text[at];
  if (unit.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
    return {QChar::surrogateToUcs4(unit, text[at + 1]), 2};
  // A lone surrogate counts as one unit, so the walks move on past it.
  return {unit.unicode(), 1};
}

// Most text is of characters that always draw: a quick pass over them.
bool SurelyDrawn(QChar unit) {
  const char16_t c = unit.unicode();
  // Surrogates lie outside these ranges, as one unit cannot settle a pair; false only sends the
  // character to DrawsNothing.
  return (c >= 0x20 && c < 0x7F) || (c >= 0x3000 && c < 0xD800) || (c >= 0xFF00 && c < 0xFFF0);
}

}  // namespace

bool AllDrawn(QStringView text) {
  for (qsizetype at = 0; at < text.size();) {
    if (SurelyDrawn(text[at])) {
      ++at;
      continue;
    }
    const auto [c, length] = CodePointAt(text, at);
    if (DrawsNothing(c)) return false;
    at += length;
  }
  return true;
}

QString Drawn(QStringView text) {
  QString drawn;
  drawn.reserve(text.size());
  for (qsizetype at = 0; at < text.size();) {
    const auto [c, length] = CodePointAt(text, at);
    if (!DrawsNothing(c)) drawn.append(text.mid(at, length));
    at += length;
  }
  return drawn;
}

qsizetype DrawnPosition(QStringView text, qsizetype position) {
  qsizetype drawn = 0;
  for (qsizetype at = 0; at < text.size() && at < position;) {
    const auto [c, length] = CodePointAt(text, at);
    // Only units before the position count, even inside a pair. If the middle of three single
    // units is dropped, position 3 becomes 2.
    if (!DrawsNothing(c)) drawn += std::min(length, position - at);
    at += length;
  }
  return drawn;
}

}  // namespace widmark
