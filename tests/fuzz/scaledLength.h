// SPDX-License-Identifier: MIT
// The Model and Subject targets: the same fields and checks, the scale box
// dividing in one window's normal form and in the other's inverted form.
#pragma once

#include "fuzzSupport.h"

namespace pelvaro::fuzz {

struct ScaledLengthWindow {
    Verdict (*compute)(const ScaledLengthEntries&, const NumberFormat&);
    Control sizeControl;
    std::string_view missingSize;
    bool normalFormDivides;
};

inline const ScaledLengthWindow modelWindow {computeModel, Control::SubjectSize, message::subjectActualSize, true};
inline const ScaledLengthWindow subjectWindow {computeSubject, Control::ModelSize, message::modelActualSize, false};

// Every field on its own: the hidden box holds an entry too, so a rule that
// reads it shows.
inline ScaledLengthEntries consumeScaledLength(FuzzedDataProvider& in)
{
    ScaledLengthEntries e;
    e.unit = consumeUnit(in);
    e.scale.invertedShown = in.ConsumeBool();
    e.metricDisplay = in.ConsumeBool();
    e.size = consumeEntry(in);
    e.scale.normal = consumeEntry(in);
    e.scale.inverted = consumeEntry(in);
    return e;
}

// The verdict's properties against the window's check order and a long
// double computation; returns the verdict.
inline Verdict checkScaledLength(const ScaledLengthWindow& window, const ScaledLengthEntries& e, const NumberFormat& format)
{
    const std::string_view separator = format.decimalSeparator;
    const Verdict verdict = computeAlikeWithPoint(window.compute, e, format);

    if (creditsReference(e.size)) {
        requireVerdict(verdict, Credits {{window.sizeControl}, window.sizeControl}, "a credits phrase fires the credits");
        return verdict;
    }
    const Control scaleControl = e.scale.invertedShown ? Control::InvertScale : Control::Scale;
    const std::string& scaleText = e.scale.invertedShown ? e.scale.inverted : e.scale.normal;
    if (requireFirstFailedCheck(verdict, separator,
                                {{e.size, window.sizeControl, window.missingSize, true, "the size entry's checks come first"},
                                 {scaleText, scaleControl, message::modelScale, false, "then the visible scale box's checks"}}))
        return verdict;

    const long double size = readReference(e.size, separator).value;
    const long double scale = readReference(scaleText, separator).value;
    const long double working = size * exactFactor(e.unit);
    const bool divides = e.scale.invertedShown != window.normalFormDivides;
    LengthExpectation expect;
    expect.beforeResult = {working};
    if (divides && scale == 0)
        expect.zeroDivisor = scaleControl;
    expect.result = divides ? working / scale : scale * working;
    expect.metricFamily = isMetric(e.unit);
    expect.metricDisplay = e.metricDisplay;
    expect.sizeControl = window.sizeControl;
    requireLengthVerdict(verdict, expect, separator);
    return verdict;
}

// A size that is a tie at the hundredth in its own unit, times 2^k, through
// a scale box that takes the 2^k off again: the line in that unit shows the
// even neighbour.
inline void checkScaledLengthTie(const ScaledLengthWindow& window, TieMaker& tie, const NumberFormat& format)
{
    const std::uint64_t m = tie.lastPlaces();
    const int k = tie.below(11);
    ScaledLengthEntries e;
    e.metricDisplay = tie.below(2) == 0;
    e.unit = e.metricDisplay ? LengthUnit::Centimeters : LengthUnit::Inches;
    e.scale.invertedShown = tie.below(2) == 0;
    const bool divides = e.scale.invertedShown != window.normalFormDivides;
    std::string& scale = e.scale.invertedShown ? e.scale.inverted : e.scale.normal;
    scale = divides ? powerOfTwo(k) : inversePowerOfTwo(k, format.decimalSeparator);
    e.size = tieText(m, 2, format.decimalSeparator, std::uint64_t {1} << k);
    requireTieLine(window.compute(e, format), m, format.decimalSeparator,
                   e.size + (e.scale.invertedShown ? " at " + scale + "/1" : " at 1/" + scale));
}

} // namespace pelvaro::fuzz
