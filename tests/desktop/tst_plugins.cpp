// SPDX-License-Identifier: MIT
// On X11 the program keeps Qt from opening every image plugin for its first
// picture; once the frame has been painted, plugins load as Qt wants: an
// icon theme's SVG icon (Qt's own text-box menus ask the theme for theirs)
// and a JPEG.
#include "platform/platform.h"
#include "windows/frmMDI.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>

class tst_plugins final : public QObject {
    Q_OBJECT

private slots:
    void plugins_load_once_the_frame_is_painted();
};

void tst_plugins::plugins_load_once_the_frame_is_painted()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QStringList paths = QCoreApplication::libraryPaths();
    pelvaro::platform::holdPlugins();
    pelvaro::frmMDI frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QTRY_COMPARE(QCoreApplication::libraryPaths(), paths);

    QIcon::setThemeSearchPaths({QStringLiteral(PELVARO_TEST_DATA "/icons")});
    QIcon::setThemeName(QStringLiteral("tiny"));
    QVERIFY(!QIcon::fromTheme(QStringLiteral("pelvaro-probe")).pixmap(32).isNull());
    QVERIFY(!QImage(QStringLiteral(PELVARO_TEST_DATA "/probe.jpg")).isNull());
}

QTEST_MAIN(tst_plugins)
#include "tst_plugins.moc"
