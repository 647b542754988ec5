// SPDX-License-Identifier: MIT
#include "appInfo.h"
#include "commandLine.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "windows/frmMDI.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // One id for the desktop entry and the windows: Qt takes X11's WM_CLASS
    // from the application name and the Wayland app id from the desktop file
    // name. Window titles do not show it.
    QApplication::setApplicationName(QStringLiteral(PELVARO_APP_ID));
    QApplication::setDesktopFileName(QStringLiteral(PELVARO_APP_ID));
    QApplication::setApplicationVersion(QStringLiteral(PELVARO_VERSION));

    if (const std::optional<int> status = answerCommandLine(argc, argv))
        return *status;

    pelvaro::platform::catchMissingDisplay();
    pelvaro::platform::FontConfiguration fonts;
    QApplication app(argc, argv);
    fonts.finish();
    pelvaro::platform::displayOpened();

    pelvaro::platform::holdPluginsUntilFirstPaint();
    pelvaro::frmMDI frame;
    frame.show();
    return QApplication::exec();
}
