#pragma once

#include <QCache>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <utility>

class QPaintDevice;
class QPainter;

namespace widmark {

// The width of the blank U+0020 in captions, in ems of the font.
inline constexpr double kBlankEm = 0.3;

// Measures and draws captions as the window's labels and buttons set them:
// every code point at its advance in the font, except the blank U+0020,
// which is kBlankEm wide in every face. The captions place text with runs of
// blanks (Label27's 78 blanks push "分" three lines down, level with the
// minutes box), laid out for a blank of that width; the stand-in face's own
// blank is narrower.
class CaptionMetrics {
 public:
  // Measures `font` at the density it was resolved for (a widget's font at
  // its screen's logical dots per inch).
  explicit CaptionMetrics(const QFont& font);

  // The one measure of `font` on `device`, at the device's logical dots per
  // inch, that every label and button shares: made when first asked for,
  // kept until the application object is destroyed. Fonts that differ only
  // in the density they are resolved for compare equal; their measures
  // do not.
  static const CaptionMetrics& For(const QFont& font, const QPaintDevice& device);

  double Advance(char32_t code_point) const;
  double Width(const QString& text) const;
  double Ascent() const { return metrics_.ascent(); }
  double LineHeight() const { return metrics_.height(); }

  // BreakLines over this measure; each line as its text. The lines of the
  // texts broken lately are kept, by text and width.
  QStringList Break(const QString& text, double max_width) const;

  // How far the highest glyph box of `line` reaches above the baseline,
  // blanks left out.
  double Rise(const QString& line) const;

  // Draws one line with its baseline's left end at `origin`, each code point
  // where Advance puts it.
  void DrawLine(QPainter& painter, QPointF origin, const QString& line) const;

 private:
  QFont font_;
  QFontMetricsF metrics_;
  QRawFont raw_;  // the face that draws, where it has every glyph of a line
  double blank_;
  mutable QHash<char32_t, double> advances_;
  mutable QCache<std::pair<QString, double>, QStringList> lines_;
};

}  // namespace widmark
