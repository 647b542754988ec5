// SPDX-License-Identifier: MIT
#include "frmMDI.h"

namespace pelvaro {

frmMDI::frmMDI(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Pelvaro"));
}

} // namespace pelvaro
