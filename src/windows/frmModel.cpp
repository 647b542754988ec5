// SPDX-License-Identifier: MIT
#include "frmModel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace pelvaro {

namespace {

constexpr ControlSpec modelLayout[] = {
    {u"fraSubjectInput", ControlKind::Frame, u"&Subject Size", 120, 0, 1935, 1815},
    {u"txtSubjectSize", ControlKind::TextBox, u"", 120, 360, 1695, 285},
    {u"optModelInput(0)", ControlKind::OptionButton, u"meters", 120, 720, 1215, 255},
    {u"optModelInput(1)", ControlKind::OptionButton, u"centimeters", 120, 960, 1215, 255},
    {u"optModelInput(2)", ControlKind::OptionButton, u"feet", 120, 1200, 855, 255},
    {u"optModelInput(3)", ControlKind::OptionButton, u"inches", 120, 1440, 855, 255},
    {u"chkMetric", ControlKind::CheckBox, u"&Display result in metric", 120, 1920, 2055, 255},
    {u"chkSmallSubject", ControlKind::CheckBox, u"Su&bject is smaller than Model", 120, 2160, 2535, 255},
    {u"cmdCalcModel", ControlKind::PushButton, u"&Compute Model", 4320, 240, 1455, 375},
    {u"cmdModelReset", ControlKind::PushButton, u"R&eset", 4320, 720, 1455, 375},
    {u"lblScaleAns", ControlKind::Label, u"The Model's Size is:", 4162, 1200, 1410, 195},
    {u"lblModelResult(0)", ControlKind::Label, u"", 3720, 1560, 2295, 255},
    {u"lblModelResult(1)", ControlKind::Label, u"", 3720, 2040, 2295, 255},
    {u"imgKestrune", ControlKind::Image, u"", 2827, 1920, 480, 480},
};

} // namespace

LayoutTable frmModel::layout() { return modelLayout; }

frmModel::frmModel(const WindowContext& context)
    : CalculatorWindow(QStringLiteral("frmModel"), QStringLiteral("Model"), modelLayout, context)
    , subject(form(), u"fraSubjectInput", u"txtSubjectSize", u"optModelInput")
    , scale(client(), context.twips)
    , chkMetric(form().make<QCheckBox>(u"chkMetric"))
    , chkSmallSubject(form().make<QCheckBox>(u"chkSmallSubject"))
    , cmdCalcModel(makeButton(u"cmdCalcModel"))
    , cmdModelReset(makeButton(u"cmdModelReset"))
    , lblScaleAns(form().make<QLabel>(u"lblScaleAns"))
    , lblModelResult(makeResultLines(u"lblModelResult(0)", u"lblModelResult(1)"))
{
    lblScaleAns->setAlignment(Qt::AlignCenter);
    scale.followForm(chkSmallSubject);

    setComputeButton(cmdCalcModel);
    setControl(calc::Control::SubjectSize, subject.text);
    setControl(calc::Control::Scale, scale.txtScale);
    setControl(calc::Control::InvertScale, scale.txtInvertScale);
    setResultLines(lblModelResult);

    QWidget::setTabOrder(subject.lastControl(), scale.txtScale);
    QWidget::setTabOrder(scale.txtScale, scale.txtInvertScale);
    QWidget::setTabOrder(scale.txtInvertScale, chkMetric);
    QWidget::setTabOrder(chkMetric, chkSmallSubject);
    QWidget::setTabOrder(chkSmallSubject, cmdCalcModel);
    QWidget::setTabOrder(cmdCalcModel, cmdModelReset);

    connect(cmdCalcModel, &QPushButton::clicked, this, &frmModel::compute);
    connect(cmdModelReset, &QPushButton::clicked, this, &frmModel::reset);

    reset();
    subject.text->setFocus();
}

void frmModel::reset()
{
    subject.text->clear();
    scale.txtScale->clear();
    scale.txtInvertScale->clear();
    subject.selectUnit(calc::LengthUnit::Meters);
    lblModelResult[0]->clear();
    lblModelResult[1]->clear();
    chkMetric->setChecked(true);
    chkSmallSubject->setChecked(false);
}

void frmModel::compute()
{
    const calc::ScaledLengthEntries entries {
        subject.text->text().toStdString(), subject.unit(), scale.entries(), chkSmallSubject->isChecked(),
        chkMetric->isChecked()};
    apply(calc::computeModel(entries, context().format));
}

} // namespace pelvaro
