// SPDX-License-Identifier: MIT
#include "frmScaledLength.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace pelvaro {

namespace {

// The model-scale box brings its own table (ModelScaleBox::layout).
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

// The constructor asks for controls by these names, so a name changed here must change in
// subjectForm or in the constructor too. The unit buttons are called optModelInput in both tables
// because the constructor uses that one name for either form.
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

using Stop = ScaledLengthForm::Stop;

} // namespace

// Object name, caption, layout; size frame and box, compute and reset
// buttons, result lines; the control a verdict names for the size, the
// compute function; the tab order after the unit group.
const ScaledLengthForm modelForm {u"frmModel", u"Model", modelLayout,
    u"fraSubjectInput", u"txtSubjectSize", u"cmdCalcModel", u"cmdModelReset", {u"lblModelResult(0)", u"lblModelResult(1)"},
    calc::Control::SubjectSize, &calc::computeModel, {Stop::Scale, Stop::Metric, Stop::SmallSubject, Stop::Compute, Stop::Reset}};
// The size typed here is the model's, so a verdict about it names ModelSize. Tab goes from the
// last unit button to the metric box, Compute, Reset, the smaller-subject box and then the scale,
// whereas modelForm visits the scale first.
const ScaledLengthForm subjectForm {u"frmSubject", u"Subject", subjectLayout,
    u"fraModelInput", u"txtModelSize", u"cmdCalcSubject", u"cmdScaleReset", {u"lblSubjectResult(0)", u"lblSubjectResult(1)"},
    calc::Control::ModelSize, &calc::computeSubject, {Stop::Metric, Stop::Compute, Stop::Reset, Stop::SmallSubject, Stop::Scale}};

// One class serves both windows, and `shape` supplies what differs between them. Members are
// initialised in the order the class declares them, whatever order is written here: fraSize has to
// be declared before txtSize, which is made with it, and both before optModelInput.
frmScaledLength::frmScaledLength(const ScaledLengthForm& shape, const WindowContext& context)
    : CalculatorWindow(QStringView(shape.name).toString(), QStringView(shape.caption).toString(), shape.layout, context)
    , m_calculate(shape.calculate)
    , fraSize(form().make<FrameBox>(shape.sizeFrame))
    , txtSize(form().make<TextBox>(shape.sizeText, fraSize))
    , optModelInput(makeSizeEntry(form(), fraSize, txtSize, u"optModelInput"))
    , scale(client(), context.twips)
    , chkMetric(form().make<QCheckBox>(u"chkMetric"))
    , chkSmallSubject(form().make<QCheckBox>(u"chkSmallSubject"))
    , cmdCalc(makeButton(shape.compute))
    , cmdReset(makeButton(shape.reset))
    , lblScaleAns(form().make<QLabel>(u"lblScaleAns"))
    , lblResult(makeResultLines(shape.resultLines[0], shape.resultLines[1]))
{
    // The heading's box is centred over the result lines in both layouts, 3862 + 2010 / 2 and 4162
    // + 1410 / 2 both giving 4867, against 3720 + 2295 / 2 for the lines. A new caption width
    // needs a new left edge to match.
    lblScaleAns->setAlignment(Qt::AlignCenter);
    scale.followForm(chkSmallSubject);

    setComputeButton(cmdCalc);
    setControl(shape.sizeControl, txtSize);
    setControl(calc::Control::Scale, scale.txtScale);
    setControl(calc::Control::InvertScale, scale.txtInvertScale);
    setResultLines(lblResult);

    // setTabOrder puts its second widget right after its first, so the chain is built pair by
    // pair, starting from the last unit button, inches.
    QWidget* previous = optModelInput.back();
    for (Stop next : shape.tabOrder) {
        QWidget::setTabOrder(previous, stop(next));
        previous = stop(next);
        if (next == Stop::Scale) {
            // One of the two boxes shows at a time, in the same place.
            QWidget::setTabOrder(scale.txtScale, scale.txtInvertScale);
            // The next stop has to follow the second box. Linked to txtScale instead, it would
            // land between the two: in modelForm, chkMetric would come before txtInvertScale.
            previous = scale.txtInvertScale;
        }
    }

    connect(cmdReset, &QPushButton::clicked, this, &frmScaledLength::reset);

    // The window opens in the same state that its Reset button restores.
    reset();
    // The window is not shown yet, so Qt keeps this as the widget to focus once the window is
    // activated. It is done here and not in reset(), which leaves the focus alone.
    txtSize->setFocus();
}

// Scale stands for two boxes but gives only the first; the constructor links the second itself.
QWidget* frmScaledLength::stop(Stop stop) const
{
    switch (stop) {
    case Stop::Scale:
        return scale.txtScale;
    case Stop::Metric:
        return chkMetric;
    case Stop::SmallSubject:
        return chkSmallSubject;
    case Stop::Compute:
        return cmdCalc;
    case Stop::Reset:
        return cmdReset;
    }
    // Reaching this point is undefined behaviour, so a new Stop needs its own case above. Leaving
    // out a default lets the compiler warn about a missing one.
    Q_UNREACHABLE();
    return nullptr;
}

// Clears both scale boxes, not just the one on show, so that the hidden one cannot bring back an
// old entry when it appears.
void frmScaledLength::reset()
{
    txtSize->clear();
    scale.txtScale->clear();
    scale.txtInvertScale->clear();
    selectUnit(optModelInput, calc::LengthUnit::Meters);
    lblResult[0]->clear();
    lblResult[1]->clear();
    chkMetric->setChecked(true);
    chkSmallSubject->setChecked(false);
}

// The same entries serve both forms, and m_calculate decides what the size means: 40 feet is the
// subject's size for computeModel and the model's for computeSubject. Texts are passed on as
// typed, with the number format beside them, so nothing is parsed here.
calc::Verdict frmScaledLength::compute() const
{
    const calc::ScaledLengthEntries entries {txtSize->text().toStdString(), selectedUnit(optModelInput), scale.entries(),
                                             chkMetric->isChecked()};
    return m_calculate(entries, context().format);
}

} // namespace pelvaro
