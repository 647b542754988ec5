// SPDX-License-Identifier: MIT
// The Model window driven as a user would: typing, clicks and access keys.
#include "scaledLengthWindow.h"
#include "windows/pictures.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// The Model window of a fresh frame.
struct ModelWindow final : ScaledLengthWindow {
    ModelWindow()
        : ScaledLengthWindow({.command = u"mnuModel"_qs,
                              .window = u"frmModel"_qs,
                              .size = u"txtSubjectSize"_qs,
                              .compute = u"cmdCalcModel"_qs,
                              .reset = u"cmdModelReset"_qs,
                              .resultLine = u"lblModelResult(%1)"_qs})
    {
    }
};

} // namespace

// Qt Test runs each private slot as a test and calls a slot ending in _data first to fill the
// table for its partner, so the two names must stay matched. Each test builds its own ModelWindow,
// so no state passes from one test or row to the next.
class tst_model final : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test and every data row, once the locals of that test are destroyed. The
    // wait keeps events running, so windows that are deleted late still go before the next test
    // looks for focus or an active window.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void opens_in_its_starting_state();
    void computes_from_what_is_typed_data();
    void computes_from_what_is_typed();
    void failed_checks_message_focus_and_select_data();
    void failed_checks_message_focus_and_select();
    void failed_check_keeps_the_previous_result();
    void negative_size_resets_every_control();
    void credits_show_the_logo_and_empty_the_size();
    void scale_form_toggle_empties_the_hidden_box();
    void a_click_anywhere_on_an_option_button_selects_it();
    void changing_units_or_display_leaves_the_result();
    void selection_is_in_place_after_the_real_box_closes();
    void a_long_result_shrinks_to_fit_its_line();
    void tab_order_follows_the_window_table();
    void tab_enters_the_unit_group_at_the_selected_button();
    void access_keys();
    void enter_and_escape_press_nothing();
    void window_is_fixed_in_the_corner();
    void accessible_names();
};

void tst_model::opens_in_its_starting_state()
{
    ModelWindow m;
    m.verifyOpenedAs(QStringLiteral("Model"));
    m.verifyStartingState();
    // Focus arrives with the activation of the window, through events, so this polls where a plain
    // compare could run too early.
    QTRY_COMPARE(QApplication::focusWidget(), m.size());
}

void tst_model::computes_from_what_is_typed_data()
{
    // The shared columns come in the order the rows stream them: size, unit button index, scale,
    // inverted, metric, larger-unit line, smaller-unit line. The unit index is 0 for meters, 1 for
    // centimeters, 2 for feet and 3 for inches.
    ScaledLengthWindow::addComputeColumns();

    QTest::newRow("10 m at 1/72 metric") << "10" << 0 << "72" << false << true << "0.14 meters" << "13.89 centimeters";
    // 10 m / 72 is 0.13889 m; divided by 0.3048 that is 0.4557 feet, and times 12 it is 5.468
    // inches. Each line is rounded from the full value: 12 times the rounded 0.46 would give 5.52.
    QTest::newRow("10 m at 1/72 imperial") << "10" << 0 << "72" << false << false << "0.46 feet" << "5.47 inches";
    // 900 / 72 is exactly 12.5 cm, or 0.125 m. This tie is shown as 0.12, so a change to rounding
    // halves upward would break this row.
    QTest::newRow("900 cm at 1/72") << "900" << 1 << "72" << false << true << "0.12 meters" << "12.5 centimeters";
    QTest::newRow("40 ft at 1/48") << "40" << 2 << "48" << false << false << "0.83 feet" << "10 inches";
    QTest::newRow("inches metric") << "12" << 3 << "1" << false << true << "0.3 meters" << "30.48 centimeters";
    // The inverted form multiplies where the normal one divides: 2 cm x 20 is 40 cm.
    QTest::newRow("inverted 2 cm at 20/1") << "2" << 1 << "20" << true << true << "0.4 meters" << "40 centimeters";
    // A minus is accepted in the scale and carries into the result; in the size it resets the
    // window instead, as negative_size_resets_every_control shows.
    QTest::newRow("negative scale") << "10" << 0 << "-72" << false << true << "-0.14 meters" << "-13.89 centimeters";
}

void tst_model::computes_from_what_is_typed()
{
    ModelWindow m;
    m.verifyRowComputes();
}

