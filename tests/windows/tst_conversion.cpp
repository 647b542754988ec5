// SPDX-License-Identifier: MIT
// The Scale Conversion window driven as a user would: typing, clicks and
// access keys.
#include "guiSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace pelvaro::test;

namespace {

// The Scale Conversion window of a fresh frame, and its controls by name.
struct ConversionWindow final : OpenWindow {
    ConversionWindow()
        : OpenWindow(u"frmConversion"_qs)
    {
    }

    QRadioButton* unit(int i) const { return get<QRadioButton>(QStringLiteral("optCurrentUnits(%1)").arg(i)); }
    QLineEdit* current() const { return edit(QStringLiteral("txtCurrent")); }
    QLineEdit* scale() const { return edit(QStringLiteral("txtScale")); }
    QLineEdit* scale2() const { return edit(QStringLiteral("txtScale2")); }
    QCheckBox* metric() const { return get<QCheckBox>(QStringLiteral("chkMetric")); }
    QPushButton* convert() const { return get<QPushButton>(QStringLiteral("cmdCalcConvert")); }
    QPushButton* resetButton() const { return get<QPushButton>(QStringLiteral("cmdScaleReset")); }
    QLabel* lineLabel(int i) const { return get<QLabel>(QStringLiteral("lblConvertResult(%1)").arg(i)); }
    QString line(int i) const { return lineLabel(i)->text(); }

    // Every control as Reset leaves it.
    void verifyStartingState() const
    {
        verifyEmpty({current(), scale(), scale2()});
        verifyEmpty({lineLabel(0), lineLabel(1)});
        verifyChecked({unit(0), metric()});
    }

    // Fills the window by mouse and keyboard and presses Convert.
    void enter(const QString& value, int unitIndex, const QString& from, const QString& to, bool metricDisplay) const
    {
        typeInto(current(), value);
        click(unit(unitIndex));
        typeInto(scale(), from);
        typeInto(scale2(), to);
        clickTo(metric(), metricDisplay);
        click(convert());
    }

    // The same with the current row's value, unit, scales and display.
    void enterRow() const
    {
        QFETCH(QString, value);
        QFETCH(int, unit);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, metric);
        enter(value, unit, from, to, metric);
    }
};

} // namespace

class tst_conversion final : public GuiTest {
    Q_OBJECT

private slots:
    void negative_size_resets_every_control_data();
    void negative_size_resets_every_control();
    void failed_checks_message_focus_and_select_data();
    void failed_checks_message_focus_and_select();
    void failed_check_keeps_the_previous_result_data();
    void failed_check_keeps_the_previous_result();
    void shared_e_moves_the_focus_and_resets_nothing();
};

void tst_conversion::failed_checks_message_focus_and_select_data()
{
    addColumns<QString, QString, QString>({"value", "from", "to"});
    addFailedCheckColumns();
    const QString numbersOnly = u"Enter Numbers Only"_qs;
    const QString zeroScale = u"The scale cannot be zero"_qs;
    const QString tooLarge = u"The result is too large to compute"_qs;

    QTest::newRow("all empty") << "" << "" << "" << "Enter the current measured value" << "txtCurrent" << false;
    QTest::newRow("only spaces") << "  " << "72" << "48" << numbersOnly << "txtCurrent" << true;
    QTest::newRow("12abc") << "12abc" << "" << "" << numbersOnly << "txtCurrent" << true;
    QTest::newRow("credits with a blank") << "kestrune " << "72" << "48" << numbersOnly << "txtCurrent" << true;
    QTest::newRow("current scale empty") << "10" << "" << "" << "Enter the Current Scale" << "txtScale" << false;
    QTest::newRow("current scale abc, desired empty") << "10" << "abc" << "" << numbersOnly << "txtScale" << true;
    QTest::newRow("desired scale empty") << "10" << "72" << "" << "Enter the Desired Scale" << "txtScale2" << false;
    QTest::newRow("desired scale x") << "10" << "72" << "x" << numbersOnly << "txtScale2" << true;
    QTest::newRow("desired scale 0") << "10" << "72" << "0" << zeroScale << "txtScale2" << true;
    QTest::newRow("0 by 0") << "10" << "0" << "0" << zeroScale << "txtScale2" << true;
    QTest::newRow("value overflows") << "1e308" << "1" << "1" << tooLarge << "txtCurrent" << true;
    QTest::newRow("quotient overflows") << "1" << "1e300" << "1e-300" << tooLarge << "txtScale" << true;
    QTest::newRow("result overflows") << "1e300" << "1e10" << "1" << tooLarge << "txtCurrent" << true;
}

