// SPDX-License-Identifier: MIT
// What the four calculators share, in each of them: the starting state, the
// Reset, the tab order, the access keys, Enter and Escape, and one row for
// each kind of verdict the rules give. The rows come from the frame's list of
// windows and what each window holds from its own table; which verdict which
// entries earn is the rules' tables' business (tests/calc).
#include "guiSupport.h"
#include "windows/pictures.h"
#include "windows/textBox.h"

#include <QCheckBox>
#include <QClipboard>
#include <QRadioButton>

#include <algorithm>
#include <optional>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// How each check box of the tables starts.
const QHash<QString, bool> startsChecked {{u"chkMetric"_qs, true}, {u"chkSmallSubject"_qs, false}, {u"chkWholeNumber"_qs, true}};

// What the credits empty besides the entry the phrase was typed in.
const QHash<QString, QStringList> creditsAlsoEmpty {{u"frmScale"_qs, {u"txtSubjectSize"_qs, u"lblScaleAnswer"_qs}}};

// The Scale window computes a ratio from a negative size: the rest reset.
bool resetsOnNegativeSize(const QString& window) { return window != u"frmScale"; }

const QString numbersOnly = u"Enter Numbers Only"_qs;
const QString negativeSizesMessage = u"Cannot compute negative sizes"_qs;

// Every calculator of the frame's list, as a row of its own.
void addCalculatorRows()
{
    QTest::addColumn<QString>("window");
    for (const CalculatorTable& table : calculatorTables())
        QTest::newRow(qPrintable(table.window)) << table.window;
}

QTestData& calculatorRow(const CalculatorTable& table, const QString& name)
{
    // The window name is already streamed when the row is returned, so "window" has to be the
    // first column of any table that uses this, and the caller streams the remaining values in
    // column order.
    return QTest::addRow("%s: %s", qPrintable(table.window), qPrintable(name)) << table.window;
}

// The calculator of the current row in a fresh frame, read by its table.
struct Calculator final : OpenWindow {
    explicit Calculator(const QString& window)
        : OpenWindow(window)
        , table(calculatorTable(window))
    {
    }
    // For rows that need a number format of their own, such as a decimal comma. This base
    // constructor wants the command as well, which is looked up from the window's name.
    Calculator(const QString& window, const calc::NumberFormat& format)
        : OpenWindow(commandOf(window), window, format)
        , table(calculatorTable(window))
    {
    }

    QLineEdit* firstEntry() const { return edit(table.entries.constFirst()); }
    QList<QLineEdit*> entries() const { return shownEntries(window, table); }
    QPushButton* compute() const { return get<QPushButton>(table.compute); }
    QPushButton* reset() const { return get<QPushButton>(table.reset); }
    QLabel* result(qsizetype i) const { return get<QLabel>(table.results.at(i)); }
    QStringList results() const
    {
        // Read afresh at each call and in the table's order, so two snapshots taken at different
        // times can be compared as whole lists.
        QStringList texts;
        for (const QString& name : table.results)
            texts << get<QLabel>(name)->text();
        return texts;
    }

    // The sample in every shown entry, or `texts` in them in turn.
    void enter(const QStringList& texts = {}) const
    {
        // An empty list means the samples, so it cannot be used to clear the boxes. A list shorter
        // than the shown entries does clear the rest, because `value` gives an empty string past
        // its end.
        const QList<QLineEdit*> shown = entries();
        for (qsizetype i = 0; i < shown.size(); ++i)
            typeInto(shown[i], texts.isEmpty() ? sampleEntry(i) : texts.value(i));
    }

    // Every unit group on its last button and every check box the other way.
    void turnEveryChoice() const
    {
        // Calling this twice does not lead back: the units stay on their last button while the
        // check boxes return to where they were. A check box may change which entries are shown,
        // so callers type the entries again afterwards.
        for (const QStringList& group : table.unitGroups)
            click(get(group.constLast()));
        for (const QString& check : table.checks)
            click(get(check));
    }

