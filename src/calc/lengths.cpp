// SPDX-License-Identifier: MIT
#include "lengths.h"

namespace pelvaro::calc {

double workingLength(double number, LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Meters: return number * centimetersPerMeter;
    case LengthUnit::Feet: return number * inchesPerFoot;
    case LengthUnit::Centimeters:
    case LengthUnit::Inches: break;
    }
    return number;
}

double lengthInCentimeters(double number, LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Meters: return number * centimetersPerMeter;
    case LengthUnit::Centimeters: return number;
    // Through inches first: 1 foot is 12 inches, then 30.48 cm, comparable with a metric entry.
    case LengthUnit::Feet: return (number * inchesPerFoot) * centimetersPerInch;
    case LengthUnit::Inches: break;
    }
    return number * centimetersPerInch;
}

RawLines rawResultLines(double working, UnitFamily family, bool metricDisplay)
{
    // The operations and their order are part of the result: (W ÷ 2.54) ÷ 12
    // and W ÷ (2.54 × 12) can differ in the last bit.
    if (family == UnitFamily::Metric) {
        if (metricDisplay)
            return {working / centimetersPerMeter, working};
        return {(working / centimetersPerInch) / inchesPerFoot, working / centimetersPerInch};
    }
    if (metricDisplay)
        return {(working * centimetersPerInch) / centimetersPerMeter, working * centimetersPerInch};
    return {working / inchesPerFoot, working};
}

std::string_view unitSuffix(int line, bool metricDisplay, bool singular)
{
    if (line == 0) {
        if (metricDisplay)
            return singular ? " meter" : " meters";
        return singular ? " foot" : " feet";
    }
    if (metricDisplay)
        return singular ? " centimeter" : " centimeters";
    return singular ? " inch" : " inches";
}

std::string resultCaption(double raw, int line, bool metricDisplay, const NumberFormat& format)
{
    const double rounded = roundHalfEven(raw, 2);
    // The suffix follows the rounded value: 0.996 reads "1 meter", 1.01 reads "1.01 meters".
    return numberText(rounded, format) + std::string(unitSuffix(line, metricDisplay, rounded == 1.0));
}

} // namespace pelvaro::calc
