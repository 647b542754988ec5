// SPDX-License-Identifier: MIT
#include "frmConversion.h"

#include "commonScales.h"
#include "pictures.h"
#include "textBox.h"

#include <QCheckBox>
#include <QPushButton>

namespace pelvaro {

namespace {

// A scale frame's access key goes to its text box, named after the frame.
void joinScaleFrame(FrameBox* frame, QLineEdit* edit)
{
    // The frame keeps this function and calls it at each press of its access key, long after this
    // call has returned, so the pointer is captured by value. The box must live as long as the
    // frame can take the key.
    frame->setFocusTarget([edit] { return edit; });
    // The title is read once, here: "Cu&rrent Scale" gives the name "Current Scale", and a title
    // changed later would not reach it.
    edit->setAccessibleName(plainCaption(frame->title()));
    edit->setAccessibleDescription(QStringLiteral("Scale as 1/N"));
}

} // namespace

frmConversion::frmConversion(const WindowContext& context)
    : CalculatorWindow(QStringLiteral("frmConversion"), QStringLiteral("Scale Conversion"), context)
{
    // The control members are null until this call has made them from rows(), so it comes before
    // everything that uses them.
    build(*this, client(), rows(), context.twips);
    joinSizeEntry(fraCurrentValue, txtCurrent, optCurrentUnits);
    joinScaleFrame(fraCurrentScale, txtScale);
    joinScaleFrame(fraNewScale, txtScale2);
    offerCommonScales(txtScale, context.format);
    offerCommonScales(txtScale2, context.format);
    // Control::Scale stands for the box of the current scale and Control::Scale2 for that of the
    // desired one, the same order in which compute() passes their texts.
    wire({.compute = cmdCalcConvert,
          .reset = cmdScaleReset,
          .controls = {{calc::Control::Current, txtCurrent}, {calc::Control::Scale, txtScale}, {calc::Control::Scale2, txtScale2}},
          .results = {lblConvertResult.begin(), lblConvertResult.end()}});
}

// A control given a frame by in<>() is placed from that frame's corner, not the window's. Both
// scale boxes therefore share {360, 360}: with the frames at top 0 and 960, they lie 360 and 1320
// twips down the window.
std::span<const Row<frmConversion>> frmConversion::rows()
{
    using W = frmConversion;
    using R = Row<W>;
    // The object names are the form's own and are kept: tests and
    // accessibility tools find the controls by them.
    static constexpr auto table = R::join(
        sizeEntryRows<W, &W::fraCurrentValue, &W::txtCurrent, &W::optCurrentUnits>(
            u"fraCurrentValue", u"C&urrent Value", {120, 0, 1935, 1815}, u"txtCurrent",
            {u"optCurrentUnits(0)", u"optCurrentUnits(1)", u"optCurrentUnits(2)", u"optCurrentUnits(3)"}),
        R::control<&W::fraCurrentScale>(u"fraCurrentScale", u"Cu&rrent Scale", {2160, 0, 1335, 855}),
        R::control<&W::lblOneTo>(u"lblOneTo", u"1/", {120, 375, 255, 255}).in<&W::fraCurrentScale>(),
        R::control<&W::txtScale>(u"txtScale", u"", {360, 360, 855, 285}).in<&W::fraCurrentScale>(),
        R::control<&W::fraNewScale>(u"fraNewScale", u"D&esired Scale", {2160, 960, 1335, 855}),
        R::control<&W::Label1>(u"Label1", u"1/", {120, 375, 255, 255}).in<&W::fraNewScale>(),
        R::control<&W::txtScale2>(u"txtScale2", u"", {360, 360, 855, 285}).in<&W::fraNewScale>(),
        displayChoiceRow<W, &W::chkMetric>(),
        buttonRows<W, &W::cmdCalcConvert, &W::cmdScaleReset>(u"cmdCalcConvert", u"&Convert Value", u"cmdScaleReset"),
        headingRow<W>(u"The Converted Value is:", {3855, 1200, 1710, 195}),
        resultLineRows<W, &W::lblConvertResult>(u"lblConvertResult(0)", u"lblConvertResult(1)"),
        logoRow<W>());
    // The span only points into the table, which is static so that it outlives the call.
    return table;
}

void frmConversion::reset()
{
    txtCurrent->empty();
    txtScale->empty();
    txtScale2->empty();
    selectUnit(optCurrentUnits, calc::LengthUnit::Meters);
    lblConvertResult[0]->clearResult();
    lblConvertResult[1]->clearResult();
    // The result lines are already cleared here, so whatever listens to toggled() finds no old
    // result. Qt emits that signal only if the box was unchecked.
    chkMetric->setChecked(true);
}

calc::Verdict frmConversion::compute() const
{
    // The entries go on as typed, with no check here. Both scales are plain strings, so swapping
    // them would still compile: the current scale comes first, the desired one second.
    const calc::ConversionEntries entries {txtCurrent->text().toStdString(), selectedUnit(optCurrentUnits),
                                           txtScale->text().toStdString(), txtScale2->text().toStdString(),
                                           chkMetric->isChecked()};
    return calc::computeConversion(entries, context().format);
}

} // namespace pelvaro