    // What every control shows, the maker's logo left out, by name.
    QMap<QString, QString> state() const
    {
        // Turns the window into plain text, so that two moments can be compared in one step and a
        // difference is readable. An entry holding 10 reads '10', and hidden '10' when its form is
        // not shown; a button that cannot be checked adds nothing but its visibility.
        QMap<QString, QString> shown;
        for (const QString& name : table.controls) {
            const QWidget* control = get(name);
            if (qobject_cast<const Image*>(control))
                continue;
            // Asks about visibility relative to the window, so the answer does not depend on
            // whether the window itself is on the screen.
            QString seen = control->isVisibleTo(window) ? QString() : u"hidden "_qs;
            if (const auto* entry = qobject_cast<const QLineEdit*>(control))
                seen += u'\'' + entry->text() + u'\'';
            else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
                seen += button->isCheckable() && button->isChecked() ? u"checked"_qs : QString();
            else if (const auto* label = qobject_cast<const QLabel*>(control))
                seen += u'\'' + label->text() + u'\'';
            shown.insert(name, seen);
        }
        return shown;
    }

    // Every entry empty, every unit group on meters, every check box as it
    // starts and every result line empty.
    void verifyStartingState() const
    {
        // Walks the table rather than the shown entries, so boxes of a hidden form must be empty
        // as well.
        for (const QString& name : table.entries)
            QVERIFY2(edit(name)->text().isEmpty(), qPrintable(name));
        // The first name of a group is the button that must be checked, and the others must not
        // be. The order of names in the table therefore carries meaning.
        for (const QStringList& group : table.unitGroups)
            for (const QString& name : group)
                QVERIFY2(get<QRadioButton>(name)->isChecked() == (name == group.constFirst()), qPrintable(name));
        for (const QString& name : table.checks) {
            // A check box missing from `startsChecked` would otherwise read as one that starts
            // unchecked. This stops with its name instead, so a new box has to be entered there.
            QVERIFY2(startsChecked.contains(name), qPrintable(name + u": how does it start?"_qs));
            QVERIFY2(get<QCheckBox>(name)->isChecked() == startsChecked.value(name), qPrintable(name));
        }
        for (const QString& name : table.results)
            QVERIFY2(get<QLabel>(name)->text().isEmpty(), qPrintable(name));
    }

    // The qualifier is needed: inside the struct the bare name means this member, which hides the
    // free function.
    QStringList tabOrderFrom(const QString& from) const { return test::tabOrderFrom(window, table, from); }

    // Held by value, so the tests can take references into its lists for as long as the calculator
    // lives.
    const CalculatorTable table;
};

} // namespace

namespace {

// A result shown, then every choice turned and every entry typed again.
void leaveTheStartingState(Calculator& c)
{
    // The order matters. Computing first puts a text into the result line, which is checked so
    // that a later reset has something to clear. The choices follow, and the entries are typed
    // last because a turned check box may have brought up other boxes.
    c.enter();
    click(c.compute());
    QVERIFY(!c.result(0)->text().isEmpty());
    c.turnEveryChoice();
    c.enter();
}

} // namespace

