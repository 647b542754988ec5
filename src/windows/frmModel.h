// SPDX-License-Identifier: MIT
#pragma once

#include "calculatorWindow.h"
#include "entries.h"

class QCheckBox;

namespace pelvaro {

// How large is the model, given the subject's real size and the scale.
class frmModel final : public CalculatorWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmModel)

public:
    explicit frmModel(const WindowContext& context);

    static LayoutTable layout();

    void reset() override;

private:
    void compute();

    SizeEntry subject;
    ModelScaleBox scale;
    QCheckBox* chkMetric;
    QCheckBox* chkSmallSubject;
    QPushButton* cmdCalcModel;
    QPushButton* cmdModelReset;
    QLabel* lblScaleAns;
    std::array<QLabel*, 2> lblModelResult;
};

} // namespace pelvaro