void tst_model::failed_checks_message_focus_and_select_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<bool>("inverted");
    // Adds the expected message, the box that gets the focus and whether its text is selected. It
    // has to follow the three columns above, because rows fill columns in the order they were
    // added.
    addFailedCheckColumns();

    QTest::newRow("all empty") << "" << "" << false << "Enter the Subject's Actual Size" << "txtSubjectSize" << false;
    // A blank counts as typed text, not as an empty entry, so it fails the number check and is
    // selected. The empty entries in this table expect no selection.
    QTest::newRow("one blank") << " " << "72" << false << "Enter Numbers Only" << "txtSubjectSize" << true;
    QTest::newRow("12abc") << "12abc" << "72" << false << "Enter Numbers Only" << "txtSubjectSize" << true;
    QTest::newRow("empty scale") << "10" << "" << false << "Enter the Model's Scale" << "txtScale" << false;
    QTest::newRow("empty inverted scale") << "10" << "" << true << "Enter the Model's Scale" << "txtInvertScale" << false;
    QTest::newRow("credits phrase as scale") << "10" << "kestrune" << false << "Enter Numbers Only" << "txtScale" << true;
    QTest::newRow("x inverted") << "10" << "x" << true << "Enter Numbers Only" << "txtInvertScale" << true;
    QTest::newRow("zero scale") << "10" << "0" << false << "The scale cannot be zero" << "txtScale" << true;
    // 1e308 still fits in a double, but the same length in centimeters would be 1e310, past the
    // limit of about 1.8e308. The focus goes to the size, although the scale takes part in the
    // result too.
    QTest::newRow("too large") << "1e308" << "1" << false << "The result is too large to compute" << "txtSubjectSize" << true;
}

void tst_model::failed_checks_message_focus_and_select()
{
    QFETCH(QString, size);
    QFETCH(QString, scale);
    QFETCH(bool, inverted);

    ModelWindow m;
    MessageRecorder recorder;
    // Fills in the controls and also presses Compute, so the recorder has to be in place before
    // this call.
    m.enter(size, 0, scale, inverted, true);
    m.verifyRowFailedCheck(recorder);
    QCOMPARE(m.size()->text(), size);
}

void tst_model::failed_check_keeps_the_previous_result()
{
    ModelWindow m;
    MessageRecorder recorder;
    m.enter(QStringLiteral("10"), 0, QStringLiteral("72"), false, true);
    // Typed on its own, this computes nothing; the click below is what runs the check.
    typeInto(m.scale(), QStringLiteral("abc"));
    click(m.compute());
    QCOMPARE(recorder.messages, QStringList {QStringLiteral("Enter Numbers Only")});
    QCOMPARE(m.line(0), QStringLiteral("0.14 meters"));
    QCOMPARE(m.line(1), QStringLiteral("13.89 centimeters"));
}

void tst_model::negative_size_resets_every_control()
{
    ModelWindow m;
    MessageRecorder recorder;
    m.enter(QStringLiteral("10"), 0, QStringLiteral("72"), false, true);
    QVERIFY(!m.line(0).isEmpty());
    // Leave every control away from its starting state, then a minus anywhere.
    m.enter(QStringLiteral("1e-3"), 2, QStringLiteral("72"), true, false);
    // 1e-3 is the positive number 0.001, so it is the minus sign in the text that counts, not the
    // value. The list holds one message, so the valid entry before it brought none.
    QCOMPARE(recorder.messages, QStringList {QStringLiteral("Cannot compute negative sizes")});
    m.verifyStartingState();
}

void tst_model::credits_show_the_logo_and_empty_the_size()
{
    ModelWindow m;
    MessageRecorder recorder;
    m.enter(QStringLiteral("10"), 0, QStringLiteral("72"), false, true);
    m.verifyCreditsShownBy(recorder, [&] {
        typeInto(m.size(), QStringLiteral("CORIN ASHDALE"));
        typeInto(m.scale(), QStringLiteral("not a number"));
        click(m.compute());
    });
    QCOMPARE(m.logo()->toolTip(), QString::fromUtf16(contactAddress));
    QVERIFY(m.size()->text().isEmpty());
    // Only the size is emptied: the unusable scale stays as typed, and the earlier result stays on
    // its line.
    QCOMPARE(m.scale()->text(), QStringLiteral("not a number"));
    QCOMPARE(m.line(0), QStringLiteral("0.14 meters"));
    QTRY_COMPARE(QApplication::focusWidget(), m.size());
    m.verifyLogoOutlivesResetButNotTheWindow(m.resetButton());
}

