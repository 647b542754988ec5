// SPDX-License-Identifier: MIT
#pragma once

#include "calculatorWindow.h"
#include "entries.h"

class QCheckBox;

namespace pelvaro {

// How large is the real subject, given the model's size and the scale.
class frmSubject final : public CalculatorWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmSubject)

public:
    explicit frmSubject(const WindowContext& context);

    static LayoutTable layout();

    void reset() override;

private:
    void compute();

    SizeEntry model;
    ModelScaleBox scale;
    QCheckBox* chkMetric;
    QCheckBox* chkSmallSubject;
    QPushButton* cmdCalcSubject;
    QPushButton* cmdScaleReset;
    QLabel* lblScaleAns;
    std::array<QLabel*, 2> lblSubjectResult;
};

} // namespace pelvaro
