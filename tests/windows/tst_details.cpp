// SPDX-License-Identifier: MIT
// What the other suites check on the common path only, off it: a part of a
// result line selected, a key with one modifier more, every entry's and
// unit's accessible name and description, a frame off the screen on one
// side only, twips that round rather than cut, and the numbers of the
// contrast. Also run at a scale factor of 2 and in a comma locale (ctest).
#include "guiSupport.h"
#include "windows/contrast.h"
#include "windows/layout.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>

#include <cmath>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// Every result line of every calculator, with its window.
QList<std::pair<QString, QString>> resultLines()
{
    // Pairs are window first, then line, and the data functions unpack them in that order. Both
    // are QString, so swapping them would still compile and only fail later, when a window is
    // looked up by a label's name.
    QList<std::pair<QString, QString>> lines;
    for (const CalculatorTable& table : calculatorTables())
        for (const QString& line : table.results)
            lines.append({table.window, line});
    return lines;
}

// Finds one of the actions attached to a result label by its object name. Gives nullptr when there
// is none, so callers check before they trigger it or ask for its state.
QAction* lineAction(const QLabel* line, const QString& name)
{
    for (QAction* action : line->actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

// Takes its own copy, because remove() changes the string in place. Each ampersand goes, so
// "D&esired Scale" becomes "Desired Scale"; a doubled one, standing for a literal ampersand, would
// vanish as well.
QString withoutMarker(QString caption) { return caption.remove(u'&'); }

// The frame a control sits in.
const QGroupBox* frameOf(const QWidget* control)
{
    // The search starts at the parent, so a group box passed in does not find itself, and it stops
    // at the nearest frame when frames are nested.
    for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget())
        if (const auto* frame = qobject_cast<const QGroupBox*>(w))
            return frame;
    return nullptr;
}

} // namespace

// Qt Test calls each _data slot first and then runs the slot of the same name once per row. Rows
// carry names and numbers, not pointers, and each run opens its own window, so nothing typed or
// selected passes from one row to the next. Keys, modifiers and control kinds travel as int and
// are cast back where used; a QFETCH type has to match its column's type exactly.
class tst_details final : public GuiTest {
    Q_OBJECT

private slots:
    void a_part_of_a_result_is_copied_data();
    void a_part_of_a_result_is_copied();
    void select_all_takes_the_whole_result_data();
    void select_all_takes_the_whole_result();
    void length_copies_wait_for_a_result_data();
    void length_copies_wait_for_a_result();
    void alt_c_with_another_modifier_computes_nothing_data();
    void alt_c_with_another_modifier_computes_nothing();
    void alt_with_more_modifiers_and_a_letter_types_nothing_data();
    void alt_with_more_modifiers_and_a_letter_types_nothing();
    void keypad_key_with_ctrl_types_no_separator_data();
    void keypad_key_with_ctrl_types_no_separator();
    void shift_f10_with_another_modifier_opens_no_menu_data();
    void shift_f10_with_another_modifier_opens_no_menu();
    void every_entry_and_unit_is_named_and_described_data();
    void every_entry_and_unit_is_named_and_described();
    void a_click_on_the_selected_unit_takes_the_focus_data();
    void a_click_on_the_selected_unit_takes_the_focus();
    void a_child_window_offers_no_move_or_size_data();
    void a_child_window_offers_no_move_or_size();
    void the_help_text_is_no_step_to_undo();
    void the_frame_off_the_screen_on_one_side_goes_to_the_corner_data();
    void the_frame_off_the_screen_on_one_side_goes_to_the_corner();
    void twips_round_to_the_nearest_pixel_data();
    void twips_round_to_the_nearest_pixel();
    void a_low_wide_control_is_made_tall_enough_data();
    void a_low_wide_control_is_made_tall_enough();
    void contrast_of_known_pairs_data();
    void contrast_of_known_pairs();
    void the_systems_decimal_separator_is_typed_and_computed();
    void the_makers_name_follows_a_theme_changed_while_open_data();
    void the_makers_name_follows_a_theme_changed_while_open();
    void the_warm_up_leaves_no_window_behind();
    void the_boxs_ok_key_closes_it_at_once_data();
    void the_boxs_ok_key_closes_it_at_once();
};

