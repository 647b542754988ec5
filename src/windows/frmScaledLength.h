// SPDX-License-Identifier: MIT
#pragma once

#include "calculatorWindow.h"
#include "entries.h"

class QCheckBox;

namespace pelvaro {

// What tells the Model and Subject windows apart: names, captions, the
// compute function and the tab order. Everything else they share.
struct ScaledLengthForm {
    // The stops of the tab order after the size entry; Scale is whichever
    // scale box shows.
    enum class Stop { Scale, Metric, SmallSubject, Compute, Reset };

    std::u16string_view name;
    std::u16string_view caption;
    LayoutTable layout;
    std::u16string_view sizeFrame;
    std::u16string_view sizeText;
    std::u16string_view compute;
    std::u16string_view reset;
    std::array<std::u16string_view, 2> resultLines;
    calc::Control sizeControl;
    calc::Verdict (*calculate)(const calc::ScaledLengthEntries&, const calc::NumberFormat&);
    std::array<Stop, 5> tabOrder;
};

// How large is the model, given the subject's real size and the scale.
extern const ScaledLengthForm modelForm;
// How large is the real subject, given the model's size and the scale.
extern const ScaledLengthForm subjectForm;

// A size scaled by the model scale, one way or the other: the Model and the
// Subject windows, each built from its form.
class frmScaledLength final : public CalculatorWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmScaledLength)

public:
    frmScaledLength(const ScaledLengthForm& form, const WindowContext& context);

    void reset() override;

private:
    [[nodiscard]] calc::Verdict compute() const override;
    [[nodiscard]] QWidget* stop(ScaledLengthForm::Stop stop) const;

    calc::Verdict (*m_calculate)(const calc::ScaledLengthEntries&, const calc::NumberFormat&);
    FrameBox* fraSize;
    TextBox* txtSize;
    UnitButtons optModelInput;
    ModelScaleBox scale;
    QCheckBox* chkMetric;
    QCheckBox* chkSmallSubject;
    QPushButton* cmdCalc;
    QPushButton* cmdReset;
    QLabel* lblScaleAns;
    std::array<QLabel*, 2> lblResult;
};

} // namespace pelvaro