// Each test opens a calculator of its own for each row, so nothing typed or chosen carries over to
// the next. Tests whose only column is the window fill their table in place; the others add
// columns and have a data slot below.
class tst_everyCalculator final : public GuiTest {
    Q_OBJECT

private slots:
    void opens_in_its_starting_state_data() { addCalculatorRows(); }
    void opens_in_its_starting_state();
    void reset_restores_the_starting_state_data() { addCalculatorRows(); }
    void reset_restores_the_starting_state();
    void window_is_fixed_in_the_corner_data() { addCalculatorRows(); }
    void window_is_fixed_in_the_corner();
    void tab_order_follows_the_window_table_data() { addCalculatorRows(); }
    void tab_order_follows_the_window_table();
    void tab_enters_each_unit_group_at_its_selected_button_data() { addCalculatorRows(); }
    void tab_enters_each_unit_group_at_its_selected_button();
    void a_click_anywhere_on_an_option_button_selects_it_data() { addCalculatorRows(); }
    void a_click_anywhere_on_an_option_button_selects_it();
    void access_keys_reach_their_controls_data() { addCalculatorRows(); }
    void access_keys_reach_their_controls();
    void enter_and_escape_press_nothing_data() { addCalculatorRows(); }
    void enter_and_escape_press_nothing();
    void a_result_shows_what_the_rules_give_data();
    void a_result_shows_what_the_rules_give();
    void a_long_result_shrinks_to_fit_its_line_data() { addCalculatorRows(); }
    void a_long_result_shrinks_to_fit_its_line();
    void changing_a_unit_or_check_box_leaves_the_result_data() { addCalculatorRows(); }
    void changing_a_unit_or_check_box_leaves_the_result();
    void a_failed_check_names_its_entry_and_keeps_the_result_data();
    void a_failed_check_names_its_entry_and_keeps_the_result();
    void a_negative_size_resets_every_control_data();
    void a_negative_size_resets_every_control();
    void an_entry_as_long_as_a_box_takes_is_checked_whole_data();
    void an_entry_as_long_as_a_box_takes_is_checked_whole();
    void credits_show_the_logo_until_the_window_closes_data() { addCalculatorRows(); }
    void credits_show_the_logo_until_the_window_closes();
};

void tst_everyCalculator::opens_in_its_starting_state()
{
    QFETCH(QString, window);
    Calculator c(window);
    c.verifyOpenedAs(c.table.title);
    c.verifyStartingState();
    for (const QString& line : c.table.results)
        QCOMPARE(c.get<QLabel>(line)->alignment(), Qt::AlignCenter);
    // Polled, since the focus may arrive only once the window has been activated.
    QTRY_COMPARE(QApplication::focusWidget(), c.firstEntry());
}

void tst_everyCalculator::reset_restores_the_starting_state()
{
    QFETCH(QString, window);
    Calculator c(window);
    MessageRecorder recorder;
    // Taken before anything is touched. `verifyStartingState` checks the entries, units, check
    // boxes and results against fixed expectations, while this snapshot also catches what those
    // leave out, such as a label or control left visible from another form.
    const QMap<QString, QString> opened = c.state();
    leaveTheStartingState(c);
    click(c.reset());
    c.verifyStartingState();
    QCOMPARE(c.state(), opened);
    QCOMPARE(recorder.messages, QStringList());
}

void tst_everyCalculator::window_is_fixed_in_the_corner()
{
    QFETCH(QString, window);
    Calculator c(window);
    const Qt::WindowFlags flags = c.window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Equal smallest and largest sizes are what make the window impossible to resize.
    QCOMPARE(c.window->minimumSize(), c.window->maximumSize());
    // The size is given in twips and converted by the frame's own context, so the check follows
    // the scale the frame uses instead of assuming a number of pixels.
    QCOMPARE(c.window->widget()->size(), c.frame.window->context().twips.size(6135, 2460));

    // A drag on the title bar leaves it where it is.
    const QPoint title(c.window->width() / 2, c.window->widget()->y() / 2);
    QTest::mousePress(c.window, Qt::LeftButton, {}, title);
    // Five moves add up to the 50 by 40 of the release, so the pointer travels as in a real drag
    // instead of jumping to its end.
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(c.window, title + QPoint(step * 10, step * 8));
    QTest::mouseRelease(c.window, Qt::LeftButton, {}, title + QPoint(50, 40));
    QCOMPARE(c.window->pos(), QPoint(0, 0));
    // A move from code must come to nothing too, not just one by the mouse.
    c.window->move(30, 30);
    QCOMPARE(c.window->pos(), QPoint(0, 0));
}

