#pragma once

class QWidget;

namespace widmark {

class WindowServices;

// Once the window's first paint has finished, in the idle time before the
// user can have pressed anything, loads what the first message box would
// otherwise load while the user waits for it: the faces that the title's
// font falls back on for Japanese, and the glyphs of the box's face for the
// report that the inputs as they stand give. Changes no control. `services`
// lives as long as the window.
void WarmUpFirstBoxAfterFirstPaint(QWidget& window, WindowServices& services);

}  // namespace widmark
