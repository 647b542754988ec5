// SPDX-License-Identifier: MIT
// Every entry box of every calculator, through the real clipboard: a text of
// any length, and a paste that reads as the box shows it.
#include "guiSupport.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// The ways a user pastes into a box.
enum class Paste { CtrlV, ShiftInsert, ContextMenu, Drop };

void paste(QLineEdit* edit, Paste way, const QString& text)
{
    switch (way) {
    case Paste::CtrlV:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case Paste::ShiftInsert:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Paste::ContextMenu: {
        QApplication::clipboard()->setText(text);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, edit->rect().center(), edit->mapToGlobal(edit->rect().center()));
        QApplication::sendEvent(edit, &event);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        const QList<QAction*> actions = menu->actions();
        const auto found = std::ranges::find_if(actions, [](const QAction* a) { return a->text().startsWith(QLineEdit::tr("&Paste")); });
        QVERIFY(found != actions.end());
        QAction* action = *found;
        QVERIFY(action->isEnabled());
        menu->close();
        action->trigger();
        break;
    }
    case Paste::Drop: {
        QMimeData data;
        data.setText(text);
        const QPointF end(edit->rect().right() - 1, edit->rect().center().y());
        QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter); // as a drag enters before it drops
        QVERIFY(enter.isAccepted());
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        QVERIFY(drop.isAccepted());
        break;
    }
    }
}

// The editable boxes of the row's window, opened in `frame`.
QList<QLineEdit*> openEntries(const Frame& frame)
{
    QFETCH(QString, command);
    QFETCH(QString, window);
    QList<QLineEdit*> found;
    for (QLineEdit* edit : frame.open(command, window)->findChildren<QLineEdit*>())
        if (!edit->isReadOnly())
            found << edit;
    return found;
}

void addWindowColumns()
{
    addColumns<QString, QString>({"command", "window"});
}

// The calculator windows: the About window has no entry.
QList<ChildCommand> calculators()
{
    QList<ChildCommand> found;
    for (const CalculatorTable& table : calculatorTables())
        found.append({table.command, table.window});
    return found;
}

} // namespace

class tst_entries final : public GuiTest {
    Q_OBJECT

private slots:
    void every_entry_takes_a_text_of_any_length_data();
    void every_entry_takes_a_text_of_any_length();
    void a_paste_drops_the_line_breaks_at_its_ends_data();
    void a_paste_drops_the_line_breaks_at_its_ends();
};

void tst_entries::every_entry_takes_a_text_of_any_length_data()
{
    addWindowColumns();
    for (const ChildCommand& child : calculators())
        QTest::newRow(qPrintable(child.window)) << child.command << child.window;
}

void tst_entries::every_entry_takes_a_text_of_any_length()
{
    Frame frame;
    const QList<QLineEdit*> boxes = openEntries(frame);
    QVERIFY(!boxes.isEmpty());
    // Past Qt's default limit of 32,767 by a paste, then by a key.
    const QString long1 = QString(39'999, u'1');
    for (QLineEdit* box : boxes) {
        box->setFocus();
        paste(box, Paste::CtrlV, long1);
        QTest::keyClicks(box, u"2"_qs);
        QVERIFY2(box->text() == long1 + u'2', qPrintable(u"%1 holds %2 characters"_qs.arg(box->objectName()).arg(box->text().size())));
    }
}

void tst_entries::a_paste_drops_the_line_breaks_at_its_ends_data()
{
    addWindowColumns();
    addColumns<Paste, QString, QString, QString>({"way", "held", "pasted", "entry"});
    const QList<std::pair<const char*, Paste>> ways {
        {"Ctrl+V", Paste::CtrlV}, {"Shift+Insert", Paste::ShiftInsert}, {"context menu", Paste::ContextMenu}, {"drop", Paste::Drop}};
    struct Case {
        const char* name;
        QString held;
        QString pasted;
        QString entry;
    };
    const QList<Case> cases {
        {"spreadsheet cell", {}, u"10\n"_qs, u"10"_qs},
        {"Windows line end", {}, u"10\r\n"_qs, u"10"_qs},
        {"breaks at both ends", {}, u"\r\n\n10\n\n"_qs, u"10"_qs},
        {"line and paragraph separators", {}, u"\u202810\u2029"_qs, u"10"_qs},
        {"after what the box holds", u"1"_qs, u"5\n"_qs, u"15"_qs},
        {"blanks and no-break spaces kept", {}, u" \u00a010\u00a0\n"_qs, u" \u00a010\u00a0"_qs},
        {"break inside kept", {}, u"1\n0\n"_qs, u"1\n0"_qs},
        {"only breaks", u"7"_qs, u"\n\r\n"_qs, u"7"_qs},
    };
    for (const ChildCommand& child : calculators())
        for (const auto& [wayName, way] : ways)
            for (const Case& c : cases)
                QTest::addRow("%s, %s, %s", qPrintable(child.window), wayName, c.name)
                    << child.command << child.window << way << c.held << c.pasted << c.entry;
}

void tst_entries::a_paste_drops_the_line_breaks_at_its_ends()
{
    QFETCH(Paste, way);
    QFETCH(QString, held);
    QFETCH(QString, pasted);
    QFETCH(QString, entry);
    Frame frame;
    const QList<QLineEdit*> boxes = openEntries(frame);
    QVERIFY(!boxes.isEmpty());
    for (QLineEdit* box : boxes) {
        typeInto(box, held);
        paste(box, way, pasted);
        QCOMPARE(box->text(), entry);
    }
}

QTEST_MAIN(tst_entries)
#include "tst_entries.moc"
