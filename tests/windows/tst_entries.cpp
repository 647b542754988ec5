// SPDX-License-Identifier: MIT
// Every entry box of every calculator, through the real clipboard: a text up
// to the box's limit, a longer one refused whole, and a paste that reads as
// the box shows it.
#include "guiSupport.h"
#include "windows/textBox.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

#include <algorithm>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// The ways a user pastes into a box.
enum class Paste { CtrlV, ShiftInsert, ContextMenu, Drop };

// The first half of each pair goes into the row names, so a failure tells which way of pasting it
// came by. Two of the tests below cross their cases with this list; a way added here needs a
// branch of its own in `paste`, whose switch has no default.
const QList<std::pair<const char*, Paste>> pasteWays {
    {"Ctrl+V", Paste::CtrlV}, {"Shift+Insert", Paste::ShiftInsert}, {"context menu", Paste::ContextMenu}, {"drop", Paste::Drop}};

// `taken`: whether a drop is to be accepted.
void paste(QLineEdit* edit, Paste way, const QString& text, bool taken = true)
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
        // The menu may come up after the event has been sent, so this polls. The cast gives null
        // for no popup as well as for one that is not a menu, and both keep it waiting.
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        const QList<QAction*> actions = menu->actions();
        // Matched by its beginning because Qt may append the shortcut to the text after a tab. The
        // label is translated in QLineEdit's own context, so the search still holds when Qt's
        // translations are loaded.
        const auto found = std::ranges::find_if(actions, [](const QAction* a) { return a->text().startsWith(QLineEdit::tr("&Paste")); });
        QVERIFY(found != actions.end());
        QAction* action = *found;
        QVERIFY(action->isEnabled());
        // Closed before the action runs, so that no popup is active while the text goes in and
        // while a refusal is reported.
        menu->close();
        action->trigger();
        break;
    }
    case Paste::Drop: {
        QMimeData data;
        data.setText(text);
        // Just inside the right edge, because a drop inserts at the character under its point.
        // Beyond a short text that is its end, which is where the rows expect it: 312 and then the
        // fives.
        const QPointF end(edit->rect().right() - 1, edit->rect().center().y());
        QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter); // as a drag enters before it drops
        // Entering is accepted for a text of whatever length, even one that will be refused. The
        // length counts at the drop itself, which is where `taken` is compared.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        QCOMPARE(drop.isAccepted(), taken);
        break;
    }
    }
}

// The editable boxes of the row's window, opened in `frame`.
QList<QLineEdit*> openEntries(const Frame& frame)
{
    // Reads the current row, so a test that calls this needs the columns of `addWindowColumns` in
    // its data. The search goes through all levels of the window and does not ask about
    // visibility, so boxes of a form not shown at the moment are among them.
    QFETCH(QString, command);
    QFETCH(QString, window);
    QList<QLineEdit*> found;
    for (QLineEdit* edit : frame.open(command, window)->findChildren<QLineEdit*>())
        if (!edit->isReadOnly())
            found << edit;
    return found;
}

// Those of them a user can reach, with the focus.
QList<QLineEdit*> visibleEntries(const Frame& frame)
{
    QList<QLineEdit*> found = openEntries(frame);
    // Qt calls a widget visible when its parents are shown too, so a box inside a hidden form
    // drops out here. The tests that compare the focus afterwards work on this list, since a
    // hidden box cannot hold it.
    found.removeIf([](const QLineEdit* edit) { return !edit->isVisible(); });
    return found;
}

void addWindowColumns()
{
    // These two come first in each table, so a row streams command and window before the values of
    // any columns added later.
    addColumns<QString, QString>({"command", "window"});
}

// What a box holds when the paste comes.
QString held() { return u"312"_qs; }

// The calculator windows: the About window has no entry.
QList<ChildCommand> calculators()
{
    QList<ChildCommand> found;
    for (const CalculatorTable& table : calculatorTables())
        found.append({table.command, table.window});
    return found;
}

} // namespace

// Qt Test pairs the slots by name: the one ending in `_data` fills the table, and its partner runs
// once for each row. Renaming one of a pair means renaming the other.
class tst_entries final : public GuiTest {
    Q_OBJECT

private slots:
    void every_entry_takes_a_text_up_to_its_limit_data();
    void every_entry_takes_a_text_up_to_its_limit();
    void a_paste_past_the_limit_is_refused_whole_data();
    void a_paste_past_the_limit_is_refused_whole();
    void a_key_past_the_limit_is_refused_once_data();
    void a_key_past_the_limit_is_refused_once();
    void reset_forgets_what_undo_would_bring_back_data();
    void reset_forgets_what_undo_would_bring_back();
    void a_paste_drops_the_line_breaks_at_its_ends_data();
    void a_paste_drops_the_line_breaks_at_its_ends();
};

