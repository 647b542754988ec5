// SPDX-License-Identifier: MIT
#pragma once

#include "calculatorWindow.h"
#include "modelScaleBox.h"
#include "sizeEntry.h"

class QCheckBox;

namespace pelvaro {

// What the Model and Subject windows share: one size entry scaled by the
// model-scale box, the display choice and the scale-form check box. They
// differ in names, captions, the tab order and the compute function.
class ScaledLengthWindow : public CalculatorWindow, public ModelScaleBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScaledLengthWindow)

public:
    void reset() override;

protected:
    using Calculate = calc::Verdict (*)(const calc::ScaledLengthEntries&, const calc::NumberFormat&);

    ScaledLengthWindow(const QString& name, const QString& caption, const WindowContext& context, Calculate calculate);

    // The window's own controls, once built.
    struct Parts {
        FrameBox* sizeFrame;
        TextBox* size;
        const UnitButtons& units;
        calc::Control sizeControl;
        QPushButton* compute;
        QPushButton* reset;
        std::array<ResultLine*, 2> results;
    };
    void wireScaledLength(const Parts& parts);

    CheckBox* chkMetric = nullptr;
    CheckBox* chkSmallSubject = nullptr;

private:
    [[nodiscard]] calc::Verdict compute() const override;

    Calculate m_calculate;
    TextBox* m_size = nullptr;
    UnitButtons m_units {};
    std::array<ResultLine*, 2> m_results {};
};

} // namespace pelvaro