void tst_details::a_part_of_a_result_is_copied_data()
{
    // A negative start counts back from the end of the text, because the length of a result is not
    // known until it has been computed.
    addColumns<QString, QString, int, int>({"window", "line", "start", "length"});
    for (const auto& [window, line] : resultLines()) {
        QTest::addRow("%s: its first character", qPrintable(line)) << window << line << 0 << 1;
        QTest::addRow("%s: two in the middle", qPrintable(line)) << window << line << 1 << 2;
        QTest::addRow("%s: its last character", qPrintable(line)) << window << line << -1 << 1;
    }
}

void tst_details::a_part_of_a_result_is_copied()
{
    QFETCH(QString, window);
    QFETCH(QString, line);
    QFETCH(int, start);
    QFETCH(int, length);

    OpenWindow calculator(commandOf(window), window);
    compute(calculator.window);
    auto* label = calculator.get<QLabel>(line);
    const QString shown = label->text();
    // Three characters are the least the middle row can work with: it starts at 1 and takes 2.
    // With less, mid() would quietly return a shorter string and the comparison would prove
    // little.
    QVERIFY(shown.size() >= 3);
    // Turns the row's start into a real position: for "15 meters", nine characters long, -1
    // becomes 8 and selects the final "s", while 0 and 1 stay as they are.
    const int from = start < 0 ? int(shown.size()) + start : start;
    // The mouse's first press makes the line selectable, as a drag starts.
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().topLeft() + QPoint(1, 1));
    label->setSelection(from, length);
    QCOMPARE(label->selectedText(), shown.mid(from, length));
    // Emptied so that text left by an earlier row, or by another program, cannot pass for the
    // copy.
    QApplication::clipboard()->clear();
    QAction* copy = lineAction(label, u"edit-copy"_qs);
    QVERIFY(copy);
    copy->trigger();
    QCOMPARE(QApplication::clipboard()->text(), shown.mid(from, length));
    // Copying must leave the line itself alone; a label that trimmed or rewrote its text to copy a
    // part would fail here.
    QCOMPARE(label->text(), shown);
}

void tst_details::select_all_takes_the_whole_result_data()
{
    addColumns<QString, QString>({"window", "line"});
    for (const auto& [window, line] : resultLines())
        QTest::addRow("%s", qPrintable(line)) << window << line;
}

void tst_details::select_all_takes_the_whole_result()
{
    QFETCH(QString, window);
    QFETCH(QString, line);

    OpenWindow calculator(commandOf(window), window);
    compute(calculator.window);
    auto* label = calculator.get<QLabel>(line);
    // Asks for a single character first, so that an action which left the selection as it found it
    // would fail the comparison below.
    label->setSelection(1, 1);
    QAction* selectAll = lineAction(label, u"select-all"_qs);
    QVERIFY(selectAll);
    selectAll->trigger();
    QCOMPARE(label->selectedText(), label->text());
}

void tst_details::length_copies_wait_for_a_result_data()
{
    addColumns<QString, QString>({"window", "line"});
    // Rows are made just for calculators with two result lines, the ones whose lines this test
    // expects to carry the two length copies. The test looks for both actions on either line.
    for (const auto& [window, line] : resultLines())
        if (calculatorTable(window).results.size() == 2)
            QTest::addRow("%s", qPrintable(line)) << window << line;
}

void tst_details::length_copies_wait_for_a_result()
{
    QFETCH(QString, window);
    QFETCH(QString, line);

    OpenWindow calculator(commandOf(window), window);
    auto* label = calculator.get<QLabel>(line);
    const QStringList copies {u"copy-millimeters"_qs, u"copy-feet-and-inches"_qs};
    // Lists the names of the enabled copies in the order of the copies list, so the result can be
    // compared with that list directly. A missing action stops the program through qFatal:
    // skipping it would look the same as a disabled one, and QVERIFY cannot be used in a lambda
    // that returns a value.
    const auto enabled = [&] {
        QStringList on;
        for (const QString& name : copies) {
            QAction* action = lineAction(label, name);
            if (!action)
                qFatal("no %s on %s", qPrintable(name), qPrintable(line));
            if (action->isEnabled())
                on << name;
        }
        return on;
    };
    // Nothing to copy before a result, and nothing again after Reset.
    QCOMPARE(enabled(), QStringList());
    // The three states run in one window on purpose: off at the start, on after a compute, off
    // after Reset. The last check has meaning only because the one before it saw both actions
    // enabled.
    compute(calculator.window);
    QCOMPARE(enabled(), copies);
    click(calculator.get(calculatorTable(window).reset));
    QCOMPARE(enabled(), QStringList());
}

