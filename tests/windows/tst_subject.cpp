// SPDX-License-Identifier: MIT
// The Subject window driven as a user would: typing, clicks and access keys.
#include "scaledLengthWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// The Subject window of a fresh frame.
struct SubjectWindow final : ScaledLengthWindow {
    // In resultLine, %1 stands for the line index: accessible_names() finds lblSubjectResult(0) as
    // the larger unit and lblSubjectResult(1) as the smaller, which is also how line(0) and
    // line(1) are used below.
    SubjectWindow()
        : ScaledLengthWindow({.command = u"mnuSubject"_qs,
                              .window = u"frmSubject"_qs,
                              .size = u"txtModelSize"_qs,
                              .compute = u"cmdCalcSubject"_qs,
                              .reset = u"cmdScaleReset"_qs,
                              .resultLine = u"lblSubjectResult(%1)"_qs})
    {
    }
};

} // namespace

// Drives a Subject window of its own in each test function, so no test or data row depends on the
// state another one left. The larger tests come in pairs: a slot ending in _data fills a table,
// and Qt Test then calls the slot of the same name once per row. Most of the window handling sits
// in ScaledLengthWindow; what is spelled out here is the Subject window's arithmetic, its order of
// checks, and what survives a failed check, a reset or the credits.
class tst_subject final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and data row. It waits until the last top-level
    // widget is gone, so a leftover window cannot take the focus from the next test; one that
    // stays open fails the test that left it.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void opens_in_its_starting_state();
    void normal_form_multiplies_inverted_form_divides_data();
    void normal_form_multiplies_inverted_form_divides();
    void failed_checks_message_focus_and_select_data();
    void failed_checks_message_focus_and_select();
    void failed_check_keeps_the_previous_result_data();
    void failed_check_keeps_the_previous_result();
    void negative_size_resets_every_control_data();
    void negative_size_resets_every_control();
    void reset_button_restores_the_starting_state();
    void credits_show_the_logo_and_empty_the_size();
    void changing_units_display_or_form_leaves_the_result();
    void tab_order_puts_the_scale_box_last();
    void access_keys();
    void enter_and_escape_press_nothing();
    void accessible_names();
};

void tst_subject::opens_in_its_starting_state()
{
    SubjectWindow s;
    s.verifyOpenedAs(QStringLiteral("Subject"));
    s.verifyStartingState();
    // The ampersands mark the access letters, s here and o in the group title below, the same two
    // that access_keys() passes on.
    QCOMPARE(s.smallSubject()->text(), QStringLiteral("&Subject is smaller than Model"));
    QCOMPARE(s.get<QGroupBox>(QStringLiteral("fraModelInput"))->title(), QStringLiteral("M&odel Size"));
    // Focus may arrive after the window is shown, so this polls instead of comparing once.
    QTRY_COMPARE(QApplication::focusWidget(), s.size());
}

