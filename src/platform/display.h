// SPDX-License-Identifier: MIT
// What the program says when it finds no display to open its windows on:
// one line and status 1, where Qt would abort and leave a core.
#pragma once

namespace pelvaro::platform {

// Call before the QApplication is made, once the arguments are checked.
// Where Qt is to start its X11 platform, connects to the display itself;
// where none answers, or the platform Qt starts instead fails, prints
// "pelvaro: cannot open a display: <why>" and ends with status 1.
void exitWithoutDisplay(int argc, char* argv[]);

// Call once the QApplication is made: Qt's own messages go their usual way
// again, those of its start among them.
void displayOpened();

} // namespace pelvaro::platform
