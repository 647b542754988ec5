// SPDX-License-Identifier: MIT
#include "frmScale.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace pelvaro {

namespace {

constexpr ControlSpec scaleLayout[] = {
    {u"fraModelInput", ControlKind::Frame, u"&Model Size", 120, 0, 1935, 1815},
    {u"txtModelSize", ControlKind::TextBox, u"", 120, 360, 1695, 285},
    {u"optModelInput(0)", ControlKind::OptionButton, u"meters", 120, 720, 1215, 255},
    {u"optModelInput(1)", ControlKind::OptionButton, u"centimeters", 120, 960, 1215, 255},
    {u"optModelInput(2)", ControlKind::OptionButton, u"feet", 120, 1200, 855, 255},
    {u"optModelInput(3)", ControlKind::OptionButton, u"inches", 120, 1440, 855, 255},
    {u"fraSubjectInput", ControlKind::Frame, u"S&ubject Size", 2160, 0, 1935, 1809},
    {u"txtSubjectSize", ControlKind::TextBox, u"", 120, 360, 1695, 285},
    {u"optSubjectInput(0)", ControlKind::OptionButton, u"meters", 240, 720, 1095, 255},
    {u"optSubjectInput(1)", ControlKind::OptionButton, u"centimeters", 240, 960, 1335, 255},
    {u"optSubjectInput(2)", ControlKind::OptionButton, u"feet", 240, 1200, 1095, 255},
    {u"optSubjectInput(3)", ControlKind::OptionButton, u"inches", 240, 1440, 1095, 255},
    {u"chkWholeNumber", ControlKind::CheckBox, u"&Round scale to whole number", 120, 1920, 2535, 255},
    {u"cmdCalcScale", ControlKind::PushButton, u"&Compute Scale", 4320, 240, 1455, 375},
    {u"cmdScaleReset", ControlKind::PushButton, u"R&eset", 4320, 720, 1455, 375},
    {u"lblScaleAns", ControlKind::Label, u"The Scale is:", 4560, 1440, 930, 195},
    {u"lblScaleAnswer", ControlKind::Label, u"", 4200, 1800, 1695, 255},
    {u"imgKestrune", ControlKind::Image, u"", 2827, 1920, 480, 480},
};

} // namespace

LayoutTable frmScale::layout() { return scaleLayout; }

frmScale::frmScale(const WindowContext& context)
    : CalculatorWindow(QStringLiteral("frmScale"), QStringLiteral("Scale"), scaleLayout, context)
    , fraModelInput(form().make<FrameBox>(u"fraModelInput"))
    , txtModelSize(form().make<TextBox>(u"txtModelSize", fraModelInput))
    , optModelInput(makeSizeEntry(form(), fraModelInput, txtModelSize, u"optModelInput"))
    , fraSubjectInput(form().make<FrameBox>(u"fraSubjectInput"))
    , txtSubjectSize(form().make<TextBox>(u"txtSubjectSize", fraSubjectInput))
    , optSubjectInput(makeSizeEntry(form(), fraSubjectInput, txtSubjectSize, u"optSubjectInput"))
    , chkWholeNumber(form().make<QCheckBox>(u"chkWholeNumber"))
    , cmdCalcScale(makeButton(u"cmdCalcScale"))
    , cmdScaleReset(makeButton(u"cmdScaleReset"))
    , lblScaleAns(form().make<QLabel>(u"lblScaleAns"))
    , lblScaleAnswer(makeResultLine(u"lblScaleAnswer"))
{
    lblScaleAns->setAlignment(Qt::AlignCenter);
    lblScaleAnswer->setAccessibleDescription(QStringLiteral("Scale answer"));

    setComputeButton(cmdCalcScale);
    setControl(calc::Control::ModelSize, txtModelSize);
    setControl(calc::Control::SubjectSize, txtSubjectSize);
    setControl(calc::Control::ScaleAnswer, lblScaleAnswer);

    QWidget::setTabOrder(optModelInput.back(), txtSubjectSize);
    QWidget::setTabOrder(optSubjectInput.back(), chkWholeNumber);
    QWidget::setTabOrder(chkWholeNumber, cmdCalcScale);
    QWidget::setTabOrder(cmdCalcScale, cmdScaleReset);

    connect(cmdScaleReset, &QPushButton::clicked, this, &frmScale::reset);

    reset();
    txtModelSize->setFocus();
}

void frmScale::reset()
{
    txtModelSize->clear();
    txtSubjectSize->clear();
    selectUnit(optModelInput, calc::LengthUnit::Meters);
    selectUnit(optSubjectInput, calc::LengthUnit::Meters);
    chkWholeNumber->setChecked(true);
    lblScaleAnswer->clear();
}

calc::Verdict frmScale::compute() const
{
    const calc::ScaleEntries entries {txtModelSize->text().toStdString(), selectedUnit(optModelInput), txtSubjectSize->text().toStdString(),
                                      selectedUnit(optSubjectInput), chkWholeNumber->isChecked()};
    return calc::computeScale(entries, context().format);
}

} // namespace pelvaro