void tst_details::alt_c_with_another_modifier_computes_nothing_data()
{
    addColumns<QString, int>({"window", "modifiers"});
    const std::pair<const char*, Qt::KeyboardModifiers> combinations[] {
        {"Alt+Shift+C", Qt::AltModifier | Qt::ShiftModifier},
        {"Ctrl+Alt+C", Qt::AltModifier | Qt::ControlModifier},
        {"Alt+Meta+C", Qt::AltModifier | Qt::MetaModifier},
    };
    for (const CalculatorTable& table : calculatorTables())
        for (const auto& [name, modifiers] : combinations)
            QTest::addRow("%s: %s", qPrintable(table.title), name) << table.window << int(modifiers);
}

void tst_details::alt_c_with_another_modifier_computes_nothing()
{
    QFETCH(QString, window);
    QFETCH(int, modifiers);

    const CalculatorTable table = calculatorTable(window);
    OpenWindow calculator(table.command, table.window);
    MessageRecorder recorder;
    QLineEdit* entry = calculator.edit(table.entries.constFirst());
    // A wrong entry: a compute would say so.
    typeInto(entry, u"12abc"_qs);
    // The key goes to the entry, where the focus is while typing, and settle() follows so that a
    // compute started a moment later would still be recorded before the check.
    QTest::keyClick(entry, Qt::Key_C, Qt::KeyboardModifiers(modifiers));
    settle();
    QCOMPARE(recorder.messages, QStringList());
    // The plain Alt+C still computes.
    QTest::keyClick(entry, Qt::Key_C, Qt::AltModifier);
    // The recorder has been collecting since the window opened, so exactly one message shows two
    // things: the plain key reached the compute, and the entry really was wrong enough to be
    // reported. Without this, the empty list above could come from a key that never arrived.
    QCOMPARE(recorder.messages, QStringList {u"Enter Numbers Only"_qs});
}

void tst_details::alt_with_more_modifiers_and_a_letter_types_nothing_data()
{
    addColumns<QString, int, int>({"window", "key", "modifiers"});
    const std::pair<const char*, Qt::KeyboardModifiers> combinations[] {
        {"Alt+Shift", Qt::AltModifier | Qt::ShiftModifier},
        {"Ctrl+Alt", Qt::AltModifier | Qt::ControlModifier},
    };
    // Eight rows for each calculator: two modifier pairs times four letters. The row's name gets
    // its letter by distance from Key_A, so Key_W, 22 further on, prints as W.
    for (const CalculatorTable& table : calculatorTables())
        for (const auto& [name, modifiers] : combinations)
            for (const Qt::Key key : {Qt::Key_Q, Qt::Key_W, Qt::Key_X, Qt::Key_Z})
                QTest::addRow("%s: %s+%c", qPrintable(table.title), name, char('A' + (key - Qt::Key_A)))
                    << table.window << int(key) << int(modifiers);
}

