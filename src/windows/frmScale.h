// SPDX-License-Identifier: MIT
#pragma once

#include "calculatorWindow.h"
#include "sizeEntry.h"

class QCheckBox;

namespace pelvaro {

// The scale of a model, from the model's size and the subject's size.
class frmScale final : public CalculatorWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmScale)

public:
    explicit frmScale(const WindowContext& context);

    [[nodiscard]] static std::span<const Row<frmScale>> rows();

    void reset() override;

private:
    [[nodiscard]] calc::Verdict compute() const override;

    FrameBox* fraModelInput = nullptr;
    TextBox* txtModelSize = nullptr;
    UnitButtons optModelInput {};
    FrameBox* fraSubjectInput = nullptr;
    TextBox* txtSubjectSize = nullptr;
    UnitButtons optSubjectInput {};
    CheckBox* chkWholeNumber = nullptr;
    PushButton* cmdCalcScale = nullptr;
    PushButton* cmdScaleReset = nullptr;
    ResultLine* lblScaleAnswer = nullptr;
};

} // namespace pelvaro
