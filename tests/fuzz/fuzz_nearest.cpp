// SPDX-License-Identifier: MIT
// The nearest common scale, for any ratio and for the Scale window's answer:
// no listed scale is closer than the one named, its names are every item at
// that scale, its percentage is the difference to its shown precision, the
// answer's readout is judged on the N the answer shows, and every text is
// in the format's digits.
#include "readoutSupport.h"

using namespace pelvaro::fuzz;

namespace {

struct Reference {
    long double n = 0;
    std::string names;
    long double percent = 0;
};

// The nearest listed n by |n − N|, a tie to the smaller n, from the list.
Reference nearestOf(long double ratio)
{
    Reference best {0, {}, 0};
    bool found = false;
    for (const NamedScaleSection& section : namedScaleSections)
        for (const NamedScale& scale : section.items) {
            const long double distance = std::fabs(scale.n - ratio);
            const long double bestDistance = std::fabs(best.n - ratio);
            if (!found || distance < bestDistance || (distance == bestDistance && scale.n < best.n)) {
                best.n = scale.n;
                found = true;
            }
        }
    for (const NamedScaleSection& section : namedScaleSections)
        for (const NamedScale& scale : section.items)
            if (scale.n == best.n)
                best.names += (best.names.empty() ? "" : " and ") + std::string(scale.name);
    best.percent = std::fabs(best.n - ratio) / ratio * 100;
    return best;
}

void checkNearest(double ratio, RatioForm form, const NumberFormat& format)
{
    const std::string text = nearestScaleText(ratio, form, format);
    const std::string where = longText(ratio) + (form == RatioForm::NToOne ? "/1: " : ": ") + quoted(text);
    requireOwnDigits(text, format, "nearest scale");
    if (form == RatioForm::NToOne || !std::isfinite(ratio) || ratio <= 0.0) {
        require(text == noCommonScaleNear, "no common scale near an N/1 ratio or one that is no positive number", where);
        return;
    }
    const Reference reference = nearestOf(ratio);
    if (text == noCommonScaleNear) {
        require(reference.percent >= 10.005L * (1 - 1e-12L), "no common scale near only beyond 10%",
                where + " against " + longText(reference.percent) + "%");
        return;
    }
    const std::string ascii = asciiText(text, format);
    std::string_view rest = ascii;
    const bool exactly = rest.starts_with("Exactly 1/");
    require(exactly || rest.starts_with("Nearest common scale: 1/"), "exactly or nearest", where);
    rest.remove_prefix(exactly ? 10 : 24);
    long double percent = 0;
    bool smaller = false;
    if (!exactly) {
        smaller = rest.ends_with("% smaller");
        require(smaller || rest.ends_with("% larger"), "smaller or larger", where);
        rest.remove_suffix(smaller ? 9 : 8);
        const auto comma = rest.rfind(", ");
        require(comma != std::string_view::npos, "the percentage after a comma", where);
        percent = shownLongDouble(rest.substr(comma + 2), format.decimalSeparator, "percentage");
        rest = rest.substr(0, comma);
    }
    const auto space = rest.find(' ');
    require(space != std::string_view::npos, "names after the scale", where);
    // As a double, as the list holds it: 76.2 is no long double's 76.2.
    const double n = shownNumber(rest.substr(0, space), format.decimalSeparator, "scale");
    const std::string_view names = rest.substr(space + 1);

    // No listed scale closer than the named one.
    for (const NamedScaleSection& section : namedScaleSections)
        for (const NamedScale& scale : section.items)
            require(std::fabs(scale.n - ratio) >= std::fabs(n - ratio), "the nearest scale has no listed scale closer",
                    where + ": 1/" + std::string(scale.denominator) + " is closer");
    require(n == reference.n, "a tie goes to the smaller scale", where);
    require(names == reference.names,
            "every item at the scale, in menu order", where);
    if (exactly) {
        require(reference.percent <= 0.055L * (1 + 1e-12L), "exactly only up to 0.05% as shown",
                where + " against " + longText(reference.percent) + "%");
        return;
    }
    require(nearShown(percent, reference.percent, 2), "the percentage is the difference to its shown precision",
            where + " against " + longText(reference.percent) + "%");
    require(percent > 0.05L && percent <= 10, "nearest between 0.05% and 10%", where);
    require(smaller == (ratio > n), "smaller exactly where N is above n", where);
}

// A size as a user types it, in the format's separator.
std::string typed(double value, const NumberFormat& format)
{
    std::array<char, 64> text {};
    std::snprintf(text.data(), text.size(), "%.17g", value);
    return swapSeparator(text.data(), format.decimalSeparator);
}

// The Scale window's answer and its readout: the readout is the nearest
// scale to the N the answer shows.
void checkAnswer(FuzzedDataProvider& in, const NumberFormat& format)
{
    ScaleEntries e;
    e.modelUnit = consumeUnit(in);
    e.subjectUnit = consumeUnit(in);
    e.wholeNumber = in.ConsumeBool();
    e.modelSize = typed(consumeValue(in), format);
    e.subjectSize = typed(consumeValue(in), format);
    const Verdict verdict = computeScale(e, format);
    const auto* answer = std::get_if<ScaleResult>(&verdict);
    if (answer == nullptr)
        return;
    const std::string where = e.modelSize + " to " + e.subjectSize + (e.wholeNumber ? " whole: " : ": ") + quoted(answer->answer);
    requireOwnDigits(answer->answer, format, "scale answer");
    const std::string ascii = asciiText(answer->answer, format);
    const bool nToOne = answer->form == RatioForm::NToOne;
    require(nToOne ? ascii.ends_with("/1") : ascii.starts_with("1/"), "the form is the answer's side", where);
    const std::string side = nToOne ? ascii.substr(0, ascii.size() - 2) : ascii.substr(2);
    const double shown = shownNumber(side, format.decimalSeparator, "answer");
    require(answer->ratio == shown, "the answer carries the N it shows", where + " carries " + longText(answer->ratio));
    const std::string readout = readoutOf(*answer, format);
    require(readout == nearestScaleText(shown, answer->form, format), "the readout is judged on the answer as shown",
            where + " -> " + quoted(readout));
    checkNearest(shown, answer->form, format);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const NumberFormat format = consumeReadoutFormat(in);
    const RatioForm form = in.ConsumeBool() ? RatioForm::NToOne : RatioForm::OneToN;
    // Near the listed scales more often than any double would be.
    const double ratio = in.ConsumeBool() ? consumeValue(in) : in.ConsumeFloatingPointInRange(0.0, 1000.0);
    checkNearest(ratio, form, format);
    checkAnswer(in, format);
    // The menu's items in the same digits, their boxes' texts reading as n.
    for (const NamedScaleSection& section : namedScaleSections)
        for (const NamedScale& scale : section.items) {
            requireOwnDigits(scaleMenuText(scale, format), format, "menu item");
            require(parseNumber(scaleBoxText(scale, format), format) == scale.n, "a menu item's box text reads as its scale",
                    quoted(scaleBoxText(scale, format)));
        }
    return 0;
}
