// SPDX-License-Identifier: MIT
#include "calculators.h"

#include "checks.h"

#include <cmath>
#include <optional>

namespace pelvaro::calc {

namespace {

using MaybeVerdict = std::optional<Verdict>;

FailedCheck failed(std::string_view text, Control focus, bool selectAll)
{
    return {std::string(text), focus, selectAll};
}

Incomputable incomputable(std::string_view text, Control focus) { return {std::string(text), focus}; }

// Required entry, then number; the scale boxes get only these two.
MaybeVerdict checkNumberEntry(std::string_view text, Control control, std::string_view missing, const NumberFormat& format)
{
    if (isMissing(text))
        return failed(missing, control, false);
    if (!isNumeric(text, format))
        return failed(message::numbersOnly, control, true);
    return std::nullopt;
}

// Required entry, minus sign, number: a size entry of a length calculator.
// The credits phrase comes first and is the caller's, as it differs by window.
MaybeVerdict checkSizeEntry(std::string_view text, Control control, std::string_view missing, const NumberFormat& format)
{
    if (isMissing(text))
        return failed(missing, control, false);
    if (hasNegativeSign(text))
        return NegativeSize {std::string(message::negativeSizes)};
    if (!isNumeric(text, format))
        return failed(message::numbersOnly, control, true);
    return std::nullopt;
}

// Passed checks guarantee a number; the fallback only keeps this total.
double numberOf(std::string_view text, const NumberFormat& format) { return parseNumber(text, format).value_or(0.0); }

// Both result lines, or the overflow message if either raw value left the
// doubles or rounds to a number beyond them.
Verdict lengthResult(double working, UnitFamily family, bool metricDisplay, Control firstSize, const NumberFormat& format,
                     std::optional<ScaleChange> scales = std::nullopt)
{
    const RawLines raw = rawResultLines(working, family, metricDisplay);
    const auto shownFinite = [](double value) { return std::isfinite(roundHalfEven(value, 2)); };
    if (!std::isfinite(working) || !shownFinite(raw.line0) || !shownFinite(raw.line1))
        return incomputable(message::tooLarge, firstSize);
    return LengthResult {resultCaption(raw.line0, 0, metricDisplay, format), resultCaption(raw.line1, 1, metricDisplay, format),
                         working, family, scales};
}

enum class ScaleUse { Divide, Multiply };

// Model and Subject differ only in their size entry's name and message and in
// which form of the scale box divides.
Verdict computeScaledLength(const ScaledLengthEntries& e, Control sizeControl, std::string_view missingSize,
                            ScaleUse normalForm, const NumberFormat& format)
{
    if (isCreditsPhrase(e.size))
        return Credits {{sizeControl}, sizeControl};
    if (auto v = checkSizeEntry(e.size, sizeControl, missingSize, format))
        return *v;

    const Control scaleControl = e.scale.invertedShown ? Control::InvertScale : Control::Scale;
    const std::string& scaleText = e.scale.invertedShown ? e.scale.inverted : e.scale.normal;
    if (auto v = checkNumberEntry(scaleText, scaleControl, message::modelScale, format))
        return *v;

    const double working = workingLength(numberOf(e.size, format), e.unit);
    if (!std::isfinite(working))
        return incomputable(message::tooLarge, sizeControl);
    const double scale = numberOf(scaleText, format);

    const ScaleUse use = !e.scale.invertedShown ? normalForm
                                                : (normalForm == ScaleUse::Divide ? ScaleUse::Multiply : ScaleUse::Divide);
    if (use == ScaleUse::Divide && scale == 0.0)
        return incomputable(message::zeroScale, scaleControl);
    const double result = use == ScaleUse::Divide ? working / scale : scale * working;
    return lengthResult(result, familyOf(e.unit), e.metricDisplay, sizeControl, format);
}

} // namespace

Verdict computeModel(const ScaledLengthEntries& entries, const NumberFormat& format)
{
    return computeScaledLength(entries, Control::SubjectSize, message::subjectActualSize, ScaleUse::Divide, format);
}

Verdict computeSubject(const ScaledLengthEntries& entries, const NumberFormat& format)
{
    return computeScaledLength(entries, Control::ModelSize, message::modelActualSize, ScaleUse::Multiply, format);
}

Verdict computeScale(const ScaleEntries& e, const NumberFormat& format)
{
    if (isCreditsPhrase(e.subjectSize) || isCreditsPhrase(e.modelSize))
        return Credits {{Control::SubjectSize, Control::ModelSize, Control::ScaleAnswer}, Control::ModelSize};
    // No minus-sign check here: a negative size is used with its sign.
    if (auto v = checkNumberEntry(e.modelSize, Control::ModelSize, message::modelSize, format))
        return *v;
    if (auto v = checkNumberEntry(e.subjectSize, Control::SubjectSize, message::subjectActualSize, format))
        return *v;

    const double subject = lengthInCentimeters(numberOf(e.subjectSize, format), e.subjectUnit);
    const double model = lengthInCentimeters(numberOf(e.modelSize, format), e.modelUnit);
    // Before comparing: two overflowed lengths must not read as equal. The
    // entry that overflowed is named, the model's first as it is checked first.
    if (!std::isfinite(subject) || !std::isfinite(model))
        return incomputable(message::tooLarge, std::isfinite(model) ? Control::SubjectSize : Control::ModelSize);
    if (model == subject)
        return ScaleResult {localDigits("1/1", format), 1.0, RatioForm::OneToN};

    const bool modelLarger = model > subject;
    const double divisor = modelLarger ? subject : model;
    if (divisor == 0.0)
        return incomputable(message::zeroSize, modelLarger ? Control::SubjectSize : Control::ModelSize);
    const double exact = (modelLarger ? model : subject) / divisor;
    const double ratio = roundHalfEven(exact, e.wholeNumber ? 0 : 2);
    if (!std::isfinite(ratio))
        return incomputable(message::tooLarge, Control::ModelSize);

    // The answer's readouts judge the N it shows, not the one behind it.
    const std::string text = numberText(ratio, format);
    if (modelLarger)
        return ScaleResult {text + localDigits("/1", format), ratio, RatioForm::NToOne};
    return ScaleResult {localDigits("1/", format) + text, ratio, RatioForm::OneToN};
}

Verdict computeConversion(const ConversionEntries& e, const NumberFormat& format)
{
    if (isCreditsPhrase(e.current))
        return Credits {{Control::Current}, Control::Current};
    if (auto v = checkSizeEntry(e.current, Control::Current, message::currentValue, format))
        return *v;
    if (auto v = checkNumberEntry(e.currentScale, Control::Scale, message::currentScale, format))
        return *v;
    if (auto v = checkNumberEntry(e.desiredScale, Control::Scale2, message::desiredScale, format))
        return *v;

    const double current = numberOf(e.currentScale, format);
    const double desired = numberOf(e.desiredScale, format);
    const double working = workingLength(numberOf(e.current, format), e.unit);
    if (!std::isfinite(working))
        return incomputable(message::tooLarge, Control::Current);
    if (desired == 0.0)
        return incomputable(message::zeroScale, Control::Scale2);
    // The scales are divided first, then the quotient multiplies the length;
    // a quotient beyond the doubles is the scales' doing, not the length's.
    const double quotient = current / desired;
    if (!std::isfinite(quotient))
        return incomputable(message::tooLarge, Control::Scale);
    return lengthResult(quotient * working, familyOf(e.unit), e.metricDisplay, Control::Current, format,
                        ScaleChange {current, desired});
}

} // namespace pelvaro::calc
