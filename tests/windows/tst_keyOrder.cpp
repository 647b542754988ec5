// SPDX-License-Identifier: MIT
// Keys act in the order they are typed: an access key presses its control
// before the next key is read, so keys typed with no pause between them
// (as Qt Test sends them) come out as they would one by one, and a key
// that reaches a window while its message box is up computes nothing more.
#include "calc/calculators.h"
#include "guiSupport.h"

#include <QCheckBox>
#include <QMessageBox>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// A calculator, what its shown entries take in the table's order, and the
// check box that changes how its result reads.
struct Calculator {
    QString window;
    QStringList texts;
    QString toggle;
    QString result;  // line 0 of the result
    QString toggled; // line 0 once the box is toggled
};

const QList<Calculator> calculators {
    {u"frmModel"_qs, {u"10"_qs, u"72"_qs}, u"chkMetric"_qs, u"0.14 meters"_qs, u"0.46 feet"_qs},
    {u"frmSubject"_qs, {u"10"_qs, u"72"_qs}, u"chkMetric"_qs, u"720 meters"_qs, u"2362.2 feet"_qs},
    {u"frmScale"_qs, {u"7"_qs, u"100"_qs}, u"chkWholeNumber"_qs, u"1/14"_qs, u"1/14.29"_qs},
    {u"frmConversion"_qs, {u"10"_qs, u"72"_qs, u"48"_qs}, u"chkMetric"_qs, u"15 meters"_qs, u"49.21 feet"_qs},
};

// Conversion's Alt+E is shared with its Desired Scale frame, so there it
// only moves the focus; `resetByKey` leaves it out.
void addCalculatorRows(bool resetByKey = false)
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < calculators.size(); ++i)
        if (!resetByKey || calculators[i].window != u"frmConversion"_qs)
            QTest::newRow(qPrintable(calculators[i].window)) << i;
}

const Calculator& fetchCalculator()
{
    QFETCH(int, index);
    return calculators.at(index);
}

QString resultLine(const QMdiSubWindow* window)
{
    return find<QLabel>(window, calculatorTable(window->objectName()).results.constFirst())->text();
}

// The calculator opened in `frame`, its entries typed in.
QMdiSubWindow* openFilled(const Frame& frame, const Calculator& c)
{
    QMdiSubWindow* window = frame.open(commandOf(c.window), c.window);
    const QList<QLineEdit*> entries = shownEntries(window, calculatorTable(c.window));
    for (qsizetype i = 0; i < entries.size(); ++i)
        typeInto(entries[i], c.texts.value(i));
    return window;
}

// Counts the message boxes that come up, real ones included.
class BoxCounter final : public QObject {
public:
    BoxCounter() { qApp->installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched))
            ++shown;
        return false;
    }
};

} // namespace

class tst_keyOrder final : public GuiTest {
    Q_OBJECT

private slots:
    void a_toggle_then_compute_uses_the_toggled_state_data() { addCalculatorRows(); }
    void a_toggle_then_compute_uses_the_toggled_state();
    void typing_after_reset_is_kept_data() { addCalculatorRows(true); }
    void typing_after_reset_is_kept();
    void keys_while_a_box_is_up_compute_nothing_more_data() { addCalculatorRows(); }
    void keys_while_a_box_is_up_compute_nothing_more();
};

void tst_keyOrder::a_toggle_then_compute_uses_the_toggled_state()
{
    const Calculator& c = fetchCalculator();
    Frame frame;
    MessageRecorder recorder;
    auto* window = openFilled(frame, c);
    altKey(frame.window.get(), 'c');
    QCOMPARE(resultLine(window), c.result);
    // Toggle and compute back to back, then toggle back and compute again.
    const char toggleKey = accessKeyTo(calculatorTable(c.window), c.toggle);
    altKey(frame.window.get(), toggleKey);
    altKey(frame.window.get(), 'c');
    QCOMPARE(resultLine(window), c.toggled);
    QCOMPARE(QApplication::focusWidget(), find(window, c.toggle));
    altKey(frame.window.get(), toggleKey);
    altKey(frame.window.get(), 'c');
    QCOMPARE(resultLine(window), c.result);
    settle();
    QCOMPARE(resultLine(window), c.result);
    QCOMPARE(recorder.messages, QStringList());
}

void tst_keyOrder::typing_after_reset_is_kept()
{
    const Calculator& c = fetchCalculator();
    Frame frame;
    MessageRecorder recorder;
    auto* window = openFilled(frame, c);
    // Reset leaves the focus in the entry typed into last.
    const QList<QLineEdit*> entries = shownEntries(window, calculatorTable(c.window));
    QLineEdit* last = entries.constLast();
    QCOMPARE(QApplication::focusWidget(), last);
    altKey(frame.window.get(), 'e');
    QTest::keyClicks(QApplication::focusWidget(), u"10"_qs);
    QCOMPARE(QApplication::focusWidget(), last);
    QCOMPARE(last->text(), u"10"_qs);
    // Nothing still pending undoes it.
    settle();
    for (const QLineEdit* entry : entries)
        QCOMPARE(entry->text(), entry == last ? u"10"_qs : QString());
}

void tst_keyOrder::keys_while_a_box_is_up_compute_nothing_more()
{
    const Calculator& c = fetchCalculator();
    Frame frame;
    BoxCounter boxes;
    const CalculatorTable table = calculatorTable(c.window);
    auto* window = frame.open(table.command, table.window);
    auto* first = find<QLineEdit>(window, table.entries.constFirst());
    auto* compute = find<QPushButton>(window, table.compute);
    // The first entry is empty: Compute asks for it in a real box. While
    // the box is up, Alt+C reaches the box, the entry that had the focus,
    // and the compute button is clicked; then Return closes the box.
    whenModalShown([first, compute](QWidget* box) {
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(target, Qt::Key_C, Qt::AltModifier);
        QTest::keyClick(first, Qt::Key_C, Qt::AltModifier);
        QTest::keyClick(compute, Qt::Key_C, Qt::AltModifier);
        click(compute);
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
    });
    first->setFocus();
    altKey(frame.window.get(), 'c');
    QTRY_VERIFY(!QApplication::activeModalWidget());
    settle();
    QCOMPARE(boxes.shown, 1);
    QVERIFY(!compute->isDown());
}

QTEST_MAIN(tst_keyOrder)
#include "tst_keyOrder.moc"
