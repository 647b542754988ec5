// SPDX-License-Identifier: MIT
#include "frmModel.h"

#include "pictures.h"
#include "textBox.h"

#include <QCheckBox>
#include <QPushButton>

namespace pelvaro {

// The calculation is handed to the base class as a function, so this class overrides neither
// compute() nor reset(), unlike frmConversion.
frmModel::frmModel(const WindowContext& context)
    : ScaledLengthWindow(QStringLiteral("frmModel"), QStringLiteral("Model"), context, &calc::computeModel)
{
    build(*this, client(), rows(), context.twips);
    // The struct takes the pointers as they are at this moment, so the call has to follow build();
    // before it, they would all be null.
    wireScaledLength({.sizeFrame = fraSubjectInput, .size = txtSubjectSize, .units = optModelInput,
                      .sizeControl = calc::Control::SubjectSize, .compute = cmdCalcModel, .reset = cmdModelReset,
                      .results = lblModelResult});
}

// chkMetric and chkSmallSubject are inherited members, though their rows name them through W, so
// build() fills in the base class's pointers. The scale frame's rows come whole from
// modelScaleRows().
std::span<const Row<frmModel>> frmModel::rows()
{
    using W = frmModel;
    // The object names are the form's own and are kept: tests and
    // accessibility tools find the controls by them.
    static constexpr auto table = Row<W>::join(
        sizeEntryRows<W, &W::fraSubjectInput, &W::txtSubjectSize, &W::optModelInput>(
            u"fraSubjectInput", u"&Subject Size", {120, 0, 1935, 1815}, u"txtSubjectSize",
            {u"optModelInput(0)", u"optModelInput(1)", u"optModelInput(2)", u"optModelInput(3)"}),
        modelScaleRows<W>(OneToRow::BeforeBoxes),
        displayChoiceRow<W, &W::chkMetric>(),
        Row<W>::control<&W::chkSmallSubject>(u"chkSmallSubject", u"Su&bject is smaller than Model", {120, 2160, 2535, 255}),
        buttonRows<W, &W::cmdCalcModel, &W::cmdModelReset>(u"cmdCalcModel", u"&Compute Model", u"cmdModelReset"),
        headingRow<W>(u"The Model's Size is:", {4162, 1200, 1410, 195}),
        resultLineRows<W, &W::lblModelResult>(u"lblModelResult(0)", u"lblModelResult(1)"),
        logoRow<W>());
    // As the table is static, the span returned stays valid after the call.
    return table;
}

} // namespace pelvaro
