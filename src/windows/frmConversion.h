// SPDX-License-Identifier: MIT
#pragma once

#include "calculatorWindow.h"
#include "entries.h"

class QCheckBox;

namespace pelvaro {

// What a length measured at one scale becomes at another.
class frmConversion final : public CalculatorWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmConversion)

public:
    explicit frmConversion(const WindowContext& context);

    static LayoutTable layout();

    void reset() override;

private:
    [[nodiscard]] calc::Verdict compute() const override;

    FrameBox* fraCurrentValue;
    TextBox* txtCurrent;
    UnitButtons optCurrentUnits;
    FrameBox* fraCurrentScale;
    QLabel* lblOneTo;
    TextBox* txtScale;
    FrameBox* fraNewScale;
    QLabel* Label1;
    TextBox* txtScale2;
    QCheckBox* chkMetric;
    QPushButton* cmdCalcConvert;
    QPushButton* cmdScaleReset;
    QLabel* lblScaleAns;
    std::array<QLabel*, 2> lblConvertResult;
};

} // namespace pelvaro
