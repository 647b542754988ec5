// SPDX-License-Identifier: MIT
#include "readouts.h"

#include "namedScales.h"

#include <charconv>
#include <cmath>
#include <numeric>

namespace pelvaro::calc {

namespace {

constexpr long long sixtyFourthsPerInch = 64;
constexpr long long inchesPerFootWhole = 12;
// A count with more digits than this has no 15-digit text that resolves it.
constexpr double countLimit = 1e15;
// Below this a count's 15-digit text still shows two places past its unit,
// so a half as written decides it; from here that text has dropped digits
// the length has (1E+14 cm is 3280839895013 ft 1.48 in, written ...1.5), and
// the count rounds from the length itself.
constexpr double asWrittenLimit = 1e13;

// The nearest whole count of a length of at least 0, halves to even.
double wholeCount(double units)
{
    if (units < asWrittenLimit)
        return roundHalfEven(units, 0);
    const double below = std::floor(units);
    const double rest = units - below;
    return rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0) ? below + 1.0 : below;
}

std::string countText(long long count, const NumberFormat& format) { return localDigits(std::to_string(count), format); }

// value × factor, rounded by `round`, as text, also where the product or its
// rounding lies beyond the doubles: then the product is written from
// (value ÷ 1000) × factor with the exponent raised by 3. Such a product is
// far above 1e15, so its thousandth is written with an exponent too, in
// ASCII digits for reading the exponent back.
template <typename Round>
std::string productText(double value, double factor, Round round, const NumberFormat& format)
{
    const double rounded = round(value * factor);
    if (std::isfinite(rounded))
        return numberText(rounded, format);

    constexpr int shift = 3;
    std::string text = numberText(value / 1000.0 * factor, NumberFormat {format.decimalSeparator, U'0'});
    const auto e = text.find("E+");
    int exponent = 0;
    if (e == std::string::npos || std::from_chars(text.data() + e + 2, text.data() + text.size(), exponent).ec != std::errc())
        return {};
    return localDigits(text.replace(e + 2, std::string::npos, std::to_string(exponent + shift)), format);
}

// "3 ft 3 3/8 in", "2 ft", "1/64 in": what a whole count of 64ths shows.
std::string feetInchesFraction(long long feet, long long inches, long long sixtyFourths, const NumberFormat& format)
{
    std::string text;
    if (feet > 0)
        text = countText(feet, format) + " ft";
    if (inches == 0 && sixtyFourths == 0)
        return text;
    if (!text.empty())
        text += ' ';
    if (inches > 0)
        text += countText(inches, format);
    if (sixtyFourths > 0) {
        const long long divisor = std::gcd(sixtyFourths, sixtyFourthsPerInch);
        if (inches > 0)
            text += ' ';
        text += countText(sixtyFourths / divisor, format) + "/" + countText(sixtyFourthsPerInch / divisor, format);
    }
    return text + " in";
}

} // namespace

std::string millimeterText(double working, UnitFamily family, const NumberFormat& format)
{
    if (!std::isfinite(working))
        return {};
    const double factor = family == UnitFamily::Metric ? millimetersPerCentimeter : millimetersPerInch;
    // The unrounded magnitude picks the rule, so 0.9996 mm takes three significant digits and
    // becomes 1.
    const auto round = [](double mm) { return std::fabs(mm) < 1.0 ? roundSignificant(mm, 3) : roundHalfEven(mm, 2); };
    const std::string number = productText(working, factor, round, format);
    return number.empty() ? number : number + " mm";
}

std::string feetAndInchesText(double working, UnitFamily family, const NumberFormat& format)
{
    if (!std::isfinite(working))
        return {};
    // Division by 2.54 as the result lines divide; an imperial length is
    // already in inches, and scaling by 64 is exact.
    const double inches = std::fabs(family == UnitFamily::Metric ? working / centimetersPerInch : working);
    if (working == 0.0)
        return localDigits("0 in", format);
    const std::string sign = working < 0.0 ? "-" : "";

    const double sixtyFourths = wholeCount(inches * static_cast<double>(sixtyFourthsPerInch));
    if (sixtyFourths < countLimit) {
        if (sixtyFourths == 0.0)
            return localDigits("less than 1/64 in", format);
        const auto count = static_cast<long long>(sixtyFourths);
        const long long perFoot = inchesPerFootWhole * sixtyFourthsPerInch;
        const long long rest = count % perFoot;
        return sign + feetInchesFraction(count / perFoot, rest / sixtyFourthsPerInch, rest % sixtyFourthsPerInch, format);
    }
    const double wholeInches = wholeCount(inches);
    if (wholeInches < countLimit) {
        const auto count = static_cast<long long>(wholeInches);
        return sign + feetInchesFraction(count / inchesPerFootWhole, count % inchesPerFootWhole, 0, format);
    }
    return sign + numberText(wholeCount(inches / inchesPerFoot), format) + " ft";
}

std::string lengthReadouts(double working, UnitFamily family, const NumberFormat& format)
{
    const std::string millimeters = millimeterText(working, family, format);
    const std::string feetAndInches = feetAndInchesText(working, family, format);
    // With either part empty the joined text would be left with a stray comma.
    if (millimeters.empty() || feetAndInches.empty())
        return {};
    return millimeters + ", " + feetAndInches;
}

std::string enlargementText(double currentScale, double desiredScale, const NumberFormat& format)
{
    const double factor = currentScale / desiredScale;
    if (!std::isfinite(factor) || factor < 0.0)
        return {};
    const auto round = [](double percent) { return roundHalfEven(percent, 2); };
    const double percent = round(factor * 100.0);
    if (percent == 100.0)
        return "Same size (" + numberText(percent, format) + "%)";
    const std::string number = productText(factor, 100.0, round, format);
    if (number.empty())
        return {};
    return (percent > 100.0 ? "Enlarge to " : "Reduce to ") + number + "%";
}

ResultReadouts readoutsOf(const LengthResult& result, const NumberFormat& format)
{
    // The initializers follow the field order of ResultReadouts; three of the four are strings of
    // the same kind, so a swap would compile unnoticed.
    ResultReadouts readouts {lengthReadouts(result.working, result.family, format),
                             millimeterText(result.working, result.family, format),
                             feetAndInchesText(result.working, result.family, format),
                             {}};
    if (result.scales)
        readouts.enlargement = enlargementText(result.scales->current, result.scales->desired, format);
    return readouts;
}

std::string readoutOf(const ScaleResult& result, const NumberFormat& format)
{
    return nearestScaleText(result.ratio, result.form, format);
}

} // namespace pelvaro::calc