void tst_details::alt_with_more_modifiers_and_a_letter_types_nothing()
{
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    const CalculatorTable table = calculatorTable(window);
    OpenWindow calculator(table.command, table.window);
    MessageRecorder recorder;
    QLineEdit* entry = calculator.edit(table.entries.constFirst());
    typeInto(entry, u"12"_qs);
    // The event as X11 sends it: the letter in the case Shift gives, or
    // with Ctrl its control character.
    const QChar letter = QChar(u'a' + (key - Qt::Key_A));
    // Ctrl is looked at before Shift, so a row holding both would send the control character.
    // Ctrl+Alt with Key_Q gives character 17, with Key_Z 26; Alt+Shift with Key_X gives "X". The
    // last branch serves a row with neither modifier, which the data does not contain at present.
    const QString text = (modifiers & Qt::ControlModifier) ? QString(QChar(key - Qt::Key_A + 1))
        : (modifiers & Qt::ShiftModifier)                   ? QString(letter.toUpper())
                                                            : QString(letter);
    // sendKeyEvent is used because it lets the test state the event's text itself, which is what a
    // line edit would insert if it took the key for typing.
    QTest::sendKeyEvent(QTest::Click, entry, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    settle();
    // The text must be exactly as typed before: neither the letter nor a control character added,
    // and the 12 not replaced.
    QCOMPARE(entry->text(), u"12"_qs);
    QCOMPARE(recorder.messages, QStringList());
}

void tst_details::keypad_key_with_ctrl_types_no_separator_data()
{
    addColumns<QString, int, int>({"window", "key", "modifiers"});
    const std::pair<const char*, Qt::KeyboardModifiers> combinations[] {
        {"Ctrl", Qt::ControlModifier},
        {"Ctrl+Shift", Qt::ControlModifier | Qt::ShiftModifier},
    };
    // Both keypad keys are tried because keyboard layouts differ in which of the two characters
    // their keypad sends.
    for (const CalculatorTable& table : calculatorTables())
        for (const auto& [name, modifiers] : combinations)
            for (const auto& [keyName, key] : {std::pair {"full stop", Qt::Key_Period}, std::pair {"comma", Qt::Key_Comma}})
                QTest::addRow("%s: %s and the keypad %s", qPrintable(table.title), name, keyName)
                    << table.window << int(key) << int(modifiers);
}

void tst_details::keypad_key_with_ctrl_types_no_separator()
{
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    const CalculatorTable table = calculatorTable(window);
    // A locale whose separator neither key sends.
    OpenWindow calculator(table.command, table.window, calc::NumberFormat {"\u066b", U'0'});
    QLineEdit* entry = calculator.edit(table.entries.constFirst());
    typeInto(entry, u"12"_qs);
    // The text a keypad key brings with it is its own character, whatever the locale; turning it
    // into the locale's separator is the entry's work.
    const QString own = key == Qt::Key_Period ? u"."_qs : u","_qs;
    QTest::sendKeyEvent(QTest::Click, entry, Qt::Key(key), own, Qt::KeyboardModifiers(modifiers) | Qt::KeypadModifier);
    // Whatever the box makes of it, it is not the locale's separator.
    QVERIFY2(!entry->text().contains(u'\u066b'), qPrintable(entry->text()));
    // Brings the box back to a known "12", since the press with Ctrl may have left something
    // behind and the last comparison is of the whole text.
    typeInto(entry, u"12"_qs);
    // Without Ctrl the same key types the separator.
    QTest::sendKeyEvent(QTest::Click, entry, Qt::Key(key), own, Qt::KeypadModifier);
    QCOMPARE(entry->text(), u"12\u066b"_qs);
}

void tst_details::shift_f10_with_another_modifier_opens_no_menu_data()
{
    // The row with plain Shift+F10 is the counter-check: it shows that the key does open the menu
    // from this entry, without which the two rows expecting nothing would pass even if the key
    // were ignored altogether.
    addColumns<QString, QString, int, bool>({"window", "entry", "modifiers", "opens"});
    const std::tuple<const char*, Qt::KeyboardModifiers, bool> combinations[] {
        {"Shift+F10", Qt::ShiftModifier, true},
        {"Ctrl+Shift+F10", Qt::ShiftModifier | Qt::ControlModifier, false},
        {"Alt+Shift+F10", Qt::ShiftModifier | Qt::AltModifier, false},
    };
    for (const CalculatorTable& table : calculatorTables())
        for (const auto& [name, modifiers, opens] : combinations)
            QTest::addRow("%s: %s", qPrintable(table.title), name)
                << table.window << table.entries.constFirst() << int(modifiers) << opens;
}

void tst_details::shift_f10_with_another_modifier_opens_no_menu()
{
    QFETCH(QString, window);
    QFETCH(QString, entry);
    QFETCH(int, modifiers);
    QFETCH(bool, opens);

    OpenWindow calculator(commandOf(window), window);
    QLineEdit* box = calculator.edit(entry);
    box->setFocus();
    bool opened = false;
    // Set up before the key is pressed, because a menu that runs its own event loop would hold
    // keyClick() until it closes, and a check placed after it would come too late.
    if (opens)
        whenUp(&QApplication::activePopupWidget, [&opened](QWidget*) { opened = true; });
    QTest::keyClick(box, Qt::Key_F10, Qt::KeyboardModifiers(modifiers));
    if (opens) {
        QTRY_VERIFY(opened);
    } else {
        // Absence cannot be waited for with QTRY_VERIFY, which would succeed at the first look.
        // Events are let through first, and the check is made once after that.
        settle();
        QVERIFY(!QApplication::activePopupWidget());
    }
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void tst_details::every_entry_and_unit_is_named_and_described_data()
{
    addColumns<QString, QString, QString, QString>({"window", "control", "name", "description"});
    for (const CalculatorTable& table : calculatorTables()) {
        // The data function opens each window itself to read the frames' titles, so the expected
        // names follow the captions on screen. The window is gone at the end of the loop's step;
        // the rows keep strings alone.
        OpenWindow calculator(table.command, table.window);
        for (const QString& name : table.entries) {
            const auto* frame = frameOf(calculator.get(name));
            QVERIFY(frame);
            // An entry is taken for a size when its frame also holds option buttons, the units. An
            // entry whose frame has none is taken for a scale and must be described by its form,
            // N/1 if the table lists it in otherForms, 1/N otherwise.
            const bool sizeEntry = !frame->findChildren<QRadioButton*>().isEmpty();
            // A size is named by its frame alone; a scale says its form too.
            const QString description = sizeEntry ? QString()
                : table.otherForms.contains(name) ? u"Scale as N/1"_qs
                                                  : u"Scale as 1/N"_qs;
            QTest::addRow("%s", qPrintable(table.window + u' ' + name))
                << table.window << name << withoutMarker(frame->title()) << description;
        }
        // Units are described by their frame: a title of "Si&ze" would lead to "Size unit". Moving
        // a unit to another frame therefore changes what is expected of it.
        for (const QStringList& group : table.unitGroups)
            for (const QString& unit : group) {
                const auto* frame = frameOf(calculator.get(unit));
                QVERIFY(frame);
                // Its name is its caption, which Qt reads itself.
                QTest::addRow("%s", qPrintable(table.window + u' ' + unit))
                    << table.window << unit << QString() << withoutMarker(frame->title()) + u" unit"_qs;
            }
    }
}

void tst_details::every_entry_and_unit_is_named_and_described()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);

    OpenWindow calculator(commandOf(window), window);
    const QWidget* widget = calculator.get(control);
    QCOMPARE(widget->accessibleName(), name);
    QCOMPARE(widget->accessibleDescription(), description);
}

