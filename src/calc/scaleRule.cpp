// SPDX-License-Identifier: MIT
#include "scaleRule.h"

#include "namedScales.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numeric>

namespace pelvaro::calc {

namespace {

constexpr double millimetersPerFoot = 304.8;
constexpr double millimetersPerMeter = 1000.0;
// In millimeters on the paper, not a fraction of the width.
constexpr double edgeTolerance = 1e-9;

// How one strip divides its unit, and the label steps it may take, the
// finer first.
struct StripUnit {
    std::string_view caption;
    std::string_view symbol;
    double millimeters; // one unit of the subject
    // Parts a unit is ticked into where they have room: 12 inches to a foot, 10 tenths to a meter.
    int subdivisions;
    std::array<int, 2> labelSteps;
};

constexpr StripUnit feet {"Scale feet", "ft", millimetersPerFoot, 12, {5, 10}};
constexpr StripUnit meters {"Scale meters", "m", millimetersPerMeter, 10, {1, 5}};

// Two decimals as a modeller checks a part by; three significant digits
// where two decimals would read zero or run long.
std::string millimeterText(double value, const NumberFormat& format)
{
    // The upper bound also keeps the fixed form below well inside its 32 characters.
    if (value < 0.1 || value >= 1e15)
        return numberText(roundSignificant(value, 3), format);
    std::array<char, 32> buffer {};
    // Rounded first, so that a half is decided on the value as written and not on its binary
    // neighbour. The fixed form keeps trailing zeros: a foot at 1/76.2 reads "4.00".
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), roundHalfEven(value, 2),
                                   std::chars_format::fixed, 2);
    std::string text(buffer.data(), end.ptr);
    // to_chars writes a '.' in every locale, and with two decimals there is one to find.
    text.replace(text.find('.'), 1, format.decimalSeparator);
    return localDigits(text, format);
}

std::string perUnitText(const StripUnit& unit, double n, const NumberFormat& format)
{
    return localDigits("1 ", format) + std::string(unit.symbol) + " = " + millimeterText(unit.millimeters / n, format) + " mm";
}

// Falls back in steps as n grows: subdivisions and units, then units alone, then no ticks and a
// note giving the size of one unit. A strip has either ticks or a note.
RuleStrip strip(const StripUnit& unit, double n, double width, const NumberFormat& format)
{
    RuleStrip out;
    out.caption = unit.caption;
    const double unitGap = unit.millimeters / n;
    const bool subdivided = unitGap / unit.subdivisions >= finestTickGap;
    if (!subdivided && unitGap < finestTickGap) {
        out.note = "Too fine to mark: " + perUnitText(unit, n, format);
        return out;
    }
    const int perUnit = subdivided ? unit.subdivisions : 1;
    // With 12 subdivisions at 1/76.2, index 12 lies at 12 × 304.8 ÷ 914.4 = 4 mm, one scale foot.
    const double divisor = n * perUnit;
    // Each place from its index, so that no error adds up along the strip.
    const auto place = [&](long long index) { return static_cast<double>(index) * unit.millimeters / divisor; };
    // A tick that lands on the edge, but for the doubles' rounding, stays.
    auto count = static_cast<long long>(std::floor(width / (unit.millimeters / divisor))) + 1;
    // The count starts one past the floor, in case the quotient fell just short of a whole number,
    // and steps back while the tick is over the edge: a 4 mm gap on 100 mm starts at 26 (104 mm)
    // and settles at 25.
    while (count > 0 && place(count) > width + edgeTolerance)
        --count;
    // count is the index of the last tick, so below 1 only the zero tick would fit.
    if (count < 1) {
        out.note = "Too long for the page: " + perUnitText(unit, n, format);
        return out;
    }
    // The coarsest step stands where even it leaves less than labelRoom between labels.
    int labelStep = unit.labelSteps.back();
    for (const int step : unit.labelSteps) {
        if (step * unitGap >= labelRoom) {
            labelStep = step;
            break;
        }
    }
    out.ticks.reserve(static_cast<std::size_t>(count + 1));
    for (long long i = 0; i <= count; ++i) {
        Tick tick {place(i), TickRank::Subdivision, {}};
        // With 12 subdivisions and a label step of 5, tick 7 is a subdivision, tick 12 a plain
        // unit and tick 60 the label "5". Zero is labelled at any step.
        if (i % perUnit == 0) {
            const long long units = i / perUnit;
            tick.rank = TickRank::Unit;
            if (units % labelStep == 0) {
                tick.rank = TickRank::Labelled;
                tick.label = numberText(static_cast<double>(units), format);
            }
        }
        out.ticks.push_back(std::move(tick));
    }
    // The strip ends at its last tick, which is usually short of the width.
    out.length = out.ticks.back().at;
    return out;
}

