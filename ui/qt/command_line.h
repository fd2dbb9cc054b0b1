#pragma once

#include <optional>

namespace widmark {

// Reads the command line before any window exists, so that it needs no
// display. --help and --version print to standard output and give 0; an
// option the program does not know, or any argument, gives a message naming
// it on standard error and 2. Qt's own options pass (QApplication takes them
// out later). Returns nothing when the window should open.
std::optional<int> HandleCommandLine(int argc, char* argv[]);

}  // namespace widmark
