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
    PushButton* cmdCalcSubject = nullptr;
    PushButton* cmdScaleReset = nullptr;
    std::array<ResultLine*, 2> lblSubjectResult {};
};

} // namespace pelvaro
