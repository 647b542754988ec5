// SPDX-License-Identifier: MIT
// What the Scale Conversion window alone has: a second scale box, whose
// frame shares its access key with Reset; what it shares with the other
// calculators is tst_everyCalculator's.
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

    // The units run 0 metres, 1 centimetres, 2 feet, 3 inches, as the conversion rows show. These
    // getters look the control up by name at every call and keep no pointer.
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
        // The focus is not part of this state, so a test that cares where it ends up checks that
        // itself.
        verifyEmpty({current(), scale(), scale2()});
        verifyEmpty({lineLabel(0), lineLabel(1)});
        verifyChecked({unit(0), metric()});
    }

    // Fills the window by mouse and keyboard and presses Convert.
    void enter(const QString& value, int unitIndex, const QString& from, const QString& to, bool metricDisplay) const
    {
        // Text typed here replaces what an earlier call left, so a test can call this twice on one
        // window: 72 followed by abc leaves abc.
        typeInto(current(), value);
        click(unit(unitIndex));
        typeInto(scale(), from);
        typeInto(scale2(), to);
        clickTo(metric(), metricDisplay);
        // Convert comes last, once all five inputs are in place, and the focus stays on it unless
        // the window moves it.
        click(convert());
    }
};

} // namespace

class tst_conversion final : public GuiTest {
    Q_OBJECT

private slots:
    void shared_e_moves_the_focus_and_resets_nothing();
};

void tst_conversion::shared_e_moves_the_focus_and_resets_nothing()
{
    ConversionWindow c;
    MessageRecorder recorder;
    c.enter(QStringLiteral("10"), 0, QStringLiteral("72"), QStringLiteral("48"), true);
    // Starts from a field that does not own the letter, so the first press has to find an owner.
    c.current()->setFocus();

    // "D&esired Scale" and "R&eset": each press moves the focus on to the
    // other owner of the letter and presses nothing.
    QStringList visited;
    // Three presses show the full cycle: to the desired scale, on to Reset, and back again.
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
    // The loop ended on the desired scale, so this fourth press lands on Reset. It has only the
    // focus until the space bar presses it.
    QTRY_COMPARE(QApplication::focusWidget(), c.resetButton());
    QTest::keyClick(c.resetButton(), Qt::Key_Space);
    c.verifyStartingState();
    QCOMPARE(recorder.messages, QStringList());
}

QTEST_MAIN(tst_conversion)
#include "tst_conversion.moc"
