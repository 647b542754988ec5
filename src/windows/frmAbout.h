// SPDX-License-Identifier: MIT
#pragma once

#include "childWindow.h"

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

    static LayoutTable layout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* makeLabel(std::u16string_view name);

    Image* imgKestrune;
    QLabel* lblBy;
    QLabel* lblKestrune;
    Image* imgPelvaro;
    QLabel* lblDate1;
    QLabel* lblApp;
    QLabel* lblDate2;
    bool m_pressedOnSurface = false;
};

} // namespace pelvaro
