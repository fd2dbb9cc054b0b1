#include "window_fonts.h"

#include "ui/window/control_table.h"

namespace widmark {

void SubstituteWindowFace() {
  const WindowDef& window = Form1Window();
  QFont::insertSubstitution(QString::fromUtf8(window.font_face),
                            QString::fromUtf8(window.substitute_face));
}

QFont WindowFace(double points, bool bold, bool italic) {
  QFont font(QString::fromUtf8(Form1Window().font_face));
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace widmark
