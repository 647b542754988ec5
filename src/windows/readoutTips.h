// SPDX-License-Identifier: MIT
// What a result line tells beyond its caption, where a desktop user looks
// for more: a tool-tip, the accessible description after its fixed words,
// and for a length the items that copy it in millimeters or in feet and
// inches. They come and go with the caption.
#pragma once

#include "calc/verdict.h"

#include <QString>

class QLabel;

namespace pelvaro {

struct LineReadouts {
    QString toolTip;       // each line of it follows the description's colon
    QString millimeters;   // what "Copy in &Millimeters" copies
    QString feetAndInches; // what "Copy in &Feet and Inches" copies
};

[[nodiscard]] LineReadouts readoutsOf(const calc::LengthResult& result, const calc::NumberFormat& format);
[[nodiscard]] LineReadouts readoutsOf(const calc::ScaleResult& result, const calc::NumberFormat& format);

// `fixedWords` is the description the line has without a result; a length
// line's context menu gains the two copy items, unavailable until a result.
void makeReadoutLine(QLabel* line, const QString& fixedWords, bool lengthCopies);

void showReadouts(QLabel* line, const LineReadouts& readouts);

// The caption emptied and, with it, the readouts.
void clearResult(QLabel* line);

} // namespace pelvaro
