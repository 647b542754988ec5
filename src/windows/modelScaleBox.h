// SPDX-License-Identifier: MIT
// The frame "&Model Scale" of the Model and Subject windows: 1/N in
// txtScale, or N /1 in txtInvertScale while chkSmallSubject is checked.
#pragma once

#include "calc/calculators.h"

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

} // namespace pelvaro
