// SPDX-License-Identifier: MIT
// The Scale window's compute procedure on any entries: its check order, and
// an answer "1/N" or "N/1" whose N is the long double ratio, rounded; and on
// ratios that are ties.
#include "fuzzSupport.h"

using namespace pelvaro::fuzz;

namespace {

// The length in centimeters by the units' table, in doubles as the rule does.
double centimeters(double number, LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Meters: return number * 100.0;
    case LengthUnit::Centimeters: return number;
    case LengthUnit::Feet: return (number * 12.0) * 2.54;
    case LengthUnit::Inches: break;
    }
    return number * 2.54;
}

void check(const ScaleEntries& e, const NumberFormat& format)
{
    const std::string_view separator = format.decimalSeparator;
    const Verdict verdict = computeAlikeWithPoint(computeScale, e, format);

    if (creditsReference(e.subjectSize) || creditsReference(e.modelSize)) {
        requireVerdict(verdict, Credits {{Control::SubjectSize, Control::ModelSize, Control::ScaleAnswer}, Control::ModelSize},
                       "a credits phrase in either entry fires the credits");
        return;
    }
    if (requireFirstFailedCheck(
            verdict, separator,
            {{e.modelSize, Control::ModelSize, message::modelSize, false, "the model entry's checks come first"},
             {e.subjectSize, Control::SubjectSize, message::subjectActualSize, false, "then the subject entry's checks"}}))
        return;

    const double model = centimeters(readReference(e.modelSize, separator).value, e.modelUnit);
    const double subject = centimeters(readReference(e.subjectSize, separator).value, e.subjectUnit);
    if (!std::isfinite(model) || !std::isfinite(subject)) {
        // The model's entry when it overflows, as it is checked first, else the subject's.
        requireVerdict(verdict,
                       Incomputable {std::string(message::tooLarge), std::isfinite(model) ? Control::SubjectSize : Control::ModelSize},
                       "a length beyond the doubles names its entry");
        return;
    }
    if (model == subject) {
        requireVerdict(verdict, ScaleResult {"1/1", 1.0, RatioForm::OneToN}, "equal lengths read 1/1");
        return;
    }
    const bool modelLarger = model > subject;
    const double divisor = modelLarger ? subject : model;
    if (divisor == 0.0) {
        requireVerdict(verdict, Incomputable {std::string(message::zeroSize), modelLarger ? Control::SubjectSize : Control::ModelSize},
                       "a zero length cannot give a scale");
        return;
    }
    const long double ratio = static_cast<long double>(modelLarger ? model : subject) / divisor;
    const int places = e.wholeNumber ? 0 : 2;
    const Range range = rangeOf({ratio}, {ratio});
    const auto* answer = std::get_if<ScaleResult>(&verdict);
    if (!answer) {
        require(range != Range::Inside, "a ratio inside the doubles is shown", describe(verdict));
        requireVerdict(verdict, Incomputable {std::string(message::tooLarge), Control::ModelSize}, "a ratio beyond the doubles");
        return;
    }
    require(range != Range::Outside, "no answer beyond the doubles", describe(verdict));

    const std::string_view text = answer->answer;
    const std::string_view side = modelLarger ? text.substr(0, text.rfind("/1")) : text.substr(std::min<std::size_t>(2, text.size()));
    require(modelLarger ? text.ends_with("/1") : text.starts_with("1/"),
            "a larger model reads N/1, a smaller one 1/N", quoted(text));
    const double shown = shownNumber(side, separator, "scale");
    if (e.wholeNumber)
        require(std::nearbyint(shown) == shown
                    && (side.find('E') != std::string_view::npos || side.find(separator) == std::string_view::npos),
                "a whole-number scale is whole", quoted(text));
    std::array<char, 96> exactText {};
    std::snprintf(exactText.data(), exactText.size(), "%.21Lg", ratio);
    require(withinShownPrecision(shown, ratio, places), "the scale within half a shown unit of the long double ratio",
            quoted(text) + " against " + exactText.data());
}

// Two lengths in centimeters whose ratio is a tie: (2n + 1) to 2 for a
// whole-number scale, (10m + 5) to 1000 for two places. The answer shows the
// even neighbour on the larger side's place.
void checkTie(TieMaker& tie, const NumberFormat& format)
{
    ScaleEntries e;
    e.modelUnit = e.subjectUnit = LengthUnit::Centimeters;
    e.wholeNumber = tie.below(2) == 0;
    const bool modelLarger = tie.below(2) == 0;
    std::uint64_t m = tie.lastPlaces();
    // A ratio above 1, so that the larger length stays the numerator.
    if (e.wholeNumber)
        m = std::max<std::uint64_t>(m, 1);
    else
        m = std::max<std::uint64_t>(m, 100);
    const std::string larger = e.wholeNumber ? std::to_string(2 * m + 1) : std::to_string(10 * m + 5);
    const std::string smaller = e.wholeNumber ? "2" : "1000";
    e.modelSize = modelLarger ? larger : smaller;
    e.subjectSize = modelLarger ? smaller : larger;
    const Verdict verdict = computeScale(e, format);
    const std::string entries = e.modelSize + " to " + e.subjectSize;
    const auto* answer = std::get_if<ScaleResult>(&verdict);
    require(answer != nullptr, "a tie gives a scale", entries + ": " + describe(verdict));
    const std::string_view text = answer->answer;
    require(modelLarger ? text.ends_with("/1") : text.starts_with("1/"), "a larger model reads N/1, a smaller one 1/N",
            entries + " -> " + quoted(text));
    const std::string_view side = modelLarger ? text.substr(0, text.size() - 2) : text.substr(2);
    const double shown = shownNumber(side, format.decimalSeparator, "tie");
    require(shown == evenNeighbour(m, e.wholeNumber ? 0 : 2), "a tie rounds to the even neighbour",
            entries + (e.wholeNumber ? " whole" : " two places") + " -> " + quoted(text));
}

// The window's choices, in an input's order (a braced list is evaluated in
// order); checkInput decodes its texts after them.
ScaleEntries consumeScale(FuzzedDataProvider& in)
{
    return {.modelUnit = consumeUnit(in), .subjectUnit = consumeUnit(in), .wholeNumber = in.ConsumeBool()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return checkInput(data, size, consumeScale, check, checkTie);
}
