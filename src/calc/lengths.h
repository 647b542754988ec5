// SPDX-License-Identifier: MIT
#pragma once

#include "numbers.h"

#include <string>
#include <string_view>

namespace pelvaro::calc {

// The index of the selected button in a unit group; the order is the screen's.
enum class LengthUnit { Meters = 0, Centimeters = 1, Feet = 2, Inches = 3 };
enum class UnitFamily { Metric, Imperial };

inline constexpr double centimetersPerMeter = 100.0;
inline constexpr double inchesPerFoot = 12.0;
inline constexpr double centimetersPerInch = 2.54;

[[nodiscard]] constexpr UnitFamily familyOf(LengthUnit unit)
{
    return unit == LengthUnit::Meters || unit == LengthUnit::Centimeters ? UnitFamily::Metric : UnitFamily::Imperial;
}

// A size in the smaller unit of its family: centimeters or inches.
[[nodiscard]] double workingLength(double number, LengthUnit unit);
// A size in centimeters whatever its unit, for comparing two entries.
[[nodiscard]] double lengthInCentimeters(double number, LengthUnit unit);

// Line 0 shows the larger unit (meters or feet), line 1 the smaller.
struct RawLines {
    double line0 = 0.0;
    double line1 = 0.0;
};
[[nodiscard]] RawLines rawResultLines(double working, UnitFamily family, bool metricDisplay);

// " meter", " inches", …: singular only for a rounded value of exactly 1.
[[nodiscard]] std::string_view unitSuffix(int line, bool metricDisplay, bool singular);

// The text of one result line from its raw value: rounded, written, suffixed.
[[nodiscard]] std::string resultCaption(double raw, int line, bool metricDisplay, const NumberFormat& format);

} // namespace pelvaro::calc
