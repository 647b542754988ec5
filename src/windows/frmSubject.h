// SPDX-License-Identifier: MIT
#pragma once

#include "scaledLengthWindow.h"

namespace pelvaro {

// How large is the real subject, given the model's size and the scale.
class frmSubject final : public ScaledLengthWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmSubject)

public:
    explicit frmSubject(const WindowContext& context);

    [[nodiscard]] static std::span<const Row<frmSubject>> rows();

private:
    FrameBox* fraModelInput = nullptr;
    TextBox* txtModelSize = nullptr;
    UnitButtons optModelInput {};
    QPushButton* cmdCalcSubject = nullptr;
    QPushButton* cmdScaleReset = nullptr;
    std::array<QLabel*, 2> lblSubjectResult {};
};

} // namespace pelvaro
