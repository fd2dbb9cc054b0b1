#include "caption_metrics.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>

#include "ui/window/line_breaker.h"

namespace widmark {
namespace {

// More than the window's captions, and the results a calculation shows.
constexpr qsizetype kKeptBreaks = 256;

// A font and the logical dots per inch it is measured at.
using FontAtDpi = std::pair<QFont, int>;

struct FontAtDpiHash {
  std::size_t operator()(const FontAtDpi& key) const noexcept {
    return qHash(key.first, static_cast<std::size_t>(key.second));
  }
};

// The faces behind the measures belong to the application's font database.
std::unordered_map<FontAtDpi, std::unique_ptr<CaptionMetrics>, FontAtDpiHash>& SharedMetrics() {
  static std::unordered_map<FontAtDpi, std::unique_ptr<CaptionMetrics>, FontAtDpiHash> shared;
  return shared;
}

void ForgetSharedMetrics() { SharedMetrics().clear(); }

}  // namespace

CaptionMetrics::CaptionMetrics(const QFont& font)
    : font_(font),
      metrics_(font),
      raw_(QRawFont::fromFont(font)),
      blank_(kBlankEm * QFontInfo(font).pixelSize()),
      lines_(kKeptBreaks) {}

const CaptionMetrics& CaptionMetrics::For(const QFont& font, const QPaintDevice& device) {
  auto& shared = SharedMetrics();
  const FontAtDpi key(font, device.logicalDpiY());
  auto known = shared.find(key);
  if (known != shared.end()) return *known->second;
  // Emptied with the application, whose font database the faces come from.
  if (shared.empty()) qAddPostRoutine(ForgetSharedMetrics);
  return *shared.emplace(key, std::make_unique<CaptionMetrics>(QFont(font, &device))).first->second;
}

double CaptionMetrics::Advance(char32_t code_point) const {
  if (code_point == U' ') return blank_;
  const auto known = advances_.constFind(code_point);
  if (known != advances_.constEnd()) return *known;
  const double advance = code_point <= 0xFFFF
                             ? metrics_.horizontalAdvance(QChar(char16_t(code_point)))
                             : metrics_.horizontalAdvance(QString::fromUcs4(&code_point, 1));
  advances_.insert(code_point, advance);
  return advance;
}

double CaptionMetrics::Width(const QString& text) const {
  double width = 0;
  for (const char32_t code_point : text.toUcs4()) width += Advance(code_point);
  return width;
}

QStringList CaptionMetrics::Break(const QString& text, double max_width) const {
  const std::pair<QString, double> key(text, max_width);
  if (const QStringList* known = lines_.object(key)) return *known;
  // The face's advances of the whole caption at once, where it has them all.
  if (raw_.isValid()) {
    const QList<uint> code_points = text.toUcs4();
    const QList<quint32> glyphs = raw_.glyphIndexesForString(text);
    if (glyphs.size() == code_points.size()) {
      const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs);
      for (qsizetype i = 0; i < glyphs.size(); ++i)
        if (glyphs[i] != 0 && !advances_.contains(code_points[i]))
          advances_.insert(code_points[i], advances[i].x());
    }
  }
  const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()),
                                  static_cast<std::size_t>(text.size()));
  QStringList lines;
  for (const TextLine& line :
       BreakLines(units, max_width, [this](char32_t code_point) { return Advance(code_point); }))
    lines.append(text.mid(qsizetype(line.begin), qsizetype(line.length)));
  lines_.insert(key, new QStringList(lines));
  return lines;
}

double CaptionMetrics::Rise(const QString& line) const {
  const QList<uint> code_points = line.toUcs4();
  // The drawing face's boxes, where it has every glyph: the same boxes that
  // its advances were loaded with, so no glyph is loaded again for them.
  const QList<quint32> glyphs =
      raw_.isValid() ? raw_.glyphIndexesForString(line) : QList<quint32>();
  const bool own_glyphs = glyphs.size() == code_points.size() && !glyphs.contains(0);
  double rise = 0;
  for (qsizetype i = 0; i < code_points.size(); ++i) {
    const char32_t c = code_points[i];
    if (c == U' ' || c == 0x3000) continue;
    const QRectF box = own_glyphs    ? raw_.boundingRect(glyphs[i])
                       : c <= 0xFFFF ? metrics_.boundingRect(QChar(char16_t(c)))
                                     : metrics_.boundingRect(QString::fromUcs4(&c, 1));
    rise = std::max(rise, -box.top());
  }
  return rise;
}

void CaptionMetrics::DrawLine(QPainter& painter, QPointF origin, const QString& line) const {
  // A glyph run places every glyph itself, and needs no shaping: captions
  // are plain Japanese and ASCII text, set glyph after glyph.
  const QList<uint> code_points = line.toUcs4();
  const QList<quint32> glyphs =
      raw_.isValid() ? raw_.glyphIndexesForString(line) : QList<quint32>();
  if (glyphs.size() == code_points.size() && !glyphs.contains(0)) {
    QList<quint32> drawn;
    QList<QPointF> positions;
    double x = 0;
    for (qsizetype i = 0; i < code_points.size(); ++i) {
      if (code_points[i] != ' ' && code_points[i] != 0x3000) {
        drawn.append(glyphs[i]);
        positions.append(QPointF(x, 0));
      }
      x += Advance(code_points[i]);
    }
    if (drawn.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(drawn);
    run.setPositions(positions);
    painter.drawGlyphRun(origin, run);
    return;
  }
  // Some glyph comes from a fallback face: let Qt find it, a run of
  // non-blanks at a time.
  qsizetype start = 0;
  while (start < line.size()) {
    const bool blanks = line[start] == QLatin1Char(' ');
    qsizetype end = start;
    while (end < line.size() && (line[end] == QLatin1Char(' ')) == blanks) ++end;
    const QString piece = line.mid(start, end - start);
    if (!blanks) {
      painter.setFont(font_);
      painter.drawText(origin, piece);
    }
    origin.rx() += Width(piece);
    start = end;
  }
}

}  // namespace widmark
