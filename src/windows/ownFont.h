// SPDX-License-Identifier: MIT
#pragma once

namespace pelvaro {

// Where no font is installed at all, Qt draws every character as an empty
// box, and its style asks for a point size below zero for each menu item:
// the program then draws with the font it carries (DejaVu Sans, cut down to
// Latin-1, punctuation and the Arabic and Persian digits). Call once the
// QApplication exists, before any window.
void useOwnFontWhereNoneIsInstalled();

} // namespace pelvaro
