/*
 * Keeps the window's text readable by comparing luminances: one path moves a single text colour
 * until its contrast is enough, the other decides whether the desktop's palette is light enough to
 * use. Both rest on Luminance(), and neither keeps any state.
 */
#include "window_colours.h"

#include <algorithm>
#include <cmath>

namespace widmark {
namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
         0.0722 * Linear(colour.blueF());
}

// Rounds to whole 8-bit channels, so ReadableOn() tests the very colour it returns. Alpha is not
// carried over.
QColor Mix(const QColor& from, const QColor& to, double t) {
  const auto channel = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
  return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                channel(from.blue(), to.blue()));
}

bool DarkOnLight(const QPalette& palette, QPalette::ColorRole back, QPalette::ColorRole text) {
  return Luminance(palette.color(back)) >= Luminance(palette.color(text));
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  // The 0.05 also keeps the divisor above zero: white on black is 1.05 / 0.05 = 21.
  const double la = Luminance(a) + 0.05, lb = Luminance(b) + 0.05;
  return std::max(la, lb) / std::min(la, lb);
}

double LeastContrast(const QFont& font) {
  // A font sized in pixels reports -1 points here and so gets the stricter 4.5.
  const double points = font.pointSizeF();
  const bool large = points >= 18 || (points >= 14 && font.weight() >= QFont::Bold);
  return large ? 3.0 : 4.5;
}

QColor ReadableOn(const QColor& text, const QColor& back, double least) {
  if (ContrastRatio(text, back) >= least) return text;
  const QColor black(Qt::black), white(Qt::white);
  // The better of black and white reaches at least about 4.58 on any opaque back, so both values
  // of LeastContrast() can be met. A higher `least` may end at the target without being met.
  const QColor target = ContrastRatio(black, back) >= ContrastRatio(white, back) ? black : white;
  // The least step towards the target that is enough; at the target, the
  // most there is.
  double enough = 1, short_of = 0;
  // Halving works because the start has failed: the contrast may dip while the mix passes the
  // back's lightness, but once enough it stays enough. `enough` moves only to a t that passed, so
  // the result never falls short by rounding.
  for (int step = 0; step < 24; ++step) {
    const double t = (enough + short_of) / 2;
    (ContrastRatio(Mix(text, target, t), back) >= least ? enough : short_of) = t;
  }
  return Mix(text, target, enough);
}

QPalette ClassicPalette() {
  const QColor face(0xC0, 0xC0, 0xC0), black(Qt::black), white(Qt::white), grey(0x80, 0x80, 0x80);
  // In order: window text, button, light, dark, mid, text, bright text, base, window.
  QPalette palette(black, face, white, grey, QColor(0xA0, 0xA0, 0xA0), black, white, white, face);
  palette.setColor(QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
  palette.setColor(QPalette::Shadow, black);
  palette.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
  palette.setColor(QPalette::HighlightedText, white);
  palette.setColor(QPalette::AlternateBase, QColor(0xF0, 0xF0, 0xF0));
  palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
  palette.setColor(QPalette::ToolTipText, black);
  palette.setColor(QPalette::PlaceholderText, grey);
  palette.setColor(QPalette::Link, QColor(0x00, 0x00, 0xFF));
  palette.setColor(QPalette::LinkVisited, QColor(0x80, 0x00, 0x80));
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, grey);
  return palette;
}

QPalette WindowPalette(const QPalette& desktop, const QColor& window_back) {
  // One dark pair is enough to drop the whole desktop palette, so that text and back colours
  // always come from the same scheme.
  const bool light = DarkOnLight(desktop, QPalette::Button, QPalette::ButtonText) &&
                     DarkOnLight(desktop, QPalette::Window, QPalette::WindowText) &&
                     DarkOnLight(desktop, QPalette::Base, QPalette::Text);
  QPalette palette = light ? desktop : ClassicPalette();
  palette.setColor(QPalette::Window, window_back);
  return palette;
}

}  // namespace widmark