// Drawn at true size whatever the rule's scale, so it takes no n. The Unit rank here only marks
// the fives between the labelled tens.
RuleStrip calibrationStrip(const NumberFormat& format)
{
    RuleStrip out;
    out.caption = "Real millimeters";
    const int count = static_cast<int>(calibrationLength);
    for (int i = 0; i <= count; ++i) {
        Tick tick {static_cast<double>(i), TickRank::Subdivision, {}};
        if (i % 10 == 0)
            tick = {static_cast<double>(i), TickRank::Labelled, numberText(i, format)};
        else if (i % 5 == 0)
            tick.rank = TickRank::Unit;
        out.ticks.push_back(std::move(tick));
    }
    out.length = calibrationLength;
    return out;
}

// "1 1/2 in to the foot" where the inches to the scale foot are a whole
// number of 64ths; nothing for 1/1 and the enlargements.
std::optional<std::string> inchesToTheFoot(double n, const NumberFormat& format)
{
    constexpr long long sixtyFourths = 12 * 64;
    if (!(n > 1.0))
        return std::nullopt;
    // 64ths of an inch to the scale foot: 1/8 gives 96, read "1 1/2"; 1/48 gives 16, read "1/4";
    // 1/87 gives about 8.83 and has no such figure.
    const double exact = static_cast<double>(sixtyFourths) / n;
    const double whole = std::round(exact);
    // The tolerance is relative and covers only the division's rounding. Past 1/1536 the count
    // rounds to 0 and is refused, so the text built below is never empty.
    if (whole < 1.0 || std::fabs(exact - whole) > 1e-9 * whole)
        return std::nullopt;
    const auto count = static_cast<long long>(whole);
    const long long inches = count / 64;
    const long long rest = count % 64;
    std::string text;
    if (inches > 0)
        text = std::to_string(inches);
    if (rest > 0) {
        const long long common = std::gcd(rest, 64LL);
        if (!text.empty())
            text += ' ';
        text += std::to_string(rest / common) + "/" + std::to_string(64 / common);
    }
    return localDigits(text, format) + " in to the foot";
}

// Only an exact n is named, unlike nearestScaleText: 87 gives "HO", 87.1 nothing. An n listed in
// both sections gets both names.
std::string scaleName(double n)
{
    std::string names;
    for (const NamedScaleSection& section : namedScaleSections) {
        for (const NamedScale& scale : section.items) {
            if (scale.n != n)
                continue;
            if (!names.empty())
                names += " and ";
            names += scale.name;
        }
    }
    return names;
}

} // namespace

std::optional<double> ruleScaleOfBox(std::string_view text, const NumberFormat& format)
{
    const std::optional<double> n = parseNumber(text, format);
    // A scale whose real meter is beyond the doubles has no rule to print.
    if (!n || !(*n > 0.0) || !std::isfinite(millimetersPerMeter / *n))
        return std::nullopt;
    return n;
}

// The prefix is compared in the format's digits, as the answer is written. "1/87" leaves "87" for
// the box's own checks; an N/1 answer such as "2/1" has no rule.
std::optional<double> ruleScaleOfAnswer(std::string_view answer, const NumberFormat& format)
{
    const std::string prefix = localDigits("1/", format);
    if (!answer.starts_with(prefix))
        return std::nullopt;
    return ruleScaleOfBox(answer.substr(prefix.size()), format);
}

// Divides by n throughout, so n must be positive, as the two readers above ensure for what they
// return. Feet and meters are laid out separately: one may hold a note while the other has ticks.
ScaleRule scaleRule(double n, double width, const NumberFormat& format)
{
    ScaleRule rule;
    rule.title = localDigits("Scale rule 1/", format) + numberText(n, format);
    if (const std::string name = scaleName(n); !name.empty())
        rule.title += " " + localDigits(name, format);
    rule.figures = {perUnitText(feet, n, format), perUnitText(meters, n, format)};
    if (auto inches = inchesToTheFoot(n, format))
        rule.figures.push_back(std::move(*inches));
    rule.feet = strip(feet, n, width, format);
    rule.meters = strip(meters, n, width, format);
    rule.calibration = calibrationStrip(format);
    rule.calibrationText = localDigits(calibrationWords, format);
    return rule;
}

} // namespace pelvaro::calc
