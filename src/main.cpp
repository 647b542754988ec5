// SPDX-License-Identifier: MIT
#include "windows/frmMDI.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pelvaro"));
    pelvaro::frmMDI frame;
    frame.show();
    return QApplication::exec();
}
