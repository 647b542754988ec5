// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>

namespace pelvaro {

class frmMDI final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmMDI)

public:
    explicit frmMDI(QWidget* parent = nullptr);
};

} // namespace pelvaro