void tst_details::a_click_on_the_selected_unit_takes_the_focus_data()
{
    addColumns<QString, QString>({"window", "unit"});
    for (const CalculatorTable& table : calculatorTables())
        for (const QStringList& group : table.unitGroups)
            for (const QString& unit : group)
                QTest::addRow("%s", qPrintable(table.window + u' ' + unit)) << table.window << unit;
}

void tst_details::a_click_on_the_selected_unit_takes_the_focus()
{
    QFETCH(QString, window);
    QFETCH(QString, unit);

    const CalculatorTable table = calculatorTable(window);
    OpenWindow calculator(table.command, table.window);
    auto* button = calculator.get<QAbstractButton>(unit);
    // Selected first, then the focus taken away, then clicked again.
    click(button);
    QVERIFY(button->isChecked());
    // Another control has to hold the focus before the second click. The check that follows makes
    // sure of it, or the final comparison could pass on the focus left by the first click.
    calculator.edit(table.entries.constFirst())->setFocus();
    QVERIFY(!button->hasFocus());
    click(button);
    QVERIFY(button->isChecked());
    QCOMPARE(QApplication::focusWidget(), button);
}

void tst_details::a_child_window_offers_no_move_or_size_data()
{
    QTest::addColumn<QString>("window");
    for (const ChildCommand& child : childCommands)
        QTest::addRow("%s", qPrintable(child.window)) << child.window;
}

void tst_details::a_child_window_offers_no_move_or_size()
{
    QFETCH(QString, window);
    OpenWindow child(window);
    // A window fixed in the corner: no menu of its title bar to move or size it.
    if (const QMenu* menu = child.window->systemMenu()) {
        QStringList offered;
        for (const QAction* action : menu->actions())
            if (action->isVisible())
                offered << action->text();
        QCOMPARE(offered, QStringList());
    }
}