// The values of a row are size, unit index, scale, inverted form, metric display, then the line in
// the larger unit and the one in the smaller. Units count 0 meters, 1 centimeters, 2 feet, 3
// inches.
void tst_subject::normal_form_multiplies_inverted_form_divides_data()
{
    ScaledLengthWindow::addComputeColumns();

    // Normal form multiplies: 10 cm times 72 is 720 cm, or 7.2 m.
    QTest::newRow("10 cm at 1/72") << "10" << 1 << "72" << false << true << "7.2 meters" << "720 centimeters";
    QTest::newRow("1.5 m at 1/10") << "1.5" << 0 << "10" << false << true << "15 meters" << "1500 centimeters";
    QTest::newRow("10 in at 1/48 imperial") << "10" << 3 << "48" << false << false << "40 feet" << "480 inches";
    QTest::newRow("1 ft at 1/12 imperial") << "1" << 2 << "12" << false << false << "12 feet" << "144 inches";
    // A value of exactly 1 takes the singular name, decided separately for the two lines; zero
    // further down stays plural.
    QTest::newRow("1 cm at 1/100 singular") << "1" << 1 << "100" << false << true << "1 meter" << "100 centimeters";
    QTest::newRow("6 in at 1/2 singular") << "6" << 3 << "2" << false << false << "1 foot" << "12 inches";
    // Input unit and display are independent: 2.54 cm is exactly 1 inch, and 1/12 foot rounds to
    // 0.08.
    QTest::newRow("2.54 cm imperial") << "2.54" << 1 << "1" << false << false << "0.08 feet" << "1 inch";
    QTest::newRow("1 m imperial") << "1" << 0 << "1" << false << false << "3.28 feet" << "39.37 inches";
    QTest::newRow("1 in at 1/100 metric") << "1" << 3 << "100" << false << true << "2.54 meters" << "254 centimeters";
    QTest::newRow("scale 0 gives 0") << "10" << 1 << "0" << false << true << "0 meters" << "0 centimeters";
    QTest::newRow("negative scale") << "10" << 1 << "-72" << false << true << "-7.2 meters" << "-720 centimeters";
    QTest::newRow("inverted 30 cm at 6/1") << "30" << 1 << "6" << true << true << "0.05 meters" << "5 centimeters";
    // 25 cm divided by 2 is 12.5 cm, or 0.125 m. The tie between 0.12 and 0.13 goes to the even
    // digit; rounding half up would give 0.13.
    QTest::newRow("inverted half to even") << "25" << 1 << "2" << true << true << "0.12 meters" << "12.5 centimeters";
    QTest::newRow("inverted imperial") << "0.5" << 3 << "2" << true << false << "0.02 feet" << "0.25 inches";
    QTest::newRow("inverted negative") << "10" << 1 << "-2" << true << true << "-0.05 meters" << "-5 centimeters";
}

void tst_subject::normal_form_multiplies_inverted_form_divides()
{
    SubjectWindow s;
    s.verifyRowComputes();
}

// Rows end with the message, the box that must get the focus, and whether its text is selected. An
// empty box has nothing to select, hence false there.
void tst_subject::failed_checks_message_focus_and_select_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<bool>("inverted");
    addFailedCheckColumns();

    QTest::newRow("all empty") << "" << 0 << "" << false << "Enter the Model's Actual Size" << "txtModelSize" << false;
    // Both boxes are wrong, but the size is checked first and its message is the one expected.
    QTest::newRow("empty size, bad scale") << "" << 0 << "x" << false << "Enter the Model's Actual Size" << "txtModelSize" << false;
    // A blank does not count as empty, so it gets the message for bad numbers.
    QTest::newRow("one blank") << " " << 0 << "72" << false << "Enter Numbers Only" << "txtModelSize" << true;
    QTest::newRow("12abc") << "12abc" << 0 << "" << false << "Enter Numbers Only" << "txtModelSize" << true;
    // The leading blank keeps this from matching the credits phrase, which leaves it an ordinary
    // bad number.
    QTest::newRow("credits with a blank") << " kestrune" << 0 << "72" << false << "Enter Numbers Only" << "txtModelSize" << true;
    QTest::newRow("empty scale") << "10" << 0 << "" << false << "Enter the Model's Scale" << "txtScale" << false;
    QTest::newRow("empty inverted scale") << "10" << 0 << "" << true << "Enter the Model's Scale" << "txtInvertScale" << false;
    QTest::newRow("credits phrase as scale") << "10" << 0 << "kestrune" << false << "Enter Numbers Only" << "txtScale" << true;
    QTest::newRow("x inverted") << "10" << 0 << "x" << true << "Enter Numbers Only" << "txtInvertScale" << true;
    QTest::newRow("inverted scale 0") << "10" << 0 << "0" << true << "The scale cannot be zero" << "txtInvertScale" << true;
    // The zero scale is caught before dividing, so 0 by 0 gives the scale message too.
    QTest::newRow("inverted 0 by 0") << "0" << 0 << "0" << true << "The scale cannot be zero" << "txtInvertScale" << true;
    // 1e308 m still fits a double, but the same length in centimeters would be 1e310, which does
    // not. An overflow puts the focus on the size, not the scale.
    QTest::newRow("size overflows") << "1e308" << 0 << "1" << false << "The result is too large to compute" << "txtModelSize" << true;
    QTest::newRow("product overflows") << "1e300" << 1 << "1e300" << false << "The result is too large to compute" << "txtModelSize" << true;
    QTest::newRow("quotient overflows") << "1e300" << 1 << "1e-300" << true << "The result is too large to compute" << "txtModelSize" << true;
}

