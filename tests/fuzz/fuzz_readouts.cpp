// SPDX-License-Identifier: MIT
// A length result's other readouts and a conversion's enlargement, for any
// double: the millimetres read back are the working length to their shown
// precision, the feet, inches and 64ths add back to it within 1/128 in,
// the enlargement takes the current scale to the desired one to its shown
// precision, and every text is in the format's digits.
#include "readoutSupport.h"

using namespace pelvaro::fuzz;

namespace {

// What a double of magnitude `value` can be off by after a few operations.
long double ulps(long double value)
{
    // ilogb(value) - 52 is the exponent of the last bit in a double of this size, so the result is
    // four such units: 4 × 2^-52 for a value of 1. Zero is answered apart because ilogb(0) returns
    // a sentinel near the bottom of int, and taking 52 from it would overflow.
    return value == 0 ? 0 : std::ldexp(4.0L, std::ilogb(value) - 52);
}

// Reads the text back as a number and holds it against the length multiplied out in long double.
// `working` counts centimeters when metric, hence the factor 10, and inches otherwise, hence 25.4.
void checkMillimeters(double working, bool metric, const NumberFormat& format)
{
    const std::string text = millimeterText(working, metric ? UnitFamily::Metric : UnitFamily::Imperial, format);
    if (!std::isfinite(working)) {
        require(text.empty(), "no millimetres for a length that is no number", quoted(text));
        return;
    }
    requireOwnDigits(text, format, "millimetres");
    const std::string ascii = asciiText(text, format);
    require(ascii.ends_with(" mm"), "millimetres end in mm", quoted(text));
    const long double shown = shownLongDouble(std::string_view(ascii).substr(0, ascii.size() - 3), format.decimalSeparator, "mm");
    const long double exact = static_cast<long double>(working) * (metric ? 10.0L : 25.4L);
    // Holds both ways: a tiny length that is not zero may not be rounded down to 0 mm.
    require((shown == 0) == (working == 0.0), "0 mm exactly for a length of zero", quoted(text));
    // Two decimals, or three significant digits below 1 mm.
    const long double magnitude = std::max(std::fabs(shown), std::fabs(exact));
    // At 0.05 the floored logarithm is -2, which gives 4 places: 0.0500 has three significant
    // digits. The larger of shown and exact decides, so 0.9996 shown as 1.00 is judged at two
    // places. Zero is caught before log10 could see it.
    const int places = magnitude >= 1 || magnitude == 0 ? 2 : 2 - static_cast<int>(std::floor(std::log10(magnitude)));
    require(nearShown(shown, exact, places), "the millimetres read back are the length to their shown precision",
            quoted(text) + " against " + longText(exact));
}

// "[-][F ft][ I][ a/b] in", "less than 1/64 in", "0 in" or "[-]F ft".
void checkFeetAndInches(double working, bool metric, const NumberFormat& format)
{
    const std::string text = feetAndInchesText(working, metric ? UnitFamily::Metric : UnitFamily::Imperial, format);
    if (!std::isfinite(working)) {
        require(text.empty(), "no feet and inches for a length that is no number", quoted(text));
        return;
    }
    requireOwnDigits(text, format, "feet and inches");
    const std::string ascii = asciiText(text, format);
    // The text is judged on its magnitude; the sign gets its own check below.
    const long double inches = std::fabs(metric ? static_cast<long double>(working) / 2.54L : static_cast<long double>(working));
    const long double x = inches * 64; // in 64ths
    // The 15-digit decision below 10^13 64ths, and the doubles' own error.
    const long double slack64 = (x < 1e13L && x > 0 ? 0.5L * std::pow(10.0L, std::floor(std::log10(x)) - 14) : 0) + ulps(x);
    // Zero has to leave here, since the parsing below accepts whole inches only from 1 up.
    if (working == 0.0) {
        require(ascii == "0 in", "0 in for zero", quoted(text));
        return;
    }
    // This text carries no minus even for a negative length, so it must be matched before the sign
    // check.
    if (ascii == "less than 1/64 in") {
        // Half a 64th is where rounding would reach 1/64. The slack lets a length within half a
        // unit of its fifteenth significant digit, plus a few units of double error, fall on
        // either side.
        require(x <= 0.5L + slack64, "less than 1/64 in only below half a 64th", quoted(text) + " for " + longText(inches));
        return;
    }
    std::string_view rest = ascii;
    require(rest.starts_with('-') == (working < 0.0), "a leading minus exactly for a negative length", quoted(text));
    if (rest.starts_with('-'))
        rest.remove_prefix(1);

    std::vector<std::string_view> tokens;
    // "5 ft 3 1/2 in" splits into 5, ft, 3, 1/2, in. The last piece has no space after it and is
    // added after the loop, so the list is never empty and back() is valid. The pieces are views
    // into `ascii`, which must outlive them.
    for (std::size_t space; (space = rest.find(' ')) != std::string_view::npos; rest.remove_prefix(space + 1))
        tokens.push_back(rest.substr(0, space));
    tokens.push_back(rest);
    const std::string_view unit = tokens.back();
    require(unit == "in" || unit == "ft", "feet and inches end in in or ft", quoted(text));

    long double feet = 0;
    long double wholeInches = 0;
    long double fraction = 0;
    // Index of the first token not yet read. Each part found moves it on, and at the end it must
    // stand on the unit.
    std::size_t i = 0;
    if (tokens.size() >= 2 && tokens[1] == "ft") {
        feet = shownLongDouble(tokens[0], format.decimalSeparator, "feet");
        require(feet >= 1, "feet are shown from one up", quoted(text));
        i = 2;
    }
    if (unit == "ft") {
        require(i == 2 && tokens.size() == 2, "feet alone are \"F ft\"", quoted(text));
        // From 10^15 inches; below, whole feet of the feet-and-inches form.
        if (inches >= 1e15L * (1 - 1e-12L)) {
            require(nearShown(feet, inches / 12, 0), "feet alone are the length to their shown precision",
                    quoted(text) + " against " + longText(inches / 12) + " ft");
            // Feet rounded to a whole number can be 6 in off, more than the sum check at the end
            // allows, so this form is finished here. A shorter length such as 24 in, shown as "2
            // ft", goes on to that check.
            return;
        }
    } else {
        if (i < tokens.size() - 1 && tokens[i].find('/') == std::string_view::npos) {
            wholeInches = shownLongDouble(tokens[i], format.decimalSeparator, "inches");
            // Twelve inches must have been carried into a foot, and zero inches are left out
            // rather than shown.
            require(wholeInches >= 1 && wholeInches <= 11 && std::floor(wholeInches) == wholeInches,
                    "whole inches from 1 to 11", quoted(text));
            ++i;
        }
        if (i < tokens.size() - 1) {
            const std::string_view part = tokens[i];
            const auto slash = part.find('/');
            require(slash != std::string_view::npos, "a fraction is a/b", quoted(text));
            const long double a = shownLongDouble(part.substr(0, slash), ".", "numerator");
            const long double b = shownLongDouble(part.substr(slash + 1), ".", "denominator");
            // With a power of two below, an odd numerator means fully reduced: 24/64 has to read
            // 3/8, and 2/4 is refused.
            require(a >= 1 && a < b && std::fmod(a, 2.0L) == 1 && (b == 2 || b == 4 || b == 8 || b == 16 || b == 32 || b == 64),
                    "a reduced fraction of 64ths below an inch", quoted(text));
            // The relative margin of 1e-12 here and below lets a length right at the limit take
            // either form.
            require(x < 1e15L * (1 + 1e-12L), "a fraction only below 10^15 64ths", quoted(text));
            fraction = a / b;
            ++i;
        }
        require(i == tokens.size() - 1, "nothing else before in", quoted(text));
        // Refuses a bare "in", which the check above would let through with nothing read.
        require(i > 0, "inches have a number", quoted(text));
    }
    // "5 ft 3 1/2 in" gives 60 + 3 + 0.5 = 63.5 inches, or 4064 64ths.
    const long double shown = feet * 12 + wholeInches + fraction;
    if (x < 1e15L * (1 - 1e-12L)) {
        require(std::fabs(shown * 64 - x) <= 0.5L + slack64,
                "the feet, inches and 64ths add back to the length within 1/128 in",
                quoted(text) + " against " + longText(inches) + " in");
    } else {
        require(fraction == 0 || x < 1e15L * (1 + 1e-12L), "no fraction from 10^15 64ths", quoted(text));
        // Lengths this large are shown to whole inches, hence the half inch. A fraction can still
        // appear within the margin at the limit, and then adds 1/128.
        require(std::fabs(shown - inches) <= 0.5L + ulps(inches) + (fraction != 0 ? 1.0L / 128 : 0),
                "the feet and inches add back to the length within half an inch",
                quoted(text) + " against " + longText(inches) + " in");
    }
}

// Ties the combined text to its two parts first, then judges each part alone. A length that is no
// number must leave all three empty.
void checkLengths(double working, bool metric, const NumberFormat& format)
{
    const UnitFamily family = metric ? UnitFamily::Metric : UnitFamily::Imperial;
    const std::string both = lengthReadouts(working, family, format);
    const std::string millimeters = millimeterText(working, family, format);
    const std::string feetAndInches = feetAndInchesText(working, family, format);
    require(both == (millimeters.empty() ? std::string() : millimeters + ", " + feetAndInches),
            "both readouts are the millimetres, then the feet and inches", quoted(both));
    checkMillimeters(working, metric, format);
    checkFeetAndInches(working, metric, format);

    // What a result carries is the same texts.
    const ResultReadouts readouts = readoutsOf(LengthResult {"", "", working, family, std::nullopt}, format);
    require(readouts.lengths == both && readouts.millimeters == millimeters && readouts.feetAndInches == feetAndInches
                && readouts.enlargement.empty(),
            "a result's readouts are the length's", quoted(readouts.lengths));
}

// From 1/current to 1/desired: (1/current) × P% is 1/desired, so P is
// current ÷ desired as a percentage, to two decimals.
void checkEnlargement(double current, double desired, const NumberFormat& format)
{
    const std::string text = enlargementText(current, desired, format);
    // Divided in doubles on purpose: a quotient that overflows a double, or a division by zero,
    // must give no text, though long double might still hold the first. A factor of -0.0 is not
    // below zero and needs a text.
    const double factor = current / desired;
    const std::string where = longText(current) + " to " + longText(desired) + ": " + quoted(text);
    if (!std::isfinite(factor) || factor < 0.0) {
        require(text.empty(), "no enlargement for a factor that is negative or no number", where);
        return;
    }
    requireOwnDigits(text, format, "enlargement");
    const std::string ascii = asciiText(text, format);
    const long double exact = static_cast<long double>(current) / static_cast<long double>(desired) * 100;
    if (ascii == "Same size (100%)") {
        require(nearShown(100, exact, 2), "same size only where the factor rounds to 100%", where);
        return;
    }
    const bool enlarge = ascii.starts_with("Enlarge to ");
    require(enlarge || ascii.starts_with("Reduce to "), "enlarge or reduce", where);
    require(ascii.ends_with('%'), "a percentage", where);
    // The prefixes are 11 and 10 characters long, and the count also drops the percent sign:
    // "Enlarge to 200%" has 15 characters, of which 3 are kept. That is the text's number for 1/48
    // to 1/24.
    const std::string_view number = std::string_view(ascii).substr(enlarge ? 11 : 10, ascii.size() - (enlarge ? 12 : 11));
    const long double shown = shownLongDouble(number, format.decimalSeparator, "percentage");
    // A factor such as 99.996% rounds to 100 and must take the same-size wording instead.
    require(shown != 100, "100% reads as the same size", where);
    require(enlarge == (shown > 100), "enlarge above 100%, reduce below", where);
    // Below 1e-300 percent the factor nears the bottom of the doubles, so a shown 0 is accepted
    // there.
    require(nearShown(shown, exact, 2) || (std::fabs(exact) < 1e-300L && shown == 0),
            "the enlargement takes the current scale to the desired one to its shown precision",
            where + " against " + longText(exact));
}

} // namespace

// The order of these reads fixes what an input's bytes mean; changing it makes saved inputs test
// other values.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const NumberFormat format = consumeReadoutFormat(in);
    const bool metric = in.ConsumeBool();
    const double working = consumeValue(in);
    const double current = consumeValue(in);
    const double desired = consumeValue(in);
    checkLengths(working, metric, format);
    checkEnlargement(current, desired, format);
    // The conversion's result carries its enlargement.
    const ResultReadouts readouts
        = readoutsOf(LengthResult {"", "", working, UnitFamily::Metric, ScaleChange {current, desired}}, format);
    // Must hold even when `working` is no number, as the enlargement depends on the two scales
    // alone.
    require(readouts.enlargement == enlargementText(current, desired, format), "a conversion carries its enlargement",
            quoted(readouts.enlargement));
    return 0;
}
