// SPDX-License-Identifier: MIT
#include "frmScale.h"

#include "pictures.h"
#include "textBox.h"

#include <QCheckBox>
#include <QPushButton>

namespace pelvaro {

// Builds the Scale window from a constant table of rows and passes its entries to
// calc::computeScale. The constructor has build create the controls and store them in the members,
// then joins each size box to its frame and unit buttons, and last wires the buttons and the
// answer line. The order matters, since the members are null until build has run. reset and
// compute work on those same members.
frmScale::frmScale(const WindowContext& context)
    : CalculatorWindow(QStringLiteral("frmScale"), QStringLiteral("Scale"), context)
{
    build(*this, client(), rows(), context.twips);
    joinSizeEntry(fraModelInput, txtModelSize, optModelInput);
    joinSizeEntry(fraSubjectInput, txtSubjectSize, optSubjectInput);
    wire({.compute = cmdCalcScale,
          .reset = cmdScaleReset,
          .controls = {{calc::Control::ModelSize, txtModelSize},
                       {calc::Control::SubjectSize, txtSubjectSize},
                       {calc::Control::ScaleAnswer, lblScaleAnswer}},
          .results = {lblScaleAnswer}});
}

// A frame's row must come before the rows inside it, because build reads the frame's member as
// their parent. Places are left, top, width and height: at 1/15 pixel per twip the check box, 2535
// wide, becomes 169 pixels.
std::span<const Row<frmScale>> frmScale::rows()
{
    using W = frmScale;
    // This window draws its subject's unit buttons further in than the others.
    constexpr UnitColumn subjectUnits {240, {1095, 1335, 1095, 1095}};
    // The object names are the form's own and are kept: tests and
    // accessibility tools find the controls by them.
    static constexpr auto table = Row<W>::join(
        sizeEntryRows<W, &W::fraModelInput, &W::txtModelSize, &W::optModelInput>(
            u"fraModelInput", u"&Model Size", {120, 0, 1935, 1815}, u"txtModelSize",
            {u"optModelInput(0)", u"optModelInput(1)", u"optModelInput(2)", u"optModelInput(3)"}),
        sizeEntryRows<W, &W::fraSubjectInput, &W::txtSubjectSize, &W::optSubjectInput>(
            u"fraSubjectInput", u"S&ubject Size", {2160, 0, 1935, 1809}, u"txtSubjectSize",
            {u"optSubjectInput(0)", u"optSubjectInput(1)", u"optSubjectInput(2)", u"optSubjectInput(3)"}, subjectUnits),
        Row<W>::control<&W::chkWholeNumber>(u"chkWholeNumber", u"&Round scale to whole number", {120, 1920, 2535, 255}),
        buttonRows<W, &W::cmdCalcScale, &W::cmdScaleReset>(u"cmdCalcScale", u"&Compute Scale", u"cmdScaleReset"),
        headingRow<W>(u"The Scale is:", {4560, 1440, 930, 195}),
        Row<W>::control<&W::lblScaleAnswer>(u"lblScaleAnswer", u"", {4200, 1800, 1695, 255}),
        logoRow<W>());
    return table;
}

void frmScale::reset()
{
    txtModelSize->empty();
    txtSubjectSize->empty();
    selectUnit(optModelInput, calc::LengthUnit::Meters);
    selectUnit(optSubjectInput, calc::LengthUnit::Meters);
    chkWholeNumber->setChecked(true);
    lblScaleAnswer->clearResult();
}

calc::Verdict frmScale::compute() const
{
    // The values are positional, the model's text and unit before the subject's; swapping the
    // pairs would still compile.
    const calc::ScaleEntries entries {txtModelSize->text().toStdString(), selectedUnit(optModelInput), txtSubjectSize->text().toStdString(),
                                      selectedUnit(optSubjectInput), chkWholeNumber->isChecked()};
    return calc::computeScale(entries, context().format);
}

} // namespace pelvaro
