// SPDX-License-Identifier: MIT
#pragma once

// Other forms of a length result, for a result line's tool-tip and its copy
// items. Each takes the result as a working length (centimeters or inches,
// by its unit family) so that an imperial result reaches its inch fraction
// without a round trip through centimeters. A result that is not a finite
// number gives an empty text: there is nothing to show beside its lines.

#include "lengths.h"
#include "numbers.h"
#include "verdict.h"

#include <string>

namespace pelvaro::calc {

inline constexpr double millimetersPerCentimeter = 10.0;
inline constexpr double millimetersPerInch = 25.4; // 10 × 2.54, by definition

// "138.89 mm": two decimals, halves to the even hundredth as the result lines
// round; below 1 mm three significant digits ("0.0992 mm") so that a small
// part never reads as zero; "0 mm" for zero.
[[nodiscard]] std::string millimeterText(double working, UnitFamily family, const NumberFormat& format);

// "3 ft 3 3/8 in", "5 15/32 in", "2 ft", "1 ft 1/2 in": the nearest 1/64
// inch, halves of a 64th to the even 64th (decided on the value as written,
// like every rounding here, up to 10^13 64ths, where that text still shows
// the 64ths to two more places; beyond, the count rounds from the length
// itself), reduced, carried into the foot (11.999 inches read "1 ft"). "less
// than 1/64 in" for a length that rounds to no 64th but is not zero,
// whatever its sign; "0 in" for zero. The text never shows more than 15
// significant digits of the length: from 10^15 64ths the fraction is left
// out ("1302083333333 ft 4 in"), from 10^15 inches the inches too
// ("3.28083989501312E+20 ft"). A negative length reads with a leading minus.
// Every number in the format's digits.
[[nodiscard]] std::string feetAndInchesText(double working, UnitFamily family, const NumberFormat& format);

// Both, as the tool-tip and the accessible description give them:
// "138.89 mm, 5 15/32 in".
[[nodiscard]] std::string lengthReadouts(double working, UnitFamily family, const NumberFormat& format);

// The copier's or slicer's factor of a conversion from 1/current to
// 1/desired, current ÷ desired as a percentage to two decimals:
// "Enlarge to 150%", "Reduce to 66.67%", and "Same size (100%)" where it
// rounds to 100. Empty where the factor is negative or no number (a scale of
// 0 desired, a minus sign in a scale box): no copier enlarges by that.
[[nodiscard]] std::string enlargementText(double currentScale, double desiredScale, const NumberFormat& format);

// What both lines of a length result carry beside their captions.
struct ResultReadouts {
    std::string lengths;       // lengthReadouts: "138.89 mm, 5 15/32 in"
    std::string millimeters;   // "138.89 mm"
    std::string feetAndInches; // "5 15/32 in"
    std::string enlargement;   // a conversion's "Enlarge to 150%", else empty
};

[[nodiscard]] ResultReadouts readoutsOf(const LengthResult& result, const NumberFormat& format);

// The Scale answer's: its nearest named scale, from the ratio as shown.
[[nodiscard]] std::string readoutOf(const ScaleResult& result, const NumberFormat& format);

} // namespace pelvaro::calc
