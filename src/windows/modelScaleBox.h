// SPDX-License-Identifier: MIT
// The frame "&Model Scale" of the Model and Subject windows: 1/N in
// txtScale, or N /1 in txtInvertScale while chkSmallSubject is checked.
#pragma once

#include "calc/calculators.h"
#include "layout.h"

#include <array>

class QCheckBox;
class QLabel;

namespace pelvaro {

class FrameBox;
class TextBox;

class ModelScaleBox {
public:
    // Once its controls are built: the frame's access key reaches the visible
    // box, both are named for screen readers, and the form follows
    // `smallSubject` on every change, by a click or by a Reset.
    void joinModelScaleBox(QCheckBox* smallSubject);

    [[nodiscard]] calc::ScaleBox scaleEntries() const;
    [[nodiscard]] TextBox* visibleScaleBox() const;

protected:
    // Where the "1/" label stands among the box's rows: the Model window's
    // table lists it before the text boxes, the Subject window's after them.
    enum class OneToRow { BeforeBoxes, AfterBoxes };
    // The five rows of the box, the frame first.
    template <class Window>
    static constexpr std::array<Row<Window>, 5> modelScaleRows(OneToRow oneToRow);

    ModelScaleBox() = default;
    ~ModelScaleBox() = default;
    ModelScaleBox(const ModelScaleBox&) = delete;
    ModelScaleBox& operator=(const ModelScaleBox&) = delete;

    FrameBox* fraScale = nullptr;
    QLabel* lblOneTo = nullptr;
    TextBox* txtScale = nullptr;
    TextBox* txtInvertScale = nullptr;
    QLabel* lblToOne = nullptr;

private:
    void showForm(bool inverted);
};

template <class Window>
constexpr std::array<Row<Window>, 5> ModelScaleBox::modelScaleRows(OneToRow oneToRow)
{
    using R = Row<Window>;
    constexpr auto frame = &ModelScaleBox::fraScale;
    const R box = R::template control<frame>(u"fraScale", u"&Model Scale", {2160, 0, 1335, 1815});
    const R oneTo = R::template control<&ModelScaleBox::lblOneTo>(u"lblOneTo", u"1/", {120, 735, 255, 255}).template in<frame>();
    const R scale = R::template control<&ModelScaleBox::txtScale>(u"txtScale", u"", {360, 705, 855, 285}).template in<frame>();
    const R invert = R::template control<&ModelScaleBox::txtInvertScale>(u"txtInvertScale", u"", {120, 705, 855, 285}).template in<frame>();
    const R toOne = R::template control<&ModelScaleBox::lblToOne>(u"lblToOne", u"  /1", {960, 750, 255, 255}).template in<frame>();
    if (oneToRow == OneToRow::BeforeBoxes)
        return {box, oneTo, scale, invert, toOne};
    return {box, scale, invert, toOne, oneTo};
}

} // namespace pelvaro