void tst_entries::every_entry_takes_a_text_up_to_its_limit_data()
{
    addWindowColumns();
    for (const ChildCommand& child : calculators())
        QTest::newRow(qPrintable(child.window)) << child.command << child.window;
}

void tst_entries::every_entry_takes_a_text_up_to_its_limit()
{
    Frame frame;
    const QList<QLineEdit*> boxes = openEntries(frame);
    QVERIFY(!boxes.isEmpty());
    // To the limit by a paste, then by a key.
    const QString most = QString(longestEntry - 1, u'1');
    MessageRecorder recorder;
    for (QLineEdit* box : boxes) {
        box->setFocus();
        // The paste leaves room for exactly one character and the key fills it, so both ways in
        // are tried right up to the limit. The comparison reports the length instead of the text,
        // which would be far too long to read.
        paste(box, Paste::CtrlV, most);
        QTest::keyClicks(box, u"2"_qs);
        QVERIFY2(box->text() == most + u'2', qPrintable(u"%1 holds %2 characters"_qs.arg(box->objectName()).arg(box->text().size())));
    }
    // Gives a message that was queued rather than shown at once the chance to arrive before the
    // list is expected to be empty.
    QCoreApplication::processEvents();
    QCOMPARE(recorder.messages, QStringList {});
}

void tst_entries::a_paste_past_the_limit_is_refused_whole_data()
{
    addWindowColumns();
    addColumns<Paste, bool, QString, QString>({"way", "overSelection", "pasted", "entry"});
    // With the three characters of 312 already there, this many fives fill the box exactly.
    const QString room = QString(longestEntry - held().size(), u'5');
    struct Case {
        const char* name;
        bool overSelection;
        QString pasted;
        QString entry;
    };
    // A break inside counts towards the length, one at the end does not. With a limit of L, `room`
    // is L - 3 fives; one less, a break and a five make L - 2, and the 312 brings it to L + 1, so
    // it is refused. Over a selection the 312 gives way, so a text of the full L fits.
    const QList<Case> cases {
        {"to the limit", false, room, held() + room},
        {"to the limit and a line break", false, room + u"\r\n"_qs, held() + room},
        {"one past the limit", false, room + u'5', held()},
        {"line break inside, one past the limit", false, room.chopped(1) + u"\n5\n"_qs, held()},
        {"10 MiB", false, QString(10 * 1024 * 1024, u'5'), held()},
        {"the limit over the selection", true, QString(longestEntry, u'5'), QString(longestEntry, u'5')},
        {"one past the limit over the selection", true, QString(longestEntry + 1, u'5'), held()},
    };
    for (const ChildCommand& child : calculators())
        for (const auto& [wayName, way] : pasteWays)
            for (const Case& c : cases) {
                // A drop lands at its point, over no selection.
                if (way == Paste::Drop && c.overSelection)
                    continue;
                QTest::addRow("%s, %s, %s", qPrintable(child.window), wayName, c.name)
                    << child.command << child.window << way << c.overSelection << c.pasted << c.entry;
            }
}

void tst_entries::a_paste_past_the_limit_is_refused_whole()
{
    QFETCH(Paste, way);
    QFETCH(bool, overSelection);
    QFETCH(QString, pasted);
    QFETCH(QString, entry);
    Frame frame;
    const QList<QLineEdit*> boxes = visibleEntries(frame);
    QVERIFY(!boxes.isEmpty());
    // There is no column for the verdict: a row that expects the box unchanged is a refusal. A row
    // for an accepted paste must therefore expect something other than 312.
    const bool refused = entry == held();
    for (QLineEdit* box : boxes) {
        // Two steps of undo: the 12, then the 3 typed before it.
        typeInto(box, u"12"_qs);
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClicks(box, u"3"_qs);
        // Back to the end, so that the pasted text follows the 312. The trip to the front and back
        // is also what keeps the 12 and the 3 apart as two steps of undo.
        QTest::keyClick(box, Qt::Key_End);
        QCOMPARE(box->text(), held());
        if (overSelection)
            box->selectAll();
        const int cursor = box->cursorPosition();
        // Made after the typing and anew for each box, so it holds what this one paste caused and
        // a refusal must give exactly one message.
        MessageRecorder recorder;
        paste(box, way, pasted, !refused);
        QTRY_COMPARE(recorder.messages, refused ? QStringList {u"Enter Numbers Only"_qs} : QStringList {});
        QCOMPARE(box->text(), entry);
        QCOMPARE(QApplication::focusWidget(), box);
        if (!refused)
            continue;
        QCOMPARE(box->cursorPosition(), cursor);
        QCOMPARE(box->hasSelectedText(), overSelection);
        // A refused paste must leave no trace in the history. The first undo takes back the 3, the
        // second the 12, and then nothing is left; two redos bring back 312 with no further step.
        // A paste put in and taken out again would show up here as an extra step.
        box->undo();
        QCOMPARE(box->text(), u"12"_qs);
        box->undo();
        QVERIFY(box->text().isEmpty());
        QVERIFY(!box->isUndoAvailable());
        box->redo();
        box->redo();
        QCOMPARE(box->text(), held());
        QVERIFY(!box->isRedoAvailable());
    }
}

