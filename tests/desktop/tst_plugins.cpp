// SPDX-License-Identifier: MIT
// On X11 Qt finds no plugins while the frame's menu bar is made, which would
// open every image plugin for the one icon it asks its style for. What is
// asked for meanwhile still comes (the style, the menu bar's icon from the
// built-in PNG reader), and afterwards plugins load as Qt wants: an icon
// theme's SVG icon (Qt's own text-box menus ask the theme for theirs) and a
// JPEG.
#include "platform/platform.h"
#include "windows/frmMDI.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QStyle>
#include <QTest>

class tst_plugins final : public QObject {
    Q_OBJECT

private slots:
    void plugins_are_held_only_while_the_menu_bar_is_made();
};

void tst_plugins::plugins_are_held_only_while_the_menu_bar_is_made()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QStringList paths = QCoreApplication::libraryPaths();
    QVERIFY(!paths.isEmpty());
    const QString style = QApplication::style()->name();
    QStringList during {QStringLiteral("never run")};
    QIcon extension;
    pelvaro::platform::withoutPlugins([&] {
        during = QCoreApplication::libraryPaths();
        QMenuBar bar;
        extension = bar.style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QCOMPARE(QApplication::style()->name(), style);
    });
    QCOMPARE(during, QStringList());
    QVERIFY(!extension.pixmap(16).isNull());
    QCOMPARE(QCoreApplication::libraryPaths(), paths);

    pelvaro::frmMDI frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QCOMPARE(QCoreApplication::libraryPaths(), paths);
    QIcon::setThemeSearchPaths({QStringLiteral(PELVARO_TEST_DATA "/icons")});
    QIcon::setThemeName(QStringLiteral("tiny"));
    QVERIFY(!QIcon::fromTheme(QStringLiteral("pelvaro-probe")).pixmap(32).isNull());
    QVERIFY(!QImage(QStringLiteral(PELVARO_TEST_DATA "/probe.jpg")).isNull());
}

QTEST_MAIN(tst_plugins)
#include "tst_plugins.moc"
