// SPDX-License-Identifier: MIT
#pragma once

#include "scaledLengthWindow.h"

namespace pelvaro {

// How large is the model, given the subject's real size and the scale.
class frmModel final : public ScaledLengthWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmModel)

public:
    explicit frmModel(const WindowContext& context);

    [[nodiscard]] static std::span<const Row<frmModel>> rows();

private:
    FrameBox* fraSubjectInput = nullptr;
    TextBox* txtSubjectSize = nullptr;
    UnitButtons optModelInput {};
    PushButton* cmdCalcModel = nullptr;
    PushButton* cmdModelReset = nullptr;
    std::array<ResultLine*, 2> lblModelResult {};
};

} // namespace pelvaro
