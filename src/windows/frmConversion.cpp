// SPDX-License-Identifier: MIT
#include "frmConversion.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace pelvaro {

namespace {

constexpr ControlSpec conversionLayout[] = {
    {u"fraCurrentValue", ControlKind::Frame, u"C&urrent Value", 120, 0, 1935, 1815},
    {u"txtCurrent", ControlKind::TextBox, u"", 120, 360, 1695, 285},
    {u"optCurrentUnits(0)", ControlKind::OptionButton, u"meters", 120, 720, 1215, 255},
    {u"optCurrentUnits(1)", ControlKind::OptionButton, u"centimeters", 120, 960, 1215, 255},
    {u"optCurrentUnits(2)", ControlKind::OptionButton, u"feet", 120, 1200, 855, 255},
    {u"optCurrentUnits(3)", ControlKind::OptionButton, u"inches", 120, 1440, 855, 255},
    {u"fraCurrentScale", ControlKind::Frame, u"Cu&rrent Scale", 2160, 0, 1335, 855},
    {u"lblOneTo", ControlKind::Label, u"1/", 120, 375, 255, 255},
    {u"txtScale", ControlKind::TextBox, u"", 360, 360, 855, 285},
    {u"fraNewScale", ControlKind::Frame, u"D&esired Scale", 2160, 960, 1335, 855},
    {u"Label1", ControlKind::Label, u"1/", 120, 375, 255, 255},
    {u"txtScale2", ControlKind::TextBox, u"", 360, 360, 855, 285},
    {u"chkMetric", ControlKind::CheckBox, u"&Display result in metric", 120, 1920, 2055, 255},
    {u"cmdCalcConvert", ControlKind::PushButton, u"&Convert Value", 4320, 240, 1455, 375},
    {u"cmdScaleReset", ControlKind::PushButton, u"R&eset", 4320, 720, 1455, 375},
    {u"lblScaleAns", ControlKind::Label, u"The Converted Value is:", 3855, 1200, 1710, 195},
    {u"lblConvertResult(0)", ControlKind::Label, u"", 3720, 1560, 2295, 255},
    {u"lblConvertResult(1)", ControlKind::Label, u"", 3720, 2040, 2295, 255},
    {u"imgKestrune", ControlKind::Image, u"", 2827, 1920, 480, 480},
};

// A scale frame's access key goes to its text box, named after the frame.
void focusFrom(FrameBox* frame, QLineEdit* edit)
{
    frame->setFocusTarget([edit] { return edit; });
    edit->setAccessibleName(plainCaption(frame->title()));
    edit->setAccessibleDescription(QStringLiteral("Scale as 1/N"));
}

} // namespace

LayoutTable frmConversion::layout() { return conversionLayout; }

frmConversion::frmConversion(const WindowContext& context)
    : CalculatorWindow(QStringLiteral("frmConversion"), QStringLiteral("Scale Conversion"), conversionLayout, context)
    , fraCurrentValue(form().make<FrameBox>(u"fraCurrentValue"))
    , txtCurrent(form().make<TextBox>(u"txtCurrent", fraCurrentValue))
    , optCurrentUnits(makeSizeEntry(form(), fraCurrentValue, txtCurrent, u"optCurrentUnits"))
    , fraCurrentScale(form().make<FrameBox>(u"fraCurrentScale"))
    , lblOneTo(form().make<QLabel>(u"lblOneTo", fraCurrentScale))
    , txtScale(form().make<TextBox>(u"txtScale", fraCurrentScale))
    , fraNewScale(form().make<FrameBox>(u"fraNewScale"))
    , Label1(form().make<QLabel>(u"Label1", fraNewScale))
    , txtScale2(form().make<TextBox>(u"txtScale2", fraNewScale))
    , chkMetric(form().make<QCheckBox>(u"chkMetric"))
    , cmdCalcConvert(makeButton(u"cmdCalcConvert"))
    , cmdScaleReset(makeButton(u"cmdScaleReset"))
    , lblScaleAns(form().make<QLabel>(u"lblScaleAns"))
    , lblConvertResult(makeResultLines(u"lblConvertResult(0)", u"lblConvertResult(1)"))
{
    lblScaleAns->setAlignment(Qt::AlignCenter);
    focusFrom(fraCurrentScale, txtScale);
    focusFrom(fraNewScale, txtScale2);

    setComputeButton(cmdCalcConvert);
    setControl(calc::Control::Current, txtCurrent);
    setControl(calc::Control::Scale, txtScale);
    setControl(calc::Control::Scale2, txtScale2);
    setResultLines(lblConvertResult);

    QWidget::setTabOrder(optCurrentUnits.back(), txtScale);
    QWidget::setTabOrder(txtScale, txtScale2);
    QWidget::setTabOrder(txtScale2, chkMetric);
    QWidget::setTabOrder(chkMetric, cmdCalcConvert);
    QWidget::setTabOrder(cmdCalcConvert, cmdScaleReset);

    connect(cmdScaleReset, &QPushButton::clicked, this, &frmConversion::reset);

    reset();
    txtCurrent->setFocus();
}

void frmConversion::reset()
{
    txtCurrent->clear();
    txtScale->clear();
    txtScale2->clear();
    selectUnit(optCurrentUnits, calc::LengthUnit::Meters);
    lblConvertResult[0]->clear();
    lblConvertResult[1]->clear();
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