void tst_subject::failed_checks_message_focus_and_select()
{
    QFETCH(QString, size);
    QFETCH(int, unit);
    QFETCH(QString, scale);
    QFETCH(bool, inverted);

    SubjectWindow s;
    // The recorder must exist before enter(), which also presses the compute button and so brings
    // up the message.
    MessageRecorder recorder;
    s.enter(size, unit, scale, inverted, true);
    s.verifyRowFailedCheck(recorder);
    QCOMPARE(s.size()->text(), size);
    QCOMPARE((inverted ? s.invertScale() : s.scale())->text(), scale);
    // The window is fresh, so any text here would have been written by the failed computation.
    QVERIFY(s.line(0).isEmpty());
}

void tst_subject::failed_check_keeps_the_previous_result_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<bool>("inverted");

    QTest::newRow("size emptied") << "" << "72" << false;
    QTest::newRow("bad scale") << "10" << "abc" << false;
    QTest::newRow("scale emptied") << "10" << "" << true;
    QTest::newRow("zero inverted scale") << "10" << "0" << true;
}

void tst_subject::failed_check_keeps_the_previous_result()
{
    QFETCH(QString, size);
    QFETCH(QString, scale);
    QFETCH(bool, inverted);

    SubjectWindow s;
    MessageRecorder recorder;
    s.enter(QStringLiteral("10"), 1, QStringLiteral("72"), false, true);
    // Same window as the first, successful computation. Exactly one message shows that the first
    // passed and the second failed, and the lines must still hold the result for 10 cm at 1/72.
    s.enter(size, 1, scale, inverted, true);
    QCOMPARE(recorder.messages.size(), 1);
    QCOMPARE(s.line(0), QStringLiteral("7.2 meters"));
    QCOMPARE(s.line(1), QStringLiteral("720 centimeters"));
}

void tst_subject::negative_size_resets_every_control_data()
{
    // The column name has to match the QFETCH in the test below.
    addNegativeSizeRows("size");
}

void tst_subject::negative_size_resets_every_control()
{
    QFETCH(QString, size);

    SubjectWindow s;
    MessageRecorder recorder;
    s.enter(QStringLiteral("10"), 1, QStringLiteral("72"), false, true);
    QVERIFY(!s.line(0).isEmpty());
    // Unit, scale, form and display all differ from the first entry, so the reset has something to
    // undo in each of them.
    s.enter(size, 2, QStringLiteral("20"), true, false);
    QCOMPARE(recorder.messages, QStringList {QStringLiteral("Cannot compute negative sizes")});
    s.verifyStartingState();
    QCOMPARE(QApplication::focusWidget(), s.compute()); // not moved
}

void tst_subject::reset_button_restores_the_starting_state()
{
    SubjectWindow s;
    MessageRecorder recorder;
    s.enter(QStringLiteral("10"), 1, QStringLiteral("72"), false, true);
    s.disturb();
    // Without a result on show, the check for an emptied window after the reset would prove
    // little.
    QVERIFY(!s.line(0).isEmpty());
    click(s.resetButton());
    s.verifyStartingState();
    QCOMPARE(recorder.messages, QStringList());
}

void tst_subject::credits_show_the_logo_and_empty_the_size()
{
    SubjectWindow s;
    MessageRecorder recorder;
    s.enter(QStringLiteral("10"), 1, QStringLiteral("72"), false, true);
    s.verifyCreditsShownBy(recorder, [&] {
        typeInto(s.size(), QStringLiteral("Corin Ashdale"));
        // A bad scale alongside the credits text: no complaint about it may appear, since the
        // credits are recognized before the scale is checked.
        typeInto(s.scale(), QStringLiteral("not a number"));
        click(s.compute());
    });
    QVERIFY(s.size()->text().isEmpty());
    // Showing the credits empties the size box alone; the scale text and the earlier result stay.
    QCOMPARE(s.scale()->text(), QStringLiteral("not a number"));
    QCOMPARE(s.line(0), QStringLiteral("7.2 meters"));
    QCOMPARE(s.line(1), QStringLiteral("720 centimeters"));
    QTRY_COMPARE(QApplication::focusWidget(), s.size());
    s.verifyLogoOutlivesResetButNotTheWindow(s.resetButton());
}

