// SPDX-License-Identifier: MIT
#pragma once

// How a calculation flows. A window gathers what it shows into one of the
// entry structs below and calls its compute function. The function runs the
// window's checks in its fixed order (credits phrase, required entry, minus
// sign, number), stops at the first failure, and otherwise turns the sizes
// into working lengths (lengths.h), computes, and writes the captions
// (rounding and number text in numbers.h). Whatever happens is returned as
// one Verdict (verdict.h) for the window to apply; nothing here knows a
// widget, a locale or any state beyond its arguments.

#include "lengths.h"
#include "numbers.h"
#include "verdict.h"

#include <string>

namespace pelvaro::calc {

// The model-scale box: two text boxes of which one is visible.
struct ScaleBox {
    std::string normal;   // txtScale, read as 1/N
    std::string inverted; // txtInvertScale, read as N/1
    // chkSmallSubject, which shows the N/1 box: the model is the larger.
    bool invertedShown = false;
};

// The Model and Subject windows: one size entry and the model-scale box.
struct ScaledLengthEntries {
    std::string size;
    LengthUnit unit = LengthUnit::Meters;
    ScaleBox scale;
    bool metricDisplay = true;
};

struct ScaleEntries {
    std::string modelSize;
    LengthUnit modelUnit = LengthUnit::Meters;
    std::string subjectSize;
    LengthUnit subjectUnit = LengthUnit::Meters;
    bool wholeNumber = true;
};

struct ConversionEntries {
    std::string current;
    LengthUnit unit = LengthUnit::Meters;
    std::string currentScale;
    std::string desiredScale;
    bool metricDisplay = true;
};

[[nodiscard]] Verdict computeModel(const ScaledLengthEntries& entries, const NumberFormat& format);
[[nodiscard]] Verdict computeSubject(const ScaledLengthEntries& entries, const NumberFormat& format);
[[nodiscard]] Verdict computeScale(const ScaleEntries& entries, const NumberFormat& format);
[[nodiscard]] Verdict computeConversion(const ConversionEntries& entries, const NumberFormat& format);

} // namespace pelvaro::calc
