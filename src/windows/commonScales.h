// SPDX-License-Identifier: MIT
#pragma once

#include "calc/numbers.h"

class QMenu;

namespace pelvaro {

class TextBox;

// Puts the "Co&mmon Scales" submenu at the top of `box`'s context menu: the
// named scales in their titled sections, each putting its N into the box in
// `format`, as one step that Undo takes back. Choosing computes nothing.
void offerCommonScales(TextBox* box, const calc::NumberFormat& format);

// The submenu itself, for `box`, owned by `parent`.
[[nodiscard]] QMenu* commonScalesMenu(TextBox* box, const calc::NumberFormat& format, QMenu* parent);

} // namespace pelvaro
