// SPDX-License-Identifier: MIT
#include "frmScale.h"

#include "pictures.h"
#include "readoutTips.h"
#include "textBox.h"

#include <QCheckBox>
#include <QPushButton>

namespace pelvaro {

std::span<const Row<frmScale>> frmScale::rows()
{
    using R = Row<frmScale>;
    static constexpr std::array table {
        R::control<&frmScale::fraModelInput>(u"fraModelInput", u"&Model Size", {120, 0, 1935, 1815}),
        R::control<&frmScale::txtModelSize>(u"txtModelSize", u"", {120, 360, 1695, 285}).in<&frmScale::fraModelInput>(),
        R::item<&frmScale::optModelInput, 0>(u"optModelInput(0)", u"meters", {120, 720, 1215, 255}).in<&frmScale::fraModelInput>(),
        R::item<&frmScale::optModelInput, 1>(u"optModelInput(1)", u"centimeters", {120, 960, 1215, 255}).in<&frmScale::fraModelInput>(),
        R::item<&frmScale::optModelInput, 2>(u"optModelInput(2)", u"feet", {120, 1200, 855, 255}).in<&frmScale::fraModelInput>(),
        R::item<&frmScale::optModelInput, 3>(u"optModelInput(3)", u"inches", {120, 1440, 855, 255}).in<&frmScale::fraModelInput>(),
        R::control<&frmScale::fraSubjectInput>(u"fraSubjectInput", u"S&ubject Size", {2160, 0, 1935, 1809}),
        R::control<&frmScale::txtSubjectSize>(u"txtSubjectSize", u"", {120, 360, 1695, 285}).in<&frmScale::fraSubjectInput>(),
        R::item<&frmScale::optSubjectInput, 0>(u"optSubjectInput(0)", u"meters", {240, 720, 1095, 255}).in<&frmScale::fraSubjectInput>(),
        R::item<&frmScale::optSubjectInput, 1>(u"optSubjectInput(1)", u"centimeters", {240, 960, 1335, 255}).in<&frmScale::fraSubjectInput>(),
        R::item<&frmScale::optSubjectInput, 2>(u"optSubjectInput(2)", u"feet", {240, 1200, 1095, 255}).in<&frmScale::fraSubjectInput>(),
        R::item<&frmScale::optSubjectInput, 3>(u"optSubjectInput(3)", u"inches", {240, 1440, 1095, 255}).in<&frmScale::fraSubjectInput>(),
        R::control<&frmScale::chkWholeNumber>(u"chkWholeNumber", u"&Round scale to whole number", {120, 1920, 2535, 255}),
        R::control<&frmScale::cmdCalcScale>(u"cmdCalcScale", u"&Compute Scale", {4320, 240, 1455, 375}),
        R::control<&frmScale::cmdScaleReset>(u"cmdScaleReset", u"R&eset", {4320, 720, 1455, 375}),
        R::control<&frmScale::lblScaleAns>(u"lblScaleAns", u"The Scale is:", {4560, 1440, 930, 195}),
        R::control<&frmScale::lblScaleAnswer>(u"lblScaleAnswer", u"", {4200, 1800, 1695, 255}),
        R::control<&frmScale::imgKestrune>(u"imgKestrune", u"", {2827, 1920, 480, 480}),
    };
    return table;
}

frmScale::frmScale(const WindowContext& context)
    : CalculatorWindow(QStringLiteral("frmScale"), QStringLiteral("Scale"), context)
{
    build(*this, client(), rows(), context.twips);
    joinSizeEntry(fraModelInput, txtModelSize, optModelInput);
    joinSizeEntry(fraSubjectInput, txtSubjectSize, optSubjectInput);
    lblScaleAns->setAlignment(Qt::AlignCenter);
    makeResultLine(lblScaleAnswer, QStringLiteral("Scale answer"));
    wire({cmdCalcScale,
          cmdScaleReset,
          {{calc::Control::ModelSize, txtModelSize}, {calc::Control::SubjectSize, txtSubjectSize}, {calc::Control::ScaleAnswer, lblScaleAnswer}},
          {lblScaleAnswer}});
}

void frmScale::reset()
{
    txtModelSize->clear();
    txtSubjectSize->clear();
    selectUnit(optModelInput, calc::LengthUnit::Meters);
    selectUnit(optSubjectInput, calc::LengthUnit::Meters);
    chkWholeNumber->setChecked(true);
    clearResult(lblScaleAnswer);
}

calc::Verdict frmScale::compute() const
{
    const calc::ScaleEntries entries {txtModelSize->text().toStdString(), selectedUnit(optModelInput), txtSubjectSize->text().toStdString(),
                                      selectedUnit(optSubjectInput), chkWholeNumber->isChecked()};
    return calc::computeScale(entries, context().format);
}

} // namespace pelvaro