void tst_conversion::failed_checks_message_focus_and_select()
{
    QFETCH(QString, value);
    QFETCH(QString, from);
    QFETCH(QString, to);

    ConversionWindow c;
    MessageRecorder recorder;
    c.enter(value, 0, from, to, true);
    c.verifyRowFailedCheck(recorder);
    QCOMPARE(c.current()->text(), value);
    QCOMPARE(c.scale()->text(), from);
    QCOMPARE(c.scale2()->text(), to);
    QVERIFY(c.line(0).isEmpty());
}

void tst_conversion::failed_check_keeps_the_previous_result_data()
{
    addColumns<QString, QString, QString, QString>({"value", "from", "to", "message"});

    QTest::newRow("value emptied") << "" << "72" << "48" << "Enter the current measured value";
    QTest::newRow("current scale not numeric") << "10" << "abc" << "48" << "Enter Numbers Only";
    QTest::newRow("desired scale emptied") << "10" << "72" << "" << "Enter the Desired Scale";
    QTest::newRow("desired scale 0") << "10" << "72" << "0" << "The scale cannot be zero";
}

void tst_conversion::failed_check_keeps_the_previous_result()
{
    QFETCH(QString, value);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);

    ConversionWindow c;
    MessageRecorder recorder;
    c.enter(QStringLiteral("10"), 0, QStringLiteral("72"), QStringLiteral("48"), true);
    c.enter(value, 0, from, to, true);
    QCOMPARE(recorder.messages, QStringList {message});
    QCOMPARE(c.line(0), QStringLiteral("15 meters"));
    QCOMPARE(c.line(1), QStringLiteral("1500 centimeters"));
}

void tst_conversion::negative_size_resets_every_control_data()
{
    addNegativeSizeRows("value");
}

void tst_conversion::negative_size_resets_every_control()
{
    QFETCH(QString, value);

    ConversionWindow c;
    MessageRecorder recorder;
    c.enter(QStringLiteral("10"), 0, QStringLiteral("72"), QStringLiteral("48"), true);
    QVERIFY(!c.line(0).isEmpty());
    c.enter(value, 2, QStringLiteral("72"), QStringLiteral("48"), false);
    QCOMPARE(recorder.messages, QStringList {QStringLiteral("Cannot compute negative sizes")});
    c.verifyStartingState();
    QCOMPARE(QApplication::focusWidget(), c.convert()); // not moved
}

void tst_conversion::shared_e_moves_the_focus_and_resets_nothing()
{
    ConversionWindow c;
    MessageRecorder recorder;
    c.enter(QStringLiteral("10"), 0, QStringLiteral("72"), QStringLiteral("48"), true);
    c.current()->setFocus();

    // "D&esired Scale" and "R&eset": each press moves the focus on to the
    // other owner of the letter and presses nothing.
    QStringList visited;
    for (int press = 0; press < 3; ++press) {
        altKey(c.window, 'e');
        settle(); // a press of Reset would click once its animation ends
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList {u"txtScale2"_qs, u"cmdScaleReset"_qs, u"txtScale2"_qs}));
    QCOMPARE(c.scale2()->text(), QStringLiteral("48")); // no "e" typed
    QCOMPARE(c.current()->text(), QStringLiteral("10"));
    QCOMPARE(c.line(0), QStringLiteral("15 meters"));

    // Once the focus is on Reset, the space bar presses it.
    altKey(c.window, 'e');
    QTRY_COMPARE(QApplication::focusWidget(), c.resetButton());
    QTest::keyClick(c.resetButton(), Qt::Key_Space);
    c.verifyStartingState();
    QCOMPARE(recorder.messages, QStringList());
}

QTEST_MAIN(tst_conversion)
#include "tst_conversion.moc"
