// SPDX-License-Identifier: MIT
#include "frmSubject.h"

#include "pictures.h"
#include "textBox.h"

#include <QCheckBox>
#include <QPushButton>

namespace pelvaro {

// Gives the ScaledLengthWindow base what is particular to the Subject window: computeSubject as
// the calculation, the table of controls, and the size entry, buttons and result lines. The base
// gets the function before the controls exist. build then fills the members, and only afterwards
// can wireScaledLength receive them, as they start out null.
frmSubject::frmSubject(const WindowContext& context)
    : ScaledLengthWindow(QStringLiteral("frmSubject"), QStringLiteral("Subject"), context, &calc::computeSubject)
{
    build(*this, client(), rows(), context.twips);
    wireScaledLength({.sizeFrame = fraModelInput, .size = txtModelSize, .units = optModelInput,
                      .sizeControl = calc::Control::ModelSize, .compute = cmdCalcSubject, .reset = cmdScaleReset,
                      .results = lblSubjectResult});
}

// AfterBoxes lists the "1/" label behind the scale's text boxes. That leaves the tab order alone,
// since build chains no labels into it.
std::span<const Row<frmSubject>> frmSubject::rows()
{
    using W = frmSubject;
    // The object names are the form's own and are kept: tests and
    // accessibility tools find the controls by them.
    static constexpr auto table = Row<W>::join(
        sizeEntryRows<W, &W::fraModelInput, &W::txtModelSize, &W::optModelInput>(
            u"fraModelInput", u"M&odel Size", {120, 0, 1935, 1815}, u"txtModelSize",
            {u"optModelInput(0)", u"optModelInput(1)", u"optModelInput(2)", u"optModelInput(3)"}),
        displayChoiceRow<W, &W::chkMetric>(),
        buttonRows<W, &W::cmdCalcSubject, &W::cmdScaleReset>(u"cmdCalcSubject", u"&Compute Subject", u"cmdScaleReset"),
        headingRow<W>(u"The Subject's Actual Size is:", {3862, 1200, 2010, 195}),
        resultLineRows<W, &W::lblSubjectResult>(u"lblSubjectResult(0)", u"lblSubjectResult(1)"),
        Row<W>::control<&W::chkSmallSubject>(u"chkSmallSubject", u"&Subject is smaller than Model", {120, 2160, 2535, 255}),
        modelScaleRows<W>(OneToRow::AfterBoxes),
        logoRow<W>());
    // The table is static, so the returned span stays valid after the call.
    return table;
}

} // namespace pelvaro
