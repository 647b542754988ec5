// SPDX-License-Identifier: MIT
// With no font installed at all, the program draws with the font it carries,
// and nothing (neither the program nor the style drawing its menus) asks for
// a point size of zero or less.
#include "guiSupport.h"
#include "windows/ownFont.h"

#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

using namespace pelvaro;
using namespace pelvaro::test;

class tst_fonts final : public GuiTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void every_menu_is_drawn_in_a_font_of_some_size_data();
    void every_menu_is_drawn_in_a_font_of_some_size();
};

void tst_fonts::initTestCase()
{
    // The suite runs under a font configuration that names no font.
    QVERIFY(qEnvironmentVariable("FONTCONFIG_FILE").endsWith(u"no-fonts.conf"));
    useOwnFontWhereNoneIsInstalled();
}

void tst_fonts::every_menu_is_drawn_in_a_font_of_some_size_data()
{
    addColumns<QString, QString>({"menu", "window"});
    for (const QString& menu : {u"mnuFile"_qs, u"mnuCalculate"_qs, u"mnuAbout"_qs})
        QTest::newRow(qPrintable(menu)) << menu << QString();
    for (const CalculatorTable& table : calculatorTables())
        QTest::addRow("%s, its first entry's menu", qPrintable(table.window)) << QString() << table.window;
}

void tst_fonts::every_menu_is_drawn_in_a_font_of_some_size()
{
    QFETCH(QString, menu);
    QFETCH(QString, window);
    QTest::failOnWarning(QRegularExpression(u"Point size <= 0"_qs));
    QVERIFY(!QFontInfo(QApplication::font()).family().isEmpty());
    Frame frame;
    QMenu* shown = nullptr;
    if (!menu.isEmpty()) {
        shown = find<QMenu>(frame.window.get(), menu);
        shown->popup(frame.window->mapToGlobal(QPoint()));
    } else {
        QMdiSubWindow* child = frame.open(commandOf(window), window);
        compute(child);
        QLineEdit* entry = shownEntries(child, calculatorTable(window)).constFirst();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, entry->rect().center(), entry->mapToGlobal(entry->rect().center()));
        QApplication::sendEvent(entry, &event);
        QTRY_VERIFY((shown = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    }
    QVERIFY(!shown->actions().isEmpty());
    // Drawn now, every item of it.
    QVERIFY(!shown->grab().isNull());
    shown->close();
}

QTEST_MAIN(tst_fonts)
#include "tst_fonts.moc"