// The lines change on computing or resetting, not on choosing options: after switching to feet and
// toggling the display, the result for 10 cm still reads in meters.
void tst_subject::changing_units_display_or_form_leaves_the_result()
{
    SubjectWindow s;
    MessageRecorder recorder;
    s.enter(QStringLiteral("10"), 1, QStringLiteral("72"), false, true);
    click(s.unit(2));
    click(s.metric());
    click(s.smallSubject());
    QCOMPARE(s.line(0), QStringLiteral("7.2 meters"));
    QCOMPARE(s.line(1), QStringLiteral("720 centimeters"));
    QVERIFY(s.scale()->text().isEmpty()); // the form toggle emptied the hidden box
    QCOMPARE(recorder.messages, QStringList());
}

void tst_subject::tab_order_puts_the_scale_box_last()
{
    SubjectWindow s;
    // The walk starts from the focused widget, so the focus must have settled on the size box
    // first. The list ends there again, which closes the circle.
    QTRY_COMPARE(QApplication::focusWidget(), s.size());
    verifyTabOrder({u"optModelInput(0)"_qs, u"chkMetric"_qs, u"cmdCalcSubject"_qs, u"cmdScaleReset"_qs, u"chkSmallSubject"_qs,
                    u"txtScale"_qs, u"txtModelSize"_qs});

    // The inverted box takes the same place; the group is entered at the selected unit.
    click(s.unit(3));
    click(s.smallSubject());
    // The clicks above moved the focus, so it goes back to the starting point before the second
    // walk.
    s.size()->setFocus();
    verifyTabOrder({u"optModelInput(3)"_qs, u"chkMetric"_qs, u"cmdCalcSubject"_qs, u"cmdScaleReset"_qs, u"chkSmallSubject"_qs,
                    u"txtInvertScale"_qs, u"txtModelSize"_qs});
}

void tst_subject::access_keys()
{
    SubjectWindow s;
    MessageRecorder recorder;
    // This leaves the window in inverted form with imperial display, which the steps below rely
    // on.
    s.verifyAccessKeysReachTheControls('o', 's');

    typeInto(s.size(), QStringLiteral("30"));
    click(s.unit(1));
    typeInto(s.invertScale(), QStringLiteral("6"));
    // 30 cm divided by 6 is 5 cm, and 5 / 2.54 rounds to 1.97 inches.
    s.verifyAltCComputes(s.invertScale(), s.lineLabel(1), QStringLiteral("1.97 inches"));
    altKey(s.window, 'e');
    QTRY_VERIFY(s.line(0).isEmpty());
    s.verifyStartingState();
    QCOMPARE(recorder.messages, QStringList());
}

void tst_subject::enter_and_escape_press_nothing()
{
    SubjectWindow s;
    s.verifyEnterAndEscapePressNothing();
}

void tst_subject::accessible_names()
{
    SubjectWindow s;
    QCOMPARE(s.size()->accessibleName(), QStringLiteral("Model Size"));
    QCOMPARE(s.scale()->accessibleName(), QStringLiteral("Model Scale"));
    // The two scale boxes share one name because they take the same place and one of them is
    // hidden at any time.
    QCOMPARE(s.invertScale()->accessibleName(), QStringLiteral("Model Scale"));
    QCOMPARE(s.get(QStringLiteral("lblSubjectResult(0)"))->accessibleDescription(), QStringLiteral("Result in the larger unit"));
    QCOMPARE(s.get(QStringLiteral("lblSubjectResult(1)"))->accessibleDescription(), QStringLiteral("Result in the smaller unit"));
    QCOMPARE(s.get<QLabel>(QStringLiteral("lblScaleAns"))->alignment(), Qt::AlignCenter);
}

// Supplies main() with a QApplication. The moc output is included after it because the Q_OBJECT
// class is defined in this source file rather than in a header.
QTEST_MAIN(tst_subject)
#include "tst_subject.moc"
