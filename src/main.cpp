// SPDX-License-Identifier: MIT
#include "appInfo.h"
#include "commandLine.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "windows/frmMDI.h"
#include "windows/ownFont.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Screen readers announce the application name, and X11's WM_CLASS is
    // made of it too (the desktop entry's StartupWMClass names it); the
    // Wayland app id is the desktop file name, the entry's own id.
    QApplication::setApplicationName(QStringLiteral("Pelvaro"));
    QApplication::setDesktopFileName(QStringLiteral(PELVARO_APP_ID));
    QApplication::setApplicationVersion(QStringLiteral(PELVARO_VERSION));

    if (const std::optional<int> status = answerCommandLine(argc, argv))
        return *status;

    pelvaro::platform::exitWithoutDisplay(argc, argv);
    pelvaro::platform::keepOffAbsentSessionBus();
    pelvaro::platform::FontConfiguration fonts;
    QApplication app(argc, argv);
    fonts.finish();
    pelvaro::useOwnFontWhereNoneIsInstalled();
    pelvaro::platform::displayOpened();

    pelvaro::frmMDI frame;
    frame.show();
    return QApplication::exec();
}