void tst_details::the_help_text_is_no_step_to_undo()
{
    Frame frame;
    frame.trigger(u"mnuInstructions"_qs);
    QTRY_COMPARE(openInstructions().size(), 1);
    const auto* text = find<QPlainTextEdit>(openInstructions().constFirst(), u"txtInstructions"_qs);
    // Checked before the undo state, because an empty document has nothing to undo either and
    // would pass without any help text having been loaded.
    QVERIFY(!text->document()->toPlainText().isEmpty());
    QVERIFY(!text->document()->isUndoAvailable());
    QVERIFY(!text->document()->isModified());
    // Closed by the test itself, since its wait for exactly one open help window holds only if
    // none is left from before.
    openInstructions().constFirst()->close();
}

void tst_details::the_frame_off_the_screen_on_one_side_goes_to_the_corner_data()
{
    // The extras are added to the screen's available size: with 1920 by 1040 available, 200 and
    // -200 give a frame of 2120 by 840, too wide but not too tall. One side too large is enough to
    // expect the corner.
    addColumns<int, int, bool>({"extraWidth", "extraHeight", "corner"});
    // By how much the frame is wider and taller than what the screen leaves.
    QTest::newRow("wider only") << 200 << -200 << true;
    QTest::newRow("taller only") << -200 << 200 << true;
    QTest::newRow("wider and taller") << 200 << 200 << true;
    QTest::newRow("smaller") << -200 << -200 << false;
}

void tst_details::the_frame_off_the_screen_on_one_side_goes_to_the_corner()
{
    QFETCH(int, extraWidth);
    QFETCH(int, extraHeight);
    QFETCH(bool, corner);

    auto window = std::make_unique<frmMDI>();
    const QRect available = window->screen()->availableGeometry();
    const QSize size = available.size() + QSize(extraWidth, extraHeight);
    // The minimum is lifted first, because resize() does not go below it and a small screen could
    // then leave the frame larger than the row says. The size is compared before showing, to be
    // sure the row's case is the one tested.
    window->setMinimumSize(QSize(0, 0));
    window->resize(size);
    QCOMPARE(window->size(), size);
    Frame frame(std::move(window));
    // Measured with the window's border and title bar, as these also have to stay on the screen.
    // The size set above is that of the inside alone.
    const QRect outer = frame.window->frameGeometry();
    if (corner) {
        QCOMPARE(outer.topLeft(), available.topLeft());
    } else {
        QVERIFY2(available.contains(outer), qPrintable(u"%1,%2"_qs.arg(outer.x()).arg(outer.y())));
        // Being on the screen is not enough for the smaller frame: it must also be away from the
        // corner, or code that sends each frame there would pass.
        QVERIFY(outer.topLeft() != available.topLeft());
    }
}

void tst_details::twips_round_to_the_nearest_pixel_data()
{
    addColumns<double, int, int>({"pixelsPerTwip", "twips", "pixels"});
    // The products are 0.1 × 15 = 1.5, which goes up to 2, and in the next row 0.1 × 14 = 1.4,
    // which goes down to 1. Cutting would give 1 for both.
    QTest::newRow("a half up") << 0.1 << 15 << 2;
    QTest::newRow("below a half") << 0.1 << 14 << 1;
    QTest::newRow("above a half") << 1.0 / 15.0 << 38 << 3;
    QTest::newRow("a whole pixel") << 1.0 / 15.0 << 1440 << 96;
    QTest::newRow("a doubled screen") << 2.0 / 15.0 << 1935 << 258;
    // 0.07 × 14 is 0.98, which cutting would turn into 0, making a control of that size disappear.
    QTest::newRow("just under a pixel") << 0.07 << 14 << 1;
}

void tst_details::twips_round_to_the_nearest_pixel()
{
    QFETCH(double, pixelsPerTwip);
    QFETCH(int, twips);
    QFETCH(int, pixels);

    const Twips scale(pixelsPerTwip);
    QCOMPARE(scale(twips), pixels);
    QCOMPARE(scale.size(twips, twips), QSize(pixels, pixels));
    // One number serves for position and size, so each side of the rectangle is rounded on its
    // own. At 0.1 pixels and 15 twips the width must be 2; taken as the difference of rounded
    // edges, 30 twips less 15, it would be 3 - 2 = 1.
    const ControlSpec row {u"row", ControlKind::Label, u"", twips, twips, twips, twips};
    QCOMPARE(scale.rect(row), QRect(pixels, pixels, pixels, pixels));
}