void tst_everyCalculator::tab_order_follows_the_window_table()
{
    QFETCH(QString, window);
    Calculator c(window);
    QTRY_COMPARE(QApplication::focusWidget(), c.firstEntry());
    const QStringList order = c.tabOrderFrom(c.firstEntry()->objectName());
    // Guards against a walk that ends early: an order of one or two stops could agree with itself
    // and prove little.
    QVERIFY2(order.size() >= 6, qPrintable(order.join(u' ')));
    verifyTabOrder(order);
}

void tst_everyCalculator::tab_enters_each_unit_group_at_its_selected_button()
{
    QFETCH(QString, window);
    Calculator c(window);
    QVERIFY(!c.table.unitGroups.isEmpty());
    // From the control before each group, Tab lands on its selected button,
    // and Backtab from the control after it too.
    const auto verifyEntered = [&](int selected) {
        for (const QStringList& group : c.table.unitGroups) {
            // Takes the stop listed just ahead of the group, so the first button of a group has to
            // be in `tabStops`, and with something before it.
            const QString before = c.table.tabStops.at(c.table.tabStops.indexOf(group.constFirst()) - 1);
            const QString after = c.tabOrderFrom(group.at(selected)).constFirst();
            c.get(before)->setFocus();
            verifyTabOrder({group.at(selected), after});
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), c.get(group.at(selected)));
        }
    };
    for (const QStringList& group : c.table.unitGroups) {
        c.get(group.constLast())->setFocus();
        // The last button becomes both the focused and the selected one, so the group must be
        // entered away from its first button.
        click(c.get(group.constLast()));
    }
    // Index 3 is the button just clicked as long as a group has four of them. A group of another
    // size would need the index taken from its list.
    verifyEntered(3);
    // Reset selects meters while inches had the focus last.
    click(c.reset());
    // Reset moves the selection without moving the focus into the group. Entering must follow the
    // selection, now at index 0, and not the button that was focused last.
    verifyEntered(0);
}

void tst_everyCalculator::a_click_anywhere_on_an_option_button_selects_it()
{
    QFETCH(QString, window);
    Calculator c(window);
    for (const QStringList& group : c.table.unitGroups)
        for (const QString& name : group) {
            auto* unit = c.get<QRadioButton>(name);
            // Two pixels from the right edge, away from the circle, so the whole area of the
            // button has to react and not just its mark.
            QTest::mouseClick(unit, Qt::LeftButton, {}, QPoint(unit->width() - 2, unit->height() / 2));
            QVERIFY2(unit->isChecked(), qPrintable(name));
        }
}

void tst_everyCalculator::access_keys_reach_their_controls()
{
    QFETCH(QString, window);
    // What a click on the compute button shows for the sample.
    const QString computed = [&] {
        // Lives inside the lambda, so this window is gone again before the one under test opens,
        // and only the text of its result is kept.
        Calculator reference(window);
        reference.enter();
        click(reference.compute());
        return reference.result(0)->text();
    }();
    Calculator c(window);
    MessageRecorder recorder;
    const auto shared = [&](QChar letter) {
        return std::ranges::count(c.table.accessKeys, letter, &std::pair<QChar, QString>::first) > 1;
    };
    // A letter two controls share moves the focus between them (the
    // Conversion's own test); every other moves it to its box or clicks.
    int reached = 0;
    for (const auto& [letter, name] : c.table.accessKeys) {
        // Compute and Reset are tried at the end, because pressing them changes the whole window.
        // Shared letters are left out because they move the focus and do not settle on one
        // control.
        if (shared(letter) || name == c.table.compute || name == c.table.reset)
            continue;
        QWidget* target = c.get(name);
        auto* check = qobject_cast<QCheckBox*>(target);
        // Puts the focus elsewhere first, so that finding it on the target shows the key has moved
        // it there.
        c.compute()->setFocus();
        // A check box twice, so that a form it changes is back for the next key.
        for (int press = 0; press < (check ? 2 : 1); ++press) {
            const bool wasChecked = check && check->isChecked();
            altKey(c.window, letter.toLatin1());
            if (check)
                QTRY_COMPARE(check->isChecked(), !wasChecked);
            else
                QTRY_COMPARE(QApplication::focusWidget(), target);
        }
        ++reached;
    }
    // Without this the test would pass even if the table listed no keys, or if all of them were
    // skipped above.
    QVERIFY(reached >= 3);
    click(c.reset());

    // Alt+C computes from the last entry typed, Alt+E resets.
    QCOMPARE(accessKeyTo(c.table, c.table.compute), 'c');
    c.enter();
    c.verifyAltCComputes(c.entries().constLast(), c.result(0), computed);
    // If the letter of Reset is shared with another control, the key would move the focus instead
    // of pressing the button, so the button is clicked there.
    if (const char resetKey = accessKeyTo(c.table, c.table.reset); shared(QChar::fromLatin1(resetKey)))
        click(c.reset());
    else
        altKey(c.window, resetKey);
    QTRY_VERIFY(c.result(0)->text().isEmpty());
    c.verifyStartingState();
    QCOMPARE(recorder.messages, QStringList());
}

