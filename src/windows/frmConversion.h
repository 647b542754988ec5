// SPDX-License-Identifier: MIT
#pragma once

#include "calculatorWindow.h"
#include "sizeEntry.h"

class QCheckBox;

namespace pelvaro {

// What a length measured at one scale becomes at another.
class frmConversion final : public CalculatorWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmConversion)

public:
    explicit frmConversion(const WindowContext& context);

    [[nodiscard]] static std::span<const Row<frmConversion>> rows();

    void reset() override;

private:
    [[nodiscard]] calc::Verdict compute() const override;

    // The pointers stay null until the constructor calls build(). rows() refers to these members
    // by name, so a control added or renamed here needs its row changed too.
    FrameBox* fraCurrentValue = nullptr;
    TextBox* txtCurrent = nullptr;
    // The index is the number in the object name: optCurrentUnits[2] is "optCurrentUnits(2)".
    UnitButtons optCurrentUnits {};
    FrameBox* fraCurrentScale = nullptr;
    QLabel* lblOneTo = nullptr;
    TextBox* txtScale = nullptr;
    // The scale converted to; Label1 is its "1/", as lblOneTo is for the current scale.
    FrameBox* fraNewScale = nullptr;
    QLabel* Label1 = nullptr;
    TextBox* txtScale2 = nullptr;
    CheckBox* chkMetric = nullptr;
    PushButton* cmdCalcConvert = nullptr;
    PushButton* cmdScaleReset = nullptr;
    std::array<ResultLine*, 2> lblConvertResult {};
};

} // namespace pelvaro
