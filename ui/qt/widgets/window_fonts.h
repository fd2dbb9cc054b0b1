#pragma once

#include <QFont>

namespace widmark {

// Makes the window's face stand for its substitute where the face itself is
// missing. Once per program, before the first window: main() and the tests'
// application do it, Form1 does not.
void SubstituteWindowFace();

// The window's face at `points`: the designed face where it is installed,
// else the stand-in by its own name (asked for through the substitution, each
// font, style and script of the window would cost fontconfig a fallback sort).
QFont WindowFace(double points, bool bold = false, bool italic = false);

}  // namespace widmark
