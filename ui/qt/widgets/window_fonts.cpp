/*
 * Builds the window's fonts from the two face names in the window's table: one function registers
 * the substitute with Qt, the other picks whichever face to name by looking at the installed
 * families on each call.
 */
#include "window_fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include "ui/window/control_table.h"

namespace widmark {

void SubstituteWindowFace() {
  const WindowDef& window = Form1Window();
  QFont::insertSubstitution(QString::fromUtf8(window.font_face),
                            QString::fromUtf8(window.substitute_face));
}

namespace {

QString WindowFaceFamily() {
  const WindowDef& window = Form1Window();
  const QString face = QString::fromUtf8(window.font_face);
  // The match is exact, letter case included.
  if (QFontDatabase::families().contains(face)) return face;
  return QString::fromUtf8(window.substitute_face);
}

}  // namespace

QFont WindowFace(double points, bool bold, bool italic) {
  QFont font(WindowFaceFamily());
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace widmark
