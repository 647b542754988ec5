// SPDX-License-Identifier: MIT
// "Print Scale Rule…": Qt's print preview of the rule for the scale a 1/N
// box or the Scale answer holds; the user prints or writes a PDF from there.
#pragma once

#include "calc/numbers.h"

#include <QString>

class QAction;
class QLineEdit;
class QMenu;
class QWidget;

namespace pelvaro {

class ResultLine;

[[nodiscard]] QString printScaleRuleCaption();

// The item for `box`'s context menu, owned by `menu`; greyed unless the
// box holds a scale the calculators take.
[[nodiscard]] QAction* printScaleRuleItem(QLineEdit* box, const calc::NumberFormat& format, QMenu* menu);

// The same item at the end of the answer's context menu, greyed unless the
// answer reads 1/N.
void offerPrintScaleRule(ResultLine* answer, const calc::NumberFormat& format);

// Opens the print preview of the rule for 1/`n`, owned by `parent`'s window.
void previewScaleRule(QWidget* parent, double n, const calc::NumberFormat& format);

} // namespace pelvaro
