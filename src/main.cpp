// SPDX-License-Identifier: MIT
#include "appInfo.h"
#include "windows/frmMDI.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // One id for the desktop entry and the windows: Qt takes X11's WM_CLASS
    // from the application name and the Wayland app id from the desktop file
    // name. Window titles do not show it.
    QApplication::setApplicationName(QStringLiteral(PELVARO_APP_ID));
    QApplication::setDesktopFileName(QStringLiteral(PELVARO_APP_ID));
    QApplication app(argc, argv);
    pelvaro::frmMDI frame;
    frame.show();
    return QApplication::exec();
}
