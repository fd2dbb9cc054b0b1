#pragma once

class QCoreApplication;

namespace widmark {

class Form1;

// Installs Qt's own Japanese texts (the print dialog's, the standard
// buttons') into `application`, which keeps the translations, and after them
// the program's own for what Qt's lack (built into the program), and makes
// Japanese the locale that Qt words its locale data in; the window and its
// dialogs are Japanese whatever the desktop's language. False where Qt's
// Japanese translation is not installed.
bool InstallQtTranslation(QCoreApplication& application);

// Creates the program's one window and shows it. The window destroys itself
// once it is closed, and with it the program ends.
Form1* ShowMainWindow();

}  // namespace widmark
