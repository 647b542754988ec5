// SPDX-License-Identifier: MIT
// The Model window's compute procedure on any entries, and the Subject
// window undoing it: the model's size typed back into Subject with the same
// scale gives the subject's size again, to the precision the lines show; and
// ties at the hundredth, which show their even neighbour.
#include "scaledLength.h"

using namespace pelvaro::fuzz;

namespace {

void requireSubjectUndoesModel(const ScaledLengthEntries& model, const LengthResult& shown, const NumberFormat& format)
{
    const std::string_view separator = format.decimalSeparator;
    const std::string& scaleText = model.scale.invertedShown ? model.scale.inverted : model.scale.normal;
    const long double scale = readReference(scaleText, separator).value;
    const std::string modelText = shown.line1.substr(0, shown.line1.find(' '));
    const long double modelSize = readReference(modelText, separator).value;
    if (!(scale > 0) || modelSize < 0)
        return; // a negative size is refused by Subject, as it should be

    ScaledLengthEntries subject = model;
    subject.size = modelText;
    subject.unit = model.metricDisplay ? LengthUnit::Centimeters : LengthUnit::Inches;
    subject.metricDisplay = isMetric(model.unit);
    const Verdict back = computeSubject(subject, format);
    const long double original = readReference(model.size, separator).value * exactFactor(model.unit);
    const auto* lines = std::get_if<LengthResult>(&back);
    // Model's rounding, carried through Subject's scale and unit change.
    const bool sameFamily = model.metricDisplay == isMetric(model.unit);
    const long double conversion = sameFamily ? 1.0L : (model.metricDisplay ? 1 / 2.54L : 2.54L);
    const bool subjectMultiplies = !model.scale.invertedShown;
    const long double carried = halfShownUnit(modelSize, 2) * conversion * (subjectMultiplies ? scale : 1 / scale);
    const long double tolerance = carried * (1 + 1e-9L) + halfShownUnit(original, 2) + std::fabs(original) * 1e-13L;
    if (!lines) {
        // Only a size at the top of the doubles may come back too large, in
        // x's unit or in the unit Model showed, where Subject works.
        const long double largest = (std::fabs(original) + tolerance) * std::max(1.0L, 1 / conversion);
        require(back == Verdict {Incomputable {std::string(message::tooLarge), Control::ModelSize}}
                    && rangeOf({}, {largest}) != Range::Inside,
                "Subject computes what Model showed", quoted(modelText) + " gave " + describe(back));
        return;
    }
    const long double subjectSize = readReference(lines->line1.substr(0, lines->line1.find(' ')), separator).value;
    require(std::fabs(subjectSize - original) <= tolerance, "Subject of Model of x gives x back to the shown precision",
            quoted(model.size) + " -> " + quoted(modelText) + " -> " + quoted(lines->line1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const NumberFormat format = consumeFormat(in);
    const ScaledLengthEntries entries = consumeScaledLength(in);
    const Verdict verdict = checkScaledLength(modelWindow, entries, format);
    if (const auto* shown = std::get_if<LengthResult>(&verdict))
        requireSubjectUndoesModel(entries, *shown, format);
    TieMaker tie(data, size);
    checkScaledLengthTie(modelWindow, tie, format);
    return 0;
}
