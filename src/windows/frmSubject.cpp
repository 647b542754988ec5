// SPDX-License-Identifier: MIT
#include "frmSubject.h"

#include "pictures.h"
#include "textBox.h"

#include <QCheckBox>
#include <QPushButton>

namespace pelvaro {

std::span<const Row<frmSubject>> frmSubject::rows()
{
    using R = Row<frmSubject>;
    static constexpr std::array table {
        R::control<&frmSubject::fraModelInput>(u"fraModelInput", u"M&odel Size", {120, 0, 1935, 1815}),
        R::control<&frmSubject::txtModelSize>(u"txtModelSize", u"", {120, 360, 1695, 285}).in<&frmSubject::fraModelInput>(),
        R::item<&frmSubject::optModelInput, 0>(u"optModelInput(0)", u"meters", {120, 720, 1215, 255}).in<&frmSubject::fraModelInput>(),
        R::item<&frmSubject::optModelInput, 1>(u"optModelInput(1)", u"centimeters", {120, 960, 1215, 255}).in<&frmSubject::fraModelInput>(),
        R::item<&frmSubject::optModelInput, 2>(u"optModelInput(2)", u"feet", {120, 1200, 855, 255}).in<&frmSubject::fraModelInput>(),
        R::item<&frmSubject::optModelInput, 3>(u"optModelInput(3)", u"inches", {120, 1440, 855, 255}).in<&frmSubject::fraModelInput>(),
        R::control<&frmSubject::chkMetric>(u"chkMetric", u"&Display result in metric", {120, 1920, 2055, 255}),
        R::control<&frmSubject::cmdCalcSubject>(u"cmdCalcSubject", u"&Compute Subject", {4320, 240, 1455, 375}),
        R::control<&frmSubject::cmdScaleReset>(u"cmdScaleReset", u"R&eset", {4320, 720, 1455, 375}),
        R::control<&frmSubject::lblScaleAns>(u"lblScaleAns", u"The Subject's Actual Size is:", {3862, 1200, 2010, 195}),
        R::item<&frmSubject::lblSubjectResult, 0>(u"lblSubjectResult(0)", u"", {3720, 1560, 2295, 255}),
        R::item<&frmSubject::lblSubjectResult, 1>(u"lblSubjectResult(1)", u"", {3720, 2040, 2295, 255}),
        R::control<&frmSubject::chkSmallSubject>(u"chkSmallSubject", u"&Subject is smaller than Model", {120, 2160, 2535, 255}),
        R::control<&frmSubject::fraScale>(u"fraScale", u"&Model Scale", {2160, 0, 1335, 1815}),
        R::control<&frmSubject::txtScale>(u"txtScale", u"", {360, 705, 855, 285}).in<&frmSubject::fraScale>(),
        R::control<&frmSubject::txtInvertScale>(u"txtInvertScale", u"", {120, 705, 855, 285}).in<&frmSubject::fraScale>(),
        R::control<&frmSubject::lblToOne>(u"lblToOne", u"  /1", {960, 750, 255, 255}).in<&frmSubject::fraScale>(),
        R::control<&frmSubject::lblOneTo>(u"lblOneTo", u"1/", {120, 735, 255, 255}).in<&frmSubject::fraScale>(),
        R::control<&frmSubject::imgKestrune>(u"imgKestrune", u"", {2827, 1920, 480, 480}),
    };
    return table;
}

frmSubject::frmSubject(const WindowContext& context)
    : ScaledLengthWindow(QStringLiteral("frmSubject"), QStringLiteral("Subject"), context, &calc::computeSubject)
{
    build(*this, client(), rows(), context.twips);
    wireScaledLength({fraModelInput, txtModelSize, optModelInput, calc::Control::ModelSize, cmdCalcSubject, cmdScaleReset,
                      lblSubjectResult});
}

} // namespace pelvaro
