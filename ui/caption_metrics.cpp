/*
 * Measures caption text and breaks it into lines with one shared advance per code point, so
 * breaking and alignment agree on how wide a line is.
 */
#include "caption_metrics.h"

#include <QFontInfo>

namespace widmark {

// QFontInfo gives a pixel size even for a font set in points, where QFont::pixelSize() is -1. At
// 20 pixels the blank is 6 wide.
CaptionMetrics::CaptionMetrics(const QFont& font)
    : metrics_(font), blank_(kBlankEm * QFontInfo(font).pixelSize()) {}

double CaptionMetrics::Advance(char32_t code_point) const {
  if (code_point == U' ') return blank_;
  if (code_point <= 0xFFFF) return metrics_.horizontalAdvance(QChar(char16_t(code_point)));
  // Above U+FFFF a code point takes two UTF-16 units, so it is measured as a string.
  return metrics_.horizontalAdvance(QString::fromUcs4(&code_point, 1));
}

double CaptionMetrics::Width(const QString& text) const {
  double width = 0;
  for (const char32_t code_point : text.toUcs4()) width += Advance(code_point);
  return width;
}

QStringList CaptionMetrics::Break(const QString& text, double max_width) const {
  // The view borrows the buffer of `text`, whose UTF-16 units are also what `mid` counts in.
  const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()),
                                  static_cast<std::size_t>(text.size()));
  QStringList lines;
  for (const TextLine& line :
       BreakLines(units, max_width, [this](char32_t code_point) { return Advance(code_point); }))
    lines.append(text.mid(qsizetype(line.begin), qsizetype(line.length)));
  return lines;
}

}  // namespace widmark
