// SPDX-License-Identifier: MIT
#pragma once

class QAbstractButton;

namespace pelvaro {

// Makes `button`'s access key press it at once, as a click would: Qt's own
// answer is an animated click that lands a tenth of a second later, after
// keys typed meanwhile, or inside a box opened meanwhile.
void pressAtOnce(QAbstractButton* button);

} // namespace pelvaro