void tst_details::a_low_wide_control_is_made_tall_enough_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("label") << int(ControlKind::Label);
    QTest::newRow("check box") << int(ControlKind::CheckBox);
    QTest::newRow("option button") << int(ControlKind::OptionButton);
    QTest::newRow("push button") << int(ControlKind::PushButton);
    QTest::newRow("text box") << int(ControlKind::TextBox);
}

void tst_details::a_low_wide_control_is_made_tall_enough()
{
    QFETCH(int, kind);
    // Ten thousand twips for two letters, but barely a line's height.
    const ControlSpec row {u"row", ControlKind(kind), u"Ab", 0, 0, 10000, 60};
    // At 1/15 pixel per twip this row would be about 667 pixels wide but just 4 high, so the width
    // cannot be what drives the scale up. A fit that compared widths alone would leave the caption
    // cut off.
    const Twips twips = Twips::fitting(std::span(&row, 1));
    const QSize need = layout::captionNeed(row);
    // A need of zero would make the comparison below true for any scale.
    QVERIFY(need.height() > 0);
    QVERIFY2(twips(row.height) >= need.height(), qPrintable(u"%1 pixels for %2"_qs.arg(twips(row.height)).arg(need.height())));
    QVERIFY(twips(row.width) >= need.width());
}

void tst_details::contrast_of_known_pairs_data()
{
    addColumns<QColor, QColor, double>({"a", "b", "ratio"});
    // Ratios to two decimals, from the sRGB curve and its luminance weights.
    QTest::newRow("grey 77 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    // One step of grey away from the row above and 0.06 apart in ratio, so a small error in the
    // curve shows up.
    QTest::newRow("grey 76 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    // Full red has a luminance of 0.2126, which gives 1.05 / 0.2626 = 3.998, rounded to 4.00. The
    // rows for green and blue check the other two weights in the same way.
    QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.00;
    QTest::newRow("green on black") << QColor(Qt::green) << QColor(Qt::black) << 15.30;
    QTest::newRow("blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    QTest::newRow("red on green") << QColor(Qt::red) << QColor(Qt::green) << 2.91;
    // A grey this dark falls on the straight part of the sRGB curve near black: 10 / 255 / 12.92
    // is about 0.003, and 0.053 / 0.05 gives 1.06.
    QTest::newRow("dark grey 0a on black") << QColor(0x0a, 0x0a, 0x0a) << QColor(Qt::black) << 1.06;
}

void tst_details::contrast_of_known_pairs()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // Rounded to the two decimals the rows are written in. The second comparison swaps the
    // colours, since the ratio must not depend on which of them is the text.
    QCOMPARE(std::round(contrastRatio(a, b) * 100) / 100, ratio);
    QCOMPARE(std::round(contrastRatio(b, a) * 100) / 100, ratio);
}

void tst_details::the_systems_decimal_separator_is_typed_and_computed()
{
    // The frame as the program makes it, numbers in the system's locale.
    const QString separator = QLocale::system().decimalPoint();
    const CalculatorTable table = calculatorTable(u"frmScale"_qs);
    OpenWindow calculator(table.command, table.window);
    QLineEdit* model = calculator.edit(table.entries.value(0));
    QLineEdit* subject = calculator.edit(table.entries.value(1));
    typeInto(model, u"1"_qs);
    // The keypad key sends a full stop in any locale, and the box must show the system's separator
    // instead: "1,5" where that is a comma.
    QTest::sendKeyEvent(QTest::Click, model, Qt::Key_Period, u"."_qs, Qt::KeypadModifier);
    QTest::keyClicks(model, u"5"_qs);
    QCOMPARE(model->text(), u"1"_qs + separator + u"5"_qs);
    typeInto(subject, u"48"_qs);
    MessageRecorder recorder;
    click(calculator.get(table.compute));
    // Read as one and a half: 48 / 1.5, and no complaint about the entry.
    QCOMPARE(recorder.messages, QStringList());
    // Had the separator been lost on the way, the entry would read 15 and the quotient would be
    // 3.2, which does not contain "32".
    QVERIFY(calculator.get<QLabel>(table.results.value(0))->text().contains(u"32"_qs));
}

void tst_details::the_makers_name_follows_a_theme_changed_while_open_data()
{
    QTest::addColumn<QColor>("window");
    QTest::newRow("dark grey") << QColor(0x35, 0x35, 0x35);
    // Pure blue, the name's colour under the standard palette, reaches about 2.4 to 1 on black and
    // about 1.4 on the dark grey above.
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("dark blue") << QColor(0, 0, 0x60);
}

void tst_details::the_makers_name_follows_a_theme_changed_while_open()
{
    QFETCH(QColor, window);

    const QPalette saved = QApplication::palette();
    // The palette belongs to the whole application, and a failed comparison returns from the
    // middle of the test. The guard puts the old palette back on that path too, so later tests do
    // not run in dark colours.
    const auto restore = qScopeGuard([saved] { QApplication::setPalette(saved); });
    // Starts from the style's own palette, so that the blue expected below does not depend on the
    // desktop's theme.
    QApplication::setPalette(QApplication::style()->standardPalette());
    Frame frame;
    auto* about = frame.open(u"mnuPelvaro"_qs, u"frmAbout"_qs);
    const QWidget* label = find(about, u"lblKestrune"_qs);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
    // The theme reaches the ground behind the name, and the name reads on it.
    QTRY_COMPARE(label->palette().color(QPalette::Window), window);
    QTRY_VERIFY(contrastRatio(label->palette().color(QPalette::WindowText), window) >= legibleContrast);
    // The way back is tested as well: a colour adjusted for the dark ground must not stay once the
    // light one returns.
    QApplication::setPalette(QApplication::style()->standardPalette());
    QTRY_COMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

void tst_details::the_warm_up_leaves_no_window_behind()
{
    Frame frame;
    // The first calculator is readied after the first paint, then dropped:
    // the paint, then the call it queues.
    QVERIFY(QTest::qWaitForWindowExposed(frame.window.get()));
    // Handling one event may queue the next, as the paint queues the warm-up, so a single pass
    // could look too early.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QStringList left;
    // A sub-window placed in the frame's area is a child of it and is not listed here; one that
    // shows up stands on its own, without a parent. Names are gathered instead of a count so that
    // a failure tells which window was left.
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<const QMdiSubWindow*>(widget))
            left << widget->objectName();
    QCOMPARE(left, QStringList());
}

void tst_details::the_boxs_ok_key_closes_it_at_once_data()
{
    QTest::addColumn<QString>("window");
    for (const CalculatorTable& table : calculatorTables())
        QTest::addRow("%s", qPrintable(table.title)) << table.window;
}

void tst_details::the_boxs_ok_key_closes_it_at_once()
{
    QFETCH(QString, window);

    const CalculatorTable table = calculatorTable(window);
    OpenWindow calculator(table.command, table.window);
    typeInto(calculator.edit(table.entries.constFirst()), u"12abc"_qs);
    // The real box: its OK's access key, and straight after it, still
    // inside the same event, whether the box is still up.
    bool upAfterKey = true;
    bool shown = false;
    // Registered before the click on compute, because a modal box may keep that click from
    // returning until it is closed. The locals are captured by reference, so the callback has to
    // run while this function is still active.
    whenModalShown([&](QWidget* modal) {
        shown = true;
        const auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        // Qt's own caption has no access key here; a desktop's theme may
        // give it one, as the GTK theme does.
        if (captionKey(ok->text()).isNull())
            ok->setText(u"&OK"_qs);
        const QChar key = captionKey(ok->text());
        // Turns the lower-case access key into a key code by its distance from "a": "o" is 14
        // further on and gives Key_O.
        QTest::keyClick(modal, Qt::Key(Qt::Key_A + (key.unicode() - u'a')), Qt::AltModifier);
        // Read directly after the key, with no events processed in between. A button that merely
        // animates its press and clicks later would still have the box on screen at this point.
        upAfterKey = modal->isVisible();
    });
    click(calculator.get(table.compute));
    QTRY_VERIFY(shown);
    QVERIFY2(!upAfterKey, "the box stayed up after its OK key, to close a moment later");
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(tst_details)
#include "tst_details.moc"
