// SPDX-License-Identifier: MIT
#pragma once

#include "childWindow.h"
#include "contrast.h"

class QLabel;

namespace pelvaro {

class Image;

// The program's name, its maker and the dates of its versions. A click on
// the window's own surface closes it; its labels and pictures take none.
class frmAbout final : public ChildWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmAbout)

public:
    explicit frmAbout(const WindowContext& context);

    [[nodiscard]] static std::span<const Row<frmAbout>> rows();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Image* imgKestrune = nullptr;
    QLabel* lblBy = nullptr;
    ColouredLabel* lblKestrune = nullptr;
    Image* imgPelvaro = nullptr;
    QLabel* lblDate1 = nullptr;
    QLabel* lblApp = nullptr;
    QLabel* lblDate2 = nullptr;
    bool m_pressedOnSurface = false;
};

} // namespace pelvaro
