// SPDX-License-Identifier: MIT
#include "frmSubject.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace pelvaro {

namespace {

// The model-scale box brings its own table (ModelScaleBox::layout).
constexpr ControlSpec subjectLayout[] = {
    {u"fraModelInput", ControlKind::Frame, u"M&odel Size", 120, 0, 1935, 1815},
    {u"txtModelSize", ControlKind::TextBox, u"", 120, 360, 1695, 285},
    {u"optModelInput(0)", ControlKind::OptionButton, u"meters", 120, 720, 1215, 255},
    {u"optModelInput(1)", ControlKind::OptionButton, u"centimeters", 120, 960, 1215, 255},
    {u"optModelInput(2)", ControlKind::OptionButton, u"feet", 120, 1200, 855, 255},
    {u"optModelInput(3)", ControlKind::OptionButton, u"inches", 120, 1440, 855, 255},
    {u"chkMetric", ControlKind::CheckBox, u"&Display result in metric", 120, 1920, 2055, 255},
    {u"cmdCalcSubject", ControlKind::PushButton, u"&Compute Subject", 4320, 240, 1455, 375},
    {u"cmdScaleReset", ControlKind::PushButton, u"R&eset", 4320, 720, 1455, 375},
    {u"lblScaleAns", ControlKind::Label, u"The Subject's Actual Size is:", 3862, 1200, 2010, 195},
    {u"lblSubjectResult(0)", ControlKind::Label, u"", 3720, 1560, 2295, 255},
    {u"lblSubjectResult(1)", ControlKind::Label, u"", 3720, 2040, 2295, 255},
    {u"chkSmallSubject", ControlKind::CheckBox, u"&Subject is smaller than Model", 120, 2160, 2535, 255},
    {u"imgKestrune", ControlKind::Image, u"", 2827, 1920, 480, 480},
};

} // namespace

LayoutTable frmSubject::layout() { return subjectLayout; }

frmSubject::frmSubject(const WindowContext& context)
    : CalculatorWindow(QStringLiteral("frmSubject"), QStringLiteral("Subject"), subjectLayout, context)
    , model(form(), u"fraModelInput", u"txtModelSize", u"optModelInput")
    , scale(client(), context.twips)
    , chkMetric(form().make<QCheckBox>(u"chkMetric"))
    , chkSmallSubject(form().make<QCheckBox>(u"chkSmallSubject"))
    , cmdCalcSubject(makeButton(u"cmdCalcSubject"))
    , cmdScaleReset(makeButton(u"cmdScaleReset"))
    , lblScaleAns(form().make<QLabel>(u"lblScaleAns"))
    , lblSubjectResult(makeResultLines(u"lblSubjectResult(0)", u"lblSubjectResult(1)"))
{
    lblScaleAns->setAlignment(Qt::AlignCenter);
    scale.followForm(chkSmallSubject);

    setComputeButton(cmdCalcSubject);
    setControl(calc::Control::ModelSize, model.text);
    setControl(calc::Control::Scale, scale.txtScale);
    setControl(calc::Control::InvertScale, scale.txtInvertScale);
    setResultLines(lblSubjectResult);

    // Unlike the Model window, the scale box comes last.
    QWidget::setTabOrder(model.lastControl(), chkMetric);
    QWidget::setTabOrder(chkMetric, cmdCalcSubject);
    QWidget::setTabOrder(cmdCalcSubject, cmdScaleReset);
    QWidget::setTabOrder(cmdScaleReset, chkSmallSubject);
    QWidget::setTabOrder(chkSmallSubject, scale.txtScale);
    QWidget::setTabOrder(scale.txtScale, scale.txtInvertScale);

    connect(cmdCalcSubject, &QPushButton::clicked, this, &frmSubject::compute);
    connect(cmdScaleReset, &QPushButton::clicked, this, &frmSubject::reset);

    reset();
    model.text->setFocus();
}

void frmSubject::reset()
{
    model.text->clear();
    scale.txtScale->clear();
    scale.txtInvertScale->clear();
    model.selectUnit(calc::LengthUnit::Meters);
    lblSubjectResult[0]->clear();
    lblSubjectResult[1]->clear();
    chkMetric->setChecked(true);
    chkSmallSubject->setChecked(false);
}

void frmSubject::compute()
{
    const calc::ScaledLengthEntries entries {
        model.text->text().toStdString(), model.unit(), scale.entries(), chkSmallSubject->isChecked(),
        chkMetric->isChecked()};
    apply(calc::computeSubject(entries, context().format));
}

} // namespace pelvaro
