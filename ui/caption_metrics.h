#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QString>
#include <QStringList>

#include "ui/layout/line_breaker.h"

namespace widmark {

// Measures captions as the window's labels and buttons set them: every code
// point at its advance in the font, except the blank U+0020, which is 0.3 em
// wide in every face. The captions place text with runs of blanks (Label27's
// 78 blanks push "分" three lines down, level with the minutes box), laid out
// for a blank of that width; the stand-in face's own blank is narrower.
class CaptionMetrics {
 public:
  explicit CaptionMetrics(const QFont& font);

  double Advance(char32_t code_point) const;
  double Width(const QString& text) const;
  double Ascent() const { return metrics_.ascent(); }
  double LineHeight() const { return metrics_.height(); }

  // BreakLines over this measure; each line as its text.
  QStringList Break(const QString& text, double max_width) const;

 private:
  QFontMetricsF metrics_;
  double blank_;
};

// The width of the blank U+0020 in captions, in ems of the font.
inline constexpr double kBlankEm = 0.3;

}  // namespace widmark