void tst_everyCalculator::enter_and_escape_press_nothing()
{
    QFETCH(QString, window);
    Calculator c(window);
    QList<std::pair<QLineEdit*, QString>> typed;
    // The number of pairs gathered so far is the index of the current entry, so each box gets the
    // same sample that `enter` would give it.
    for (QLineEdit* entry : c.entries())
        typed.append({entry, sampleEntry(typed.size())});
    verifyEnterAndEscapePressNothing(typed, c.result(0), {c.compute(), c.reset()});
}

void tst_everyCalculator::a_result_shows_what_the_rules_give_data()
{
    // The texts go into the shown entries in the table's order, each unit
    // group takes its button, the check boxes named are clicked.
    addColumns<QString, bool, QStringList, QList<int>, QStringList, QStringList>(
        {"window", "comma", "texts", "units", "clicks", "lines"});
    const auto list = [](const QString& items) { return items.split(u'|'); };
    // Streams the window and the comma flag; each row adds the texts, units, clicks and expected
    // lines in that order. Units are positions in their group: 0 meters, 1 centimeters, 2 feet, 3
    // inches.
    const auto row = [](const char* name, const char* window, bool comma = false) -> QTestData& {
        return QTest::addRow("%s: %s", window, name) << QString::fromLatin1(window) << comma;
    };
    const QString metric = u"chkMetric"_qs;
    // 10 m divided by 72 is 0.1389 m, shown to two places as 0.14 meters, while the second line
    // gives 13.89 centimeters. The second is thus worked out from the full value: the rounded 0.14
    // would have given 14.
    row("10 m at 1/72", "frmModel") << list(u"10|72"_qs) << QList {0} << QStringList() << list(u"0.14 meters|13.89 centimeters"_qs);
    row("40 ft at 1/48, imperial", "frmModel") << list(u"40|48"_qs) << QList {2} << QStringList {metric} << list(u"0.83 feet|10 inches"_qs);
    row("2,5 m at 1/10, comma", "frmModel", true) << list(u"2,5|10"_qs) << QList {0} << QStringList() << list(u"0,25 meters|25 centimeters"_qs);
    row("10 cm at 1/72", "frmSubject") << list(u"10|72"_qs) << QList {1} << QStringList() << list(u"7.2 meters|720 centimeters"_qs);
    row("10 in at 1/48, imperial", "frmSubject") << list(u"10|48"_qs) << QList {3} << QStringList {metric} << list(u"40 feet|480 inches"_qs);
    row("2,5 cm at 1/72, comma", "frmSubject", true) << list(u"2,5|72"_qs) << QList {1} << QStringList() << list(u"1,8 meters|180 centimeters"_qs);
    row("10 cm of 7.2 m", "frmScale") << list(u"10|7.2"_qs) << QList {1, 0} << QStringList() << list(u"1/72"_qs);
    // One unit for each of the two groups: 3 ft are 36 in, and 36 divided by 0.5 is 72.
    row("0.5 in of 3 ft", "frmScale") << list(u"0.5|3"_qs) << QList {3, 2} << QStringList() << list(u"1/72"_qs);
    // The click turns the whole number box off, so the ratio keeps its places: 1.8 m over 0.25 m
    // is 7.2, written with the comma of this format.
    row("25 cm of 1,8 m to two places, comma", "frmScale", true) << list(u"25|1,8"_qs) << QList {1, 0} << list(u"chkWholeNumber"_qs) << list(u"1/7,2"_qs);
    // The size is multiplied by the old scale and divided by the new one: 10 times 72 is 720, and
    // 720 divided by 48 is 15.
    row("10 m from 1/72 to 1/48", "frmConversion") << list(u"10|72|48"_qs) << QList {0} << QStringList() << list(u"15 meters|1500 centimeters"_qs);
    row("6 in from 1/48 to 1/72, imperial", "frmConversion") << list(u"6|48|72"_qs) << QList {3} << QStringList {metric} << list(u"0.33 feet|4 inches"_qs);
    row("2,5 m from 1/72 to 1/48, comma", "frmConversion", true) << list(u"2,5|72|48"_qs) << QList {0} << QStringList() << list(u"3,75 meters|375 centimeters"_qs);
}

