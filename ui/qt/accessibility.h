#pragma once

namespace widmark {

// Lets screen readers see the window's painted controls: each label gets the
// accessible of CaptionLabelAccessible, each text box that of
// TextBoxAccessible; Form1 itself as a frame; and the program's boxes and
// dialogs as modal, with DialogAccessible. Safe to call more than once.
void InstallAccessibility();

}  // namespace widmark
