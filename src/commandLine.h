// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

// Reads the command line before Qt looks for a display, so that --help,
// --version and a wrong argument are answered where none is reachable; Qt's
// own options (-platform, -style, ...) are known and left to QApplication.
// The status to exit with once it has answered; nothing when the program
// goes on to open its windows.
[[nodiscard]] std::optional<int> answerCommandLine(int argc, char* argv[]);