void tst_everyCalculator::a_result_shows_what_the_rules_give()
{
    QFETCH(QString, window);
    QFETCH(bool, comma);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, units);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, lines);

    // A comma frame takes the number format as it would take the locale's.
    std::optional<Calculator> c;
    if (comma)
        c.emplace(window, calc::NumberFormat {","});
    else
        c.emplace(window);
    MessageRecorder recorder;
    // A row must fit its window. Too few texts would silently leave the remaining boxes empty, and
    // too few units would leave a group on its starting button.
    QCOMPARE(c->entries().size(), texts.size());
    QCOMPARE(c->table.unitGroups.size(), units.size());
    c->enter(texts);
    for (qsizetype g = 0; g < units.size(); ++g)
        click(c->get(c->table.unitGroups[g].at(units[g])));
    for (const QString& name : clicks)
        click(c->get(name));
    click(c->compute());
    QCOMPARE(recorder.messages, QStringList());
    QCOMPARE(c->results(), lines);
    // No minus-sign reset, no selection: the entries as typed.
    for (qsizetype i = 0; i < texts.size(); ++i)
        QCOMPARE(c->entries().at(i)->text(), texts[i]);
}

void tst_everyCalculator::a_long_result_shrinks_to_fit_its_line()
{
    QFETCH(QString, window);
    Calculator c(window);
    MessageRecorder recorder;
    QLabel* line = c.result(c.table.results.size() - 1);
    const qreal normalSize = line->font().pointSizeF();
    QStringList texts {u"123456789012345678901"_qs};
    // The rest are filled with 1, because boxes without a text would be emptied by `enter` and the
    // check would fail before any long result was shown.
    while (texts.size() < c.entries().size())
        texts << u"1"_qs;
    c.enter(texts);
    click(c.compute());
    QVERIFY2(line->text().contains(u"E+"_qs), qPrintable(line->text()));
    QVERIFY2(line->sizeHint().width() <= line->width(), qPrintable(QString::number(line->sizeHint().width())));
    // A smaller font shows that the line fits because it shrank and not because it was wide enough
    // anyway. The short sample afterwards must bring the normal size back, so the shrinking does
    // not stay with the label.
    QVERIFY(line->font().pointSizeF() < normalSize);

    c.enter();
    click(c.compute());
    QCOMPARE(line->font().pointSizeF(), normalSize);
    QCOMPARE(recorder.messages, QStringList());
}

