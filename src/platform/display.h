// SPDX-License-Identifier: MIT
// What the program says when it finds no display to open its windows on:
// one line and status 1, where Qt would abort and leave a core.
#pragma once

namespace pelvaro::platform {

// Call before the QApplication is made, with main's own argc and argv (Qt
// takes its options out of them). Costs nothing when a display opens.
void catchMissingDisplay(int& argc, char** argv);

// Call once the arguments are checked and before any window is made: when
// no display opened, prints "pelvaro: cannot open a display: <why>" and ends
// the program with status 1. A refused argument has had its say by then.
void exitIfNoDisplay();

} // namespace pelvaro::platform
