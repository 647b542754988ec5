// SPDX-License-Identifier: MIT
#include "namedScales.h"

#include <cmath>

namespace pelvaro::calc {

namespace {

// Compared with the percentage already rounded to two decimals, so 87.04, which is 0.046 % off 87
// and shows as 0.05, still reads as exact, while 87.05 shows 0.06 and does not.
constexpr double exactlyPercent = 0.05;
constexpr double nearPercent = 10.0;

// "O (American) and aircraft": every item at n, in menu order.
std::string namesAt(double n)
{
    std::string names;
    // Exact equality is enough because n comes from these same tables: 48 is written alike in both
    // sections.
    for (const NamedScaleSection& section : namedScaleSections)
        for (const NamedScale& scale : section.items)
            if (scale.n == n)
                names.append(names.empty() ? "" : " and ").append(scale.name);
    return names;
}

} // namespace

std::string scaleMenuText(const NamedScale& scale, const NumberFormat& format)
{
    return localDigits("1/", format) + scaleBoxText(scale, format) + "  " + localDigits(scale.name, format);
}

std::string scaleBoxText(const NamedScale& scale, const NumberFormat& format) { return numberText(scale.n, format); }

std::string nearestScaleText(double ratio, RatioForm form, const NumberFormat& format)
{
    if (form != RatioForm::OneToN || !std::isfinite(ratio) || ratio <= 0.0)
        return std::string(noCommonScaleNear);

    // |n/N − 1| = |n − N| ÷ N: for one N the least |n − N| is the nearest.
    const NamedScale* nearest = nullptr;
    // A tie goes to the smaller n whatever the menu order: 23.25 is 0.75 from both 24 and 22.5 and
    // takes 22.5. Among items of equal n the first stays, and namesAt collects the others.
    for (const NamedScaleSection& section : namedScaleSections)
        for (const NamedScale& scale : section.items)
            if (nearest == nullptr || std::fabs(scale.n - ratio) < std::fabs(nearest->n - ratio)
                || (std::fabs(scale.n - ratio) == std::fabs(nearest->n - ratio) && scale.n < nearest->n))
                nearest = &scale;

    const double percent = roundHalfEven(std::fabs(nearest->n - ratio) / ratio * 100.0, 2);
    // Negated so that a percentage that is not a number is refused too.
    if (!(percent <= nearPercent))
        return std::string(noCommonScaleNear);
    const std::string scale = localDigits("1/", format) + scaleBoxText(*nearest, format) + " " + localDigits(namesAt(nearest->n), format);
    if (percent <= exactlyPercent)
        return "Exactly " + scale;
    return "Nearest common scale: " + scale + ", " + numberText(percent, format) + "%"
        + (ratio > nearest->n ? " smaller" : " larger");
}

} // namespace pelvaro::calc
