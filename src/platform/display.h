// SPDX-License-Identifier: MIT
// What the program says when it finds no display to open its windows on:
// one line and status 1, where Qt would abort and leave a core.
#pragma once

namespace pelvaro::platform {

// Call before the QApplication is made, once the arguments are checked:
// where no display opens, prints "pelvaro: cannot open a display: <why>" and
// ends the program with status 1. Costs nothing when a display opens.
void catchMissingDisplay();

// Call once the QApplication is made: Qt's own messages go their usual way
// again.
void displayOpened();

} // namespace pelvaro::platform
