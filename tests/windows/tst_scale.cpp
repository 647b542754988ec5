// SPDX-License-Identifier: MIT
// The Scale window driven as a user would: typing, clicks and access keys.
#include "guiSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace pelvaro::test;

namespace {

// The Scale window of a fresh frame, and its controls by name.
struct ScaleWindow final : OpenWindow {
    ScaleWindow()
        : OpenWindow(u"frmScale"_qs)
    {
    }

    QLineEdit* model() const { return edit(QStringLiteral("txtModelSize")); }
    QLineEdit* subject() const { return edit(QStringLiteral("txtSubjectSize")); }
    QRadioButton* modelUnit(int i) const { return get<QRadioButton>(QStringLiteral("optModelInput(%1)").arg(i)); }
    QRadioButton* subjectUnit(int i) const { return get<QRadioButton>(QStringLiteral("optSubjectInput(%1)").arg(i)); }
    QCheckBox* wholeNumber() const { return get<QCheckBox>(QStringLiteral("chkWholeNumber")); }
    QPushButton* compute() const { return get<QPushButton>(QStringLiteral("cmdCalcScale")); }
    QPushButton* resetButton() const { return get<QPushButton>(QStringLiteral("cmdScaleReset")); }
    QLabel* answerLabel() const { return get<QLabel>(QStringLiteral("lblScaleAnswer")); }
    QString answer() const { return answerLabel()->text(); }

    // Fills the window by mouse and keyboard and presses Compute.
    void enter(const QString& modelText, int modelIndex, const QString& subjectText, int subjectIndex, bool whole) const
    {
        typeInto(model(), modelText);
        click(modelUnit(modelIndex));
        typeInto(subject(), subjectText);
        click(subjectUnit(subjectIndex));
        clickTo(wholeNumber(), whole);
        click(compute());
    }

    // Every control as Reset leaves it.
    void verifyStartingState() const
    {
        verifyEmpty({model(), subject()});
        QVERIFY(modelUnit(0)->isChecked());
        QVERIFY(subjectUnit(0)->isChecked());
        QVERIFY(wholeNumber()->isChecked());
        QVERIFY(answer().isEmpty());
    }
};

} // namespace

class tst_scale final : public GuiTest {
    Q_OBJECT

private slots:
    void rounds_to_a_whole_number_when_asked_data();
    void rounds_to_a_whole_number_when_asked();
    void failed_checks_message_focus_and_select_data();
    void failed_checks_message_focus_and_select();
    void failed_check_keeps_the_previous_answer_data();
    void failed_check_keeps_the_previous_answer();
    void unit_groups_are_independent();
};

void tst_scale::rounds_to_a_whole_number_when_asked_data()
{
    addColumns<bool, QString>({"whole", "answer"});
    QTest::newRow("whole") << true << "1/7";
    QTest::newRow("two places") << false << "1/7.2";
}

// 25 cm of 1.8 m.
void tst_scale::rounds_to_a_whole_number_when_asked()
{
    QFETCH(bool, whole);
    QFETCH(QString, answer);

    ScaleWindow s;
    MessageRecorder recorder;
    s.enter(QStringLiteral("25"), 1, QStringLiteral("1.8"), 0, whole);
    QCOMPARE(recorder.messages, QStringList());
    QCOMPARE(s.answer(), answer);
}

void tst_scale::failed_checks_message_focus_and_select_data()
{
    addColumns<QString, int, QString>({"model", "modelUnit", "subject"});
    addFailedCheckColumns();
    const QString numbersOnly = u"Enter Numbers Only"_qs;
    const QString tooLarge = u"The result is too large to compute"_qs;

    QTest::newRow("both empty") << "" << 0 << "" << "Enter the Model's Size" << "txtModelSize" << false;
    QTest::newRow("model empty, subject bad") << "" << 0 << "abc" << "Enter the Model's Size" << "txtModelSize" << false;
    QTest::newRow("model 12a, subject empty") << "12a" << 0 << "" << numbersOnly << "txtModelSize" << true;
    QTest::newRow("model one blank") << " " << 0 << "7.2" << numbersOnly << "txtModelSize" << true;
    QTest::newRow("subject empty") << "10" << 0 << "" << "Enter the Subject's Actual Size" << "txtSubjectSize" << false;
    QTest::newRow("subject abc") << "10" << 0 << "abc" << numbersOnly << "txtSubjectSize" << true;
    QTest::newRow("credits with a blank") << "10" << 0 << "kestrune " << numbersOnly << "txtSubjectSize" << true;
    QTest::newRow("model zero") << "0" << 0 << "7.2" << "Cannot compute a scale from a size of zero" << "txtModelSize" << true;
    QTest::newRow("subject zero") << "10" << 1 << "0" << "Cannot compute a scale from a size of zero" << "txtSubjectSize" << true;
    QTest::newRow("model overflows") << "1e308" << 0 << "1" << tooLarge << "txtModelSize" << true;
    QTest::newRow("subject overflows") << "1" << 0 << "1e308" << tooLarge << "txtSubjectSize" << true;
    QTest::newRow("ratio overflows") << "1e-300" << 1 << "1e300" << tooLarge << "txtModelSize" << true;
}

void tst_scale::failed_checks_message_focus_and_select()
{
    QFETCH(QString, model);
    QFETCH(int, modelUnit);
    QFETCH(QString, subject);

    ScaleWindow s;
    MessageRecorder recorder;
    s.enter(model, modelUnit, subject, 0, true);
    s.verifyRowFailedCheck(recorder);
    QCOMPARE(s.model()->text(), model);
    QCOMPARE(s.subject()->text(), subject);
    QVERIFY(s.answer().isEmpty());
}

void tst_scale::failed_check_keeps_the_previous_answer_data()
{
    addColumns<QString, QString, QString>({"model", "subject", "message"});

    QTest::newRow("model emptied") << "" << "7.2" << "Enter the Model's Size";
    QTest::newRow("subject not numeric") << "10" << "abc" << "Enter Numbers Only";
    QTest::newRow("subject zero") << "10" << "0" << "Cannot compute a scale from a size of zero";
}

void tst_scale::failed_check_keeps_the_previous_answer()
{
    QFETCH(QString, model);
    QFETCH(QString, subject);
    QFETCH(QString, message);

    ScaleWindow s;
    MessageRecorder recorder;
    s.enter(QStringLiteral("10"), 1, QStringLiteral("7.2"), 0, true);
    QCOMPARE(s.answer(), QStringLiteral("1/72"));
    s.enter(model, 1, subject, 0, true);
    QCOMPARE(recorder.messages, QStringList {message});
    QCOMPARE(s.answer(), QStringLiteral("1/72"));
}

void tst_scale::unit_groups_are_independent()
{
    ScaleWindow s;
    click(s.subjectUnit(2));
    click(s.modelUnit(3));
    QVERIFY(s.subjectUnit(2)->isChecked());
    QVERIFY(s.modelUnit(3)->isChecked());
    click(s.modelUnit(1));
    QVERIFY(s.subjectUnit(2)->isChecked());
    for (int i : {0, 2, 3})
        QVERIFY(!s.modelUnit(i)->isChecked());

    // Arrow keys move within a group only.
    s.modelUnit(1)->setFocus();
    QTest::keyClick(s.modelUnit(1), Qt::Key_Down);
    QVERIFY(s.modelUnit(2)->isChecked());
    QVERIFY(s.subjectUnit(2)->isChecked());
}

QTEST_MAIN(tst_scale)
#include "tst_scale.moc"