void tst_everyCalculator::changing_a_unit_or_check_box_leaves_the_result()
{
    QFETCH(QString, window);
    Calculator c(window);
    MessageRecorder recorder;
    c.enter();
    click(c.compute());
    const QStringList computed = c.results();
    QVERIFY(!computed.constFirst().isEmpty());
    c.turnEveryChoice();
    // The result belongs to the moment it was computed. Turning units and check boxes must neither
    // clear it nor compute it anew; that waits for the next press of the button.
    QCOMPARE(c.results(), computed);
    // Computed again, the choices count.
    c.enter();
    click(c.compute());
    QVERIFY2(c.results() != computed, qPrintable(c.results().join(u" | "_qs)));
    QCOMPARE(recorder.messages, QStringList());
}

void tst_everyCalculator::a_failed_check_names_its_entry_and_keeps_the_result_data()
{
    QTest::addColumn<QString>("window");
    addColumns<QString, QString>({"entry", "text"});
    // Adds the last three columns, message, focus and selected, so each row ends with those values
    // after its window, entry and text.
    addFailedCheckColumns();
    const QString tooLarge = u"The result is too large to compute"_qs;
    for (const CalculatorTable& table : calculatorTables()) {
        for (const QString& entry : table.entries) {
            // The entries of other forms are not shown when the window opens, so a bad text in one
            // of them would not be what the check meets.
            if (table.otherForms.contains(entry))
                continue;
            // The message of an empty entry is the rules' own: any one will do.
            calculatorRow(table, entry + u" not a number"_qs) << entry << u"x"_qs << numbersOnly << entry << true;
            // An empty message tells the test to compare only that there was one. The last value
            // is false because an empty box has nothing to select.
            calculatorRow(table, entry + u" empty"_qs) << entry << QString() << QString() << entry << false;
        }
        // Beyond what the rules compute: incomputable, the entry selected.
        const QString& first = table.entries.constFirst();
        calculatorRow(table, first + u" too large"_qs) << first << u"1e308"_qs << tooLarge << first << true;
    }
}

void tst_everyCalculator::a_failed_check_names_its_entry_and_keeps_the_result()
{
    QFETCH(QString, window);
    QFETCH(QString, entry);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(bool, selected);

    Calculator c(window);
    MessageRecorder recorder;
    c.enter();
    click(c.compute());
    const QStringList computed = c.results();
    QVERIFY(!computed.constFirst().isEmpty());
    typeInto(c.edit(entry), text);
    QStringList typed;
    // Noted after the bad text is typed and before the button is pressed, so the comparison at the
    // end covers the bad entry too: a failed check corrects or clears nothing.
    for (const QLineEdit* shown : c.entries())
        typed << shown->text();
    click(c.compute());

    QCOMPARE(recorder.messages.size(), 1);
    if (!message.isEmpty())
        QCOMPARE(recorder.messages.constFirst(), message);
    QLineEdit* focused = c.edit(focus);
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(wholeTextSelected(focused), selected);
    // The lines still show the earlier, valid result, which is why the test computes once before
    // it spoils an entry.
    QCOMPARE(c.results(), computed);
    for (qsizetype i = 0; i < typed.size(); ++i)
        QCOMPARE(c.entries().at(i)->text(), typed[i]);
}

void tst_everyCalculator::a_negative_size_resets_every_control_data()
{
    QTest::addColumn<QString>("window");
    for (const CalculatorTable& table : calculatorTables())
        if (resetsOnNegativeSize(table.window))
            QTest::newRow(qPrintable(table.window)) << table.window;
}

