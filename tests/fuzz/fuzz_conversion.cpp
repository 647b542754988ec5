// SPDX-License-Identifier: MIT
// The Scale Conversion window's compute procedure on any entries: three
// texts decoded apart, so the two scales differ and their quotient varies.
#include "fuzzSupport.h"

using namespace pelvaro::fuzz;

namespace {

void check(const ConversionEntries& e, const NumberFormat& format)
{
    const std::string_view separator = format.decimalSeparator;
    const Verdict verdict = computeAlikeWithPoint(computeConversion, e, format);

    if (creditsReference(e.current)) {
        requireVerdict(verdict, Credits {{Control::Current}, Control::Current}, "a credits phrase fires the credits");
        return;
    }
    if (requireFirstFailedCheck(verdict, separator,
                                {{e.current, Control::Current, message::currentValue, true, "the measured value's checks come first"},
                                 {e.currentScale, Control::Scale, message::currentScale, false, "then the current scale's"},
                                 {e.desiredScale, Control::Scale2, message::desiredScale, false, "then the desired scale's"}}))
        return;

    const long double current = readReference(e.currentScale, separator).value;
    const long double desired = readReference(e.desiredScale, separator).value;
    const long double working = readReference(e.current, separator).value * exactFactor(e.unit);
    LengthExpectation expect;
    expect.beforeResult = {working};
    expect.culprits = {Control::Current};
    if (desired == 0) {
        expect.zeroDivisor = Control::Scale2;
    } else {
        // A quotient beyond the doubles is the scales' doing.
        expect.beforeResult.push_back(current / desired);
        expect.culprits.push_back(Control::Scale);
    }
    expect.result = current / desired * working;
    expect.metricFamily = isMetric(e.unit);
    expect.metricDisplay = e.metricDisplay;
    expect.sizeControl = Control::Current;
    requireLengthVerdict(verdict, expect, separator);
}

// A measured value that is a tie at the hundredth times 2^k, converted by a
// quotient of 2^-k: the line in its own unit shows the even neighbour.
void checkTie(TieMaker& tie, const NumberFormat& format)
{
    const std::uint64_t m = tie.lastPlaces();
    const int k = tie.below(11);
    ConversionEntries e;
    e.metricDisplay = tie.below(2) == 0;
    e.unit = e.metricDisplay ? LengthUnit::Centimeters : LengthUnit::Inches;
    const bool divides = tie.below(2) == 0;
    e.currentScale = divides ? "1" : inversePowerOfTwo(k, format.decimalSeparator);
    e.desiredScale = divides ? powerOfTwo(k) : "1";
    e.current = tieText(m, 2, format.decimalSeparator, std::uint64_t {1} << k);
    requireTieLine(computeConversion(e, format), m, format.decimalSeparator,
                   e.current + " from 1/" + e.currentScale + " to 1/" + e.desiredScale);
}

// The window's choices, in an input's order (a braced list is evaluated in
// order); checkInput decodes its texts after them.
ConversionEntries consumeConversion(FuzzedDataProvider& in)
{
    return {.unit = consumeUnit(in), .metricDisplay = in.ConsumeBool()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return checkInput(data, size, consumeConversion, check, checkTie);
}
