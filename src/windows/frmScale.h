// SPDX-License-Identifier: MIT
#pragma once

#include "calculatorWindow.h"
#include "entries.h"

class QCheckBox;

namespace pelvaro {

// The scale of a model, from the model's size and the subject's size.
class frmScale final : public CalculatorWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmScale)

public:
    explicit frmScale(const WindowContext& context);

    static LayoutTable layout();

    void reset() override;

private:
    [[nodiscard]] calc::Verdict compute() const override;

    FrameBox* fraModelInput;
    TextBox* txtModelSize;
    UnitButtons optModelInput;
    FrameBox* fraSubjectInput;
    TextBox* txtSubjectSize;
    UnitButtons optSubjectInput;
    QCheckBox* chkWholeNumber;
    QPushButton* cmdCalcScale;
    QPushButton* cmdScaleReset;
    QLabel* lblScaleAns;
    QLabel* lblScaleAnswer;
};

} // namespace pelvaro