void tst_model::scale_form_toggle_empties_the_hidden_box()
{
    ModelWindow m;
    typeInto(m.scale(), QStringLiteral("72"));
    click(m.smallSubject());
    // isHidden asks about the box itself, whether or not the windows around it are on screen.
    QVERIFY(m.scale()->isHidden());
    QVERIFY(m.scale()->text().isEmpty());
    QVERIFY(!m.invertScale()->isHidden());
    QVERIFY(m.invertScale()->text().isEmpty());

    typeInto(m.invertScale(), QStringLiteral("20"));
    // Reset is pressed with the inverted form on and filled, so it has to switch the form back as
    // well as empty the boxes.
    click(m.resetButton());
    m.verifyStartingState();

    // Set from code too, the toggle follows.
    m.smallSubject()->setChecked(true);
    // setChecked emits toggled but not clicked, so the swap of the boxes must not depend on
    // clicked alone.
    QVERIFY(!m.invertScale()->isHidden());
    QVERIFY(!m.get(QStringLiteral("lblToOne"))->isHidden());
}

void tst_model::a_click_anywhere_on_an_option_button_selects_it()
{
    ModelWindow m;
    QRadioButton* feet = m.unit(2);
    // Aims two pixels inside the right edge, where the label text may already have ended. By
    // default the style decides how much of a radio button takes clicks.
    QTest::mouseClick(feet, Qt::LeftButton, {}, QPoint(feet->width() - 2, feet->height() / 2));
    QVERIFY(feet->isChecked());
}

void tst_model::changing_units_or_display_leaves_the_result()
{
    ModelWindow m;
    MessageRecorder recorder;
    m.enter(QStringLiteral("10"), 0, QStringLiteral("72"), false, true);
    click(m.unit(2));
    click(m.metric());
    click(m.smallSubject());
    QCOMPARE(m.line(0), QStringLiteral("0.14 meters"));
    QCOMPARE(m.line(1), QStringLiteral("13.89 centimeters"));

    // The click above left the inverted form on, so enter has to set each control to the state
    // given, not just toggle it: 0.46 feet comes from 10 m / 72.
    m.enter(QStringLiteral("10"), 0, QStringLiteral("72"), false, false);
    QCOMPARE(m.line(0), QStringLiteral("0.46 feet"));
    QCOMPARE(recorder.messages, QStringList());
}

void tst_model::selection_is_in_place_after_the_real_box_closes()
{
    ModelWindow m;
    typeInto(m.size(), QStringLiteral("12abc"));
    QString title;
    QString text;
    // Starts as true so that the check for no icon fails if the lambda never runs.
    bool hasIcon = true;
    QList<QAbstractButton*> buttons;
    // The real box, closed by OK once it is up.
    whenModalShown([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // A failure here leaves only the lambda, not the test; the compares after the click then
        // fail on the empty strings.
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        hasIcon = !box->iconPixmap().isNull() || box->icon() != QMessageBox::NoIcon;
        buttons = box->buttons();
        hasIcon = hasIcon || !buttons.value(0)->icon().isNull();
        QTest::keyClick(box, Qt::Key_Return);
    });
    // The lambda is set up first because this call has to last until the box is closed: the
    // compares below read what it stored without waiting.
    click(m.compute());
    QCOMPARE(title, QStringLiteral("Pelvaro"));
    QCOMPARE(text, QStringLiteral("Enter Numbers Only"));
    QVERIFY(!hasIcon);
    // Only the count is used, since the buttons belonged to a box that has closed by now.
    QCOMPARE(buttons.size(), 1);
    // focusWidget is null while no window of the program is active, so the frame is activated
    // before the focus is checked.
    m.frame.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m.frame.window.get()));
    QTRY_COMPARE(QApplication::focusWidget(), m.size());
    QVERIFY(wholeTextSelected(m.size()));
    // The next key typed replaces the whole entry.
    QTest::keyClicks(m.size(), QStringLiteral("7"));
    QCOMPARE(m.size()->text(), QStringLiteral("7"));
}

void tst_model::a_long_result_shrinks_to_fit_its_line()
{
    ModelWindow m;
    MessageRecorder recorder;
    QLabel* line = m.lineLabel(1);
    // Taken before any result is shown, as the size the font must return to once a short result
    // follows.
    const qreal normalSize = line->font().pointSizeF();
    m.enter(QStringLiteral("123456789012345678901"), 1, QStringLiteral("1"), false, true);
    // The 21 digits typed come out with 15 significant ones and an exponent.
    QCOMPARE(m.line(1), QStringLiteral("1.23456789012346E+20 centimeters"));
    QVERIFY2(line->sizeHint().width() <= line->width(), qPrintable(QString::number(line->sizeHint().width())));
    QVERIFY(line->font().pointSizeF() < normalSize);

    m.enter(QStringLiteral("10"), 0, QStringLiteral("72"), false, true);
    QCOMPARE(line->font().pointSizeF(), normalSize);
    QCOMPARE(recorder.messages, QStringList());
}

