// SPDX-License-Identifier: MIT
// What the Scale window alone has: two unit groups, and the rounding of its
// answer to a whole number; what it shares with the other calculators is
// tst_everyCalculator's.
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
    QString answer() const { return get<QLabel>(QStringLiteral("lblScaleAnswer"))->text(); }

    // Fills the window by mouse and keyboard and presses Compute.
    void enter(const QString& modelText, int modelIndex, const QString& subjectText, int subjectIndex, bool whole) const
    {
        typeInto(model(), modelText);
        click(modelUnit(modelIndex));
        typeInto(subject(), subjectText);
        click(subjectUnit(subjectIndex));
        // The argument is the state the box should end in, not a request to click: the credits
        // test passes true, then false, and expects an unchecked box.
        clickTo(wholeNumber(), whole);
        // Compute has to come last. A change of unit or rounding alone leaves the answer as it
        // was, so anything set after this click would not count.
        click(compute());
    }
};

} // namespace

class tst_scale final : public GuiTest {
    Q_OBJECT

private slots:
    void rounds_to_a_whole_number_when_asked_data();
    void rounds_to_a_whole_number_when_asked();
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

void tst_scale::unit_groups_are_independent()
{
    ScaleWindow s;
    // One click in each group: if the eight buttons excluded one another, the second click would
    // clear the first.
    click(s.subjectUnit(2));
    click(s.modelUnit(3));
    QVERIFY(s.subjectUnit(2)->isChecked());
    QVERIFY(s.modelUnit(3)->isChecked());
    click(s.modelUnit(1));
    QVERIFY(s.subjectUnit(2)->isChecked());
    // Within the group the buttons still exclude one another: inches, chosen before, must have
    // given way.
    for (int i : {0, 2, 3})
        QVERIFY(!s.modelUnit(i)->isChecked());

    // Arrow keys move within a group only.
    s.modelUnit(1)->setFocus();
    QTest::keyClick(s.modelUnit(1), Qt::Key_Down);
    QVERIFY(s.modelUnit(2)->isChecked());
    QVERIFY(s.subjectUnit(2)->isChecked());
}

// The class is declared in this source file, so the moc output has to be included after it for the
// test to link.
QTEST_MAIN(tst_scale)
#include "tst_scale.moc"