void tst_everyCalculator::a_negative_size_resets_every_control()
{
    QFETCH(QString, window);
    Calculator c(window);
    MessageRecorder recorder;
    const QMap<QString, QString> opened = c.state();
    // Every control away from its starting state, then a minus.
    leaveTheStartingState(c);
    // Typed over the first entry while the others hold valid samples, so the minus is the one
    // thing for the rules to object to.
    typeInto(c.firstEntry(), u"-5"_qs);
    click(c.compute());
    QCOMPARE(recorder.messages, QStringList {negativeSizesMessage});
    c.verifyStartingState();
    QCOMPARE(c.state(), opened);
    // The click put the focus on the button and the reset leaves it there, unlike a failed check,
    // which moves it to the entry at fault.
    QCOMPARE(QApplication::focusWidget(), c.compute()); // not moved
}

void tst_everyCalculator::an_entry_as_long_as_a_box_takes_is_checked_whole_data()
{
    addColumns<QString, QString, QString>({"window", "text", "message"});
    for (const CalculatorTable& table : calculatorTables()) {
        // Two characters for "0.", the fives and three letters add up to exactly the limit. The
        // fault sits at the very end: were the text cut short anywhere, the rest would be a valid
        // number and would compute. The row with the minus works the same way, with 2, the fives
        // and 1.
        calculatorRow(table, u"letters after the fives"_qs) << u"0."_qs + QString(longestEntry - 5, u'5') + u"abc"_qs << numbersOnly;
        if (resetsOnNegativeSize(table.window))
            calculatorRow(table, u"minus after the fives"_qs) << u"0."_qs + QString(longestEntry - 3, u'5') + u'-' << negativeSizesMessage;
    }
}

void tst_everyCalculator::an_entry_as_long_as_a_box_takes_is_checked_whole()
{
    QFETCH(QString, window);
    QFETCH(QString, text);
    QFETCH(QString, message);
    // Checks the row itself, so that a changed prefix or ending cannot quietly turn this into a
    // test of a shorter text.
    QCOMPARE(text.size(), longestEntry);
    Calculator c(window);
    MessageRecorder recorder;
    c.enter();
    // Pasted but for its last character, which is typed.
    QLineEdit* first = c.firstEntry();
    first->setFocus();
    // Selected so that the paste replaces the sample; added to it, the text would go past the
    // limit and be refused.
    first->selectAll();
    QApplication::clipboard()->setText(text.chopped(1));
    QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(first, text.right(1));
    QCOMPARE(first->text(), text);
    click(c.compute());
    QCOMPARE(recorder.messages, QStringList {message});
    // Nothing was computed in this window before, so any text here would come from the faulty
    // entry.
    QVERIFY(c.result(0)->text().isEmpty());
}

void tst_everyCalculator::credits_show_the_logo_until_the_window_closes()
{
    QFETCH(QString, window);
    Calculator c(window);
    MessageRecorder recorder;
    c.enter();
    click(c.compute());
    c.turnEveryChoice();
    c.enter();
    typeInto(c.firstEntry(), QStringLiteral("Kestrune"));
    // Taken with a result shown, the choices turned and the entries filled, so that a control
    // wrongly reset or emptied by the credits would differ from it.
    const QMap<QString, QString> before = c.state();
    c.verifyCreditsShownBy(recorder, [&] { click(c.compute()); });
    QCOMPARE(c.logo()->toolTip(), QString::fromUtf16(contactAddress));

    // The entry and what the window's credits name emptied; the rest kept.
    const QStringList emptied = creditsAlsoEmpty.value(window) << c.firstEntry()->objectName();
    const QMap<QString, QString> after = c.state();
    for (const QString& name : c.table.controls) {
        if (emptied.contains(name))
            QCOMPARE(after.value(name), u"''"_qs);
        else
            QCOMPARE(after.value(name), before.value(name));
    }
    QTRY_COMPARE(QApplication::focusWidget(), c.firstEntry());
    c.verifyLogoOutlivesResetButNotTheWindow(c.reset());
}

QTEST_MAIN(tst_everyCalculator)
#include "tst_everyCalculator.moc"
