// SPDX-License-Identifier: MIT
#include "frmModel.h"

#include "pictures.h"
#include "textBox.h"

#include <QCheckBox>
#include <QPushButton>

namespace pelvaro {

std::span<const Row<frmModel>> frmModel::rows()
{
    using R = Row<frmModel>;
    static constexpr std::array table {
        R::control<&frmModel::fraSubjectInput>(u"fraSubjectInput", u"&Subject Size", {120, 0, 1935, 1815}),
        R::control<&frmModel::txtSubjectSize>(u"txtSubjectSize", u"", {120, 360, 1695, 285}).in<&frmModel::fraSubjectInput>(),
        R::item<&frmModel::optModelInput, 0>(u"optModelInput(0)", u"meters", {120, 720, 1215, 255}).in<&frmModel::fraSubjectInput>(),
        R::item<&frmModel::optModelInput, 1>(u"optModelInput(1)", u"centimeters", {120, 960, 1215, 255}).in<&frmModel::fraSubjectInput>(),
        R::item<&frmModel::optModelInput, 2>(u"optModelInput(2)", u"feet", {120, 1200, 855, 255}).in<&frmModel::fraSubjectInput>(),
        R::item<&frmModel::optModelInput, 3>(u"optModelInput(3)", u"inches", {120, 1440, 855, 255}).in<&frmModel::fraSubjectInput>(),
        R::control<&frmModel::fraScale>(u"fraScale", u"&Model Scale", {2160, 0, 1335, 1815}),
        R::control<&frmModel::lblOneTo>(u"lblOneTo", u"1/", {120, 735, 255, 255}).in<&frmModel::fraScale>(),
        R::control<&frmModel::txtScale>(u"txtScale", u"", {360, 705, 855, 285}).in<&frmModel::fraScale>(),
        R::control<&frmModel::txtInvertScale>(u"txtInvertScale", u"", {120, 705, 855, 285}).in<&frmModel::fraScale>(),
        R::control<&frmModel::lblToOne>(u"lblToOne", u"  /1", {960, 750, 255, 255}).in<&frmModel::fraScale>(),
        R::control<&frmModel::chkMetric>(u"chkMetric", u"&Display result in metric", {120, 1920, 2055, 255}),
        R::control<&frmModel::chkSmallSubject>(u"chkSmallSubject", u"Su&bject is smaller than Model", {120, 2160, 2535, 255}),
        R::control<&frmModel::cmdCalcModel>(u"cmdCalcModel", u"&Compute Model", {4320, 240, 1455, 375}),
        R::control<&frmModel::cmdModelReset>(u"cmdModelReset", u"R&eset", {4320, 720, 1455, 375}),
        R::control<&frmModel::lblScaleAns>(u"lblScaleAns", u"The Model's Size is:", {4162, 1200, 1410, 195}),
        R::item<&frmModel::lblModelResult, 0>(u"lblModelResult(0)", u"", {3720, 1560, 2295, 255}),
        R::item<&frmModel::lblModelResult, 1>(u"lblModelResult(1)", u"", {3720, 2040, 2295, 255}),
        R::control<&frmModel::imgKestrune>(u"imgKestrune", u"", {2827, 1920, 480, 480}),
    };
    return table;
}

frmModel::frmModel(const WindowContext& context)
    : ScaledLengthWindow(QStringLiteral("frmModel"), QStringLiteral("Model"), context, &calc::computeModel)
{
    build(*this, client(), rows(), context.twips);
    wireScaledLength({fraSubjectInput, txtSubjectSize, optModelInput, calc::Control::SubjectSize, cmdCalcModel, cmdModelReset,
                      lblModelResult});
}

} // namespace pelvaro