void tst_entries::a_key_past_the_limit_is_refused_once_data()
{
    addWindowColumns();
    addColumns<int>({"keys"});
    for (const ChildCommand& child : calculators()) {
        QTest::addRow("%s, one key", qPrintable(child.window)) << child.command << child.window << 1;
        QTest::addRow("%s, a held key", qPrintable(child.window)) << child.command << child.window << 5;
    }
}

void tst_entries::a_key_past_the_limit_is_refused_once()
{
    QFETCH(int, keys);
    Frame frame;
    const QList<QLineEdit*> boxes = visibleEntries(frame);
    QVERIFY(!boxes.isEmpty());
    const QString full = QString(longestEntry, u'7');
    for (QLineEdit* box : boxes) {
        box->setFocus();
        paste(box, Paste::CtrlV, full);
        QCOMPARE(box->text(), full);
        MessageRecorder recorder;
        for (int i = 0; i < keys; ++i)
            QTest::keyClick(box, Qt::Key_8);
        // Waits for the first message, then lets pending events run and counts again, so a second
        // one arriving late would be caught. Five keys must give one message, the same as a single
        // key.
        QTRY_COMPARE(recorder.messages, QStringList {u"Enter Numbers Only"_qs});
        QCoreApplication::processEvents();
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(box->text(), full);
        QCOMPARE(QApplication::focusWidget(), box);
        // A key that makes room is taken as ever.
        QTest::keyClick(box, Qt::Key_Backspace);
        // The last 7 is gone and the 8 takes its place. The count of messages stays at one, so the
        // earlier refusal does not linger once there is room.
        QTest::keyClick(box, Qt::Key_8);
        QCOMPARE(box->text(), full.chopped(1) + u'8');
        QCOMPARE(recorder.messages.size(), 1);
    }
}

void tst_entries::reset_forgets_what_undo_would_bring_back_data()
{
    addWindowColumns();
    for (const ChildCommand& child : calculators())
        QTest::newRow(qPrintable(child.window)) << child.command << child.window;
}

void tst_entries::reset_forgets_what_undo_would_bring_back()
{
    QFETCH(QString, command);
    QFETCH(QString, window);
    Frame frame;
    // The window is opened here for its buttons and again in `openEntries` for its boxes. The
    // checks below rely on both calls giving the same window.
    QWidget* child = frame.open(command, window);
    const QList<QLineEdit*> boxes = openEntries(frame);
    QVERIFY(!boxes.isEmpty());
    for (QLineEdit* box : boxes) {
        box->setFocus();
        paste(box, Paste::CtrlV, QString(longestEntry, u'3'));
        QVERIFY(box->isUndoAvailable());
    }
    const QList<QPushButton*> buttons = child->findChildren<QPushButton*>();
    // Found by its label, ampersand included, so a changed access key on the button has to be
    // followed here.
    const auto reset = std::ranges::find(buttons, u"R&eset"_qs, &QPushButton::text);
    QVERIFY(reset != buttons.end());
    click(*reset);
    for (QLineEdit* box : boxes) {
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        QVERIFY2(!box->isUndoAvailable(), qPrintable(box->objectName()));
    }
}

void tst_entries::a_paste_drops_the_line_breaks_at_its_ends_data()
{
    addWindowColumns();
    addColumns<Paste, QString, QString, QString>({"way", "held", "pasted", "entry"});
    struct Case {
        const char* name;
        QString held;
        QString pasted;
        QString entry;
    };
    // Breaks are dropped at the two ends and nowhere else: 1, break, 0, break becomes 1, break, 0.
    // Blanks beside a break stay, so this is no general trimming. A text of nothing but breaks
    // leaves the 7 as it was.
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
        for (const auto& [wayName, way] : pasteWays)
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
        // `taken` keeps its default, so a drop is expected to be accepted in all these rows, even
        // the one that consists only of breaks and adds nothing.
        paste(box, way, pasted);
        QCOMPARE(box->text(), entry);
    }
}

QTEST_MAIN(tst_entries)
#include "tst_entries.moc"
