// SPDX-License-Identifier: MIT
#include "frmConversion.h"

#include "commonScales.h"
#include "pictures.h"
#include "readoutTips.h"
#include "textBox.h"

#include <QCheckBox>
#include <QPushButton>

namespace pelvaro {

namespace {

// A scale frame's access key goes to its text box, named after the frame.
void joinScaleFrame(FrameBox* frame, QLineEdit* edit)
{
    frame->setFocusTarget([edit] { return edit; });
    edit->setAccessibleName(plainCaption(frame->title()));
    edit->setAccessibleDescription(QStringLiteral("Scale as 1/N"));
}

} // namespace

std::span<const Row<frmConversion>> frmConversion::rows()
{
    using R = Row<frmConversion>;
    static constexpr std::array table {
        R::control<&frmConversion::fraCurrentValue>(u"fraCurrentValue", u"C&urrent Value", {120, 0, 1935, 1815}),
        R::control<&frmConversion::txtCurrent>(u"txtCurrent", u"", {120, 360, 1695, 285}).in<&frmConversion::fraCurrentValue>(),
        R::item<&frmConversion::optCurrentUnits, 0>(u"optCurrentUnits(0)", u"meters", {120, 720, 1215, 255}).in<&frmConversion::fraCurrentValue>(),
        R::item<&frmConversion::optCurrentUnits, 1>(u"optCurrentUnits(1)", u"centimeters", {120, 960, 1215, 255}).in<&frmConversion::fraCurrentValue>(),
        R::item<&frmConversion::optCurrentUnits, 2>(u"optCurrentUnits(2)", u"feet", {120, 1200, 855, 255}).in<&frmConversion::fraCurrentValue>(),
        R::item<&frmConversion::optCurrentUnits, 3>(u"optCurrentUnits(3)", u"inches", {120, 1440, 855, 255}).in<&frmConversion::fraCurrentValue>(),
        R::control<&frmConversion::fraCurrentScale>(u"fraCurrentScale", u"Cu&rrent Scale", {2160, 0, 1335, 855}),
        R::control<&frmConversion::lblOneTo>(u"lblOneTo", u"1/", {120, 375, 255, 255}).in<&frmConversion::fraCurrentScale>(),
        R::control<&frmConversion::txtScale>(u"txtScale", u"", {360, 360, 855, 285}).in<&frmConversion::fraCurrentScale>(),
        R::control<&frmConversion::fraNewScale>(u"fraNewScale", u"D&esired Scale", {2160, 960, 1335, 855}),
        R::control<&frmConversion::Label1>(u"Label1", u"1/", {120, 375, 255, 255}).in<&frmConversion::fraNewScale>(),
        R::control<&frmConversion::txtScale2>(u"txtScale2", u"", {360, 360, 855, 285}).in<&frmConversion::fraNewScale>(),
        R::control<&frmConversion::chkMetric>(u"chkMetric", u"&Display result in metric", {120, 1920, 2055, 255}),
        R::control<&frmConversion::cmdCalcConvert>(u"cmdCalcConvert", u"&Convert Value", {4320, 240, 1455, 375}),
        R::control<&frmConversion::cmdScaleReset>(u"cmdScaleReset", u"R&eset", {4320, 720, 1455, 375}),
        R::control<&frmConversion::lblScaleAns>(u"lblScaleAns", u"The Converted Value is:", {3855, 1200, 1710, 195}),
        R::item<&frmConversion::lblConvertResult, 0>(u"lblConvertResult(0)", u"", {3720, 1560, 2295, 255}),
        R::item<&frmConversion::lblConvertResult, 1>(u"lblConvertResult(1)", u"", {3720, 2040, 2295, 255}),
        R::control<&frmConversion::imgKestrune>(u"imgKestrune", u"", {2827, 1920, 480, 480}),
    };
    return table;
}

frmConversion::frmConversion(const WindowContext& context)
    : CalculatorWindow(QStringLiteral("frmConversion"), QStringLiteral("Scale Conversion"), context)
{
    build(*this, client(), rows(), context.twips);
    joinSizeEntry(fraCurrentValue, txtCurrent, optCurrentUnits);
    joinScaleFrame(fraCurrentScale, txtScale);
    joinScaleFrame(fraNewScale, txtScale2);
    offerCommonScales(txtScale, context.format);
    offerCommonScales(txtScale2, context.format);
    lblScaleAns->setAlignment(Qt::AlignCenter);
    makeResultLines(lblConvertResult);
    wire({cmdCalcConvert,
          cmdScaleReset,
          {{calc::Control::Current, txtCurrent}, {calc::Control::Scale, txtScale}, {calc::Control::Scale2, txtScale2}},
          {lblConvertResult.begin(), lblConvertResult.end()}});
}

void frmConversion::reset()
{
    txtCurrent->clear();
    txtScale->clear();
    txtScale2->clear();
    selectUnit(optCurrentUnits, calc::LengthUnit::Meters);
    clearResult(lblConvertResult[0]);
    clearResult(lblConvertResult[1]);
    chkMetric->setChecked(true);
}

calc::Verdict frmConversion::compute() const
{
    const calc::ConversionEntries entries {txtCurrent->text().toStdString(), selectedUnit(optCurrentUnits),
                                           txtScale->text().toStdString(), txtScale2->text().toStdString(),
                                           chkMetric->isChecked()};
    return calc::computeConversion(entries, context().format);
}

} // namespace pelvaro