void tst_model::tab_order_follows_the_window_table()
{
    ModelWindow m;
    QTRY_COMPARE(QApplication::focusWidget(), m.size());
    // The walk starts at the size, which has the focus, and ends there again, so it covers the
    // whole cycle. The four unit buttons count as one stop.
    verifyTabOrder({u"optModelInput(0)"_qs, u"txtScale"_qs, u"chkMetric"_qs, u"chkSmallSubject"_qs, u"cmdCalcModel"_qs,
                    u"cmdModelReset"_qs, u"txtSubjectSize"_qs});
    // The inverted box takes the place of the normal one.
    m.smallSubject()->setChecked(true);
    m.size()->setFocus();
    verifyTabOrder({u"optModelInput(0)"_qs, u"txtInvertScale"_qs});
}

void tst_model::tab_enters_the_unit_group_at_the_selected_button()
{
    ModelWindow m;
    m.unit(3)->setFocus();
    click(m.unit(3));
    click(m.resetButton()); // selects meters while inches had the focus last
    m.size()->setFocus();
    verifyTabOrder({u"optModelInput(0)"_qs, u"txtScale"_qs});
    // Going backward must also land on the selected meters button, not on inches, which had the
    // focus last.
    QTest::keyClick(m.scale(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), m.unit(0));
}

void tst_model::access_keys()
{
    ModelWindow m;
    MessageRecorder recorder;
    m.verifyAccessKeysReachTheControls('s', 'b');

    typeInto(m.size(), QStringLiteral("10"));
    typeInto(m.invertScale(), QStringLiteral("20"));
    // 10 m x 20 is 200 m, or 656.17 feet. This holds only if the access keys tried above left the
    // inverted form on and metric off.
    m.verifyAltCComputes(m.invertScale(), m.lineLabel(0), QStringLiteral("656.17 feet"));
    altKey(m.window, 'e');
    QTRY_VERIFY(m.line(0).isEmpty());
    QCOMPARE(recorder.messages, QStringList());
}

void tst_model::enter_and_escape_press_nothing()
{
    ModelWindow m;
    m.verifyEnterAndEscapePressNothing();
}

void tst_model::window_is_fixed_in_the_corner()
{
    ModelWindow m;
    const Qt::WindowFlags flags = m.window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(m.window->minimumSize(), m.window->maximumSize());
    // Sizes are in twips, 1/1440 of an inch: at 96 dots per inch, 15 to a pixel, this would be 409
    // by 164 pixels. It is the size of the inner widget, without the title bar.
    QCOMPARE(m.window->widget()->size(), m.frame.window->context().twips.size(6135, 2460));

    // A drag on the title bar leaves it where it is.
    const QPoint title(m.window->width() / 2, m.window->widget()->y() / 2);
    // The inner widget starts below the title bar, so half its y is a point in the middle of the
    // bar. The five moves then end at (50, 40), where the button is released.
    QTest::mousePress(m.window, Qt::LeftButton, {}, title);
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(m.window, title + QPoint(step * 10, step * 8));
    QTest::mouseRelease(m.window, Qt::LeftButton, {}, title + QPoint(50, 40));
    QCOMPARE(m.window->pos(), QPoint(0, 0));
    // A move from code is undone too, and at once: the position is compared with no events run in
    // between.
    m.window->move(30, 30);
    QCOMPARE(m.window->pos(), QPoint(0, 0));
}

void tst_model::accessible_names()
{
    ModelWindow m;
    QCOMPARE(m.size()->accessibleName(), QStringLiteral("Subject Size"));
    QCOMPARE(m.scale()->accessibleName(), QStringLiteral("Model Scale"));
    QCOMPARE(m.scale()->accessibleDescription(), QStringLiteral("Scale as 1/N"));
    // Both scale boxes have the same name, so the description is what tells 1/N from N/1.
    QCOMPARE(m.invertScale()->accessibleName(), QStringLiteral("Model Scale"));
    QCOMPARE(m.invertScale()->accessibleDescription(), QStringLiteral("Scale as N/1"));
    QCOMPARE(m.get(QStringLiteral("lblModelResult(0)"))->accessibleDescription(), QStringLiteral("Result in the larger unit"));
    QCOMPARE(m.get(QStringLiteral("lblModelResult(1)"))->accessibleDescription(), QStringLiteral("Result in the smaller unit"));
    QVERIFY(m.get(QStringLiteral("lblScaleAns"))->accessibleName().isEmpty());
    QCOMPARE(m.logo()->accessibleName(), QStringLiteral("Kestrune Software logo"));
}

// Supplies main with the application object. The moc file is included after it because the class
// with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(tst_model)
#include "tst_model.moc"
