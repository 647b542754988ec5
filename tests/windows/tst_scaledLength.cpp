// SPDX-License-Identifier: MIT
// What the Model and Subject windows alone have: the check box that turns
// their scale box into its N /1 form. Every test runs in both windows, each
// read from its table; what they share with the other calculators is
// tst_everyCalculator's.
#include "guiSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// The scale box's form toggle and its two forms, alike in both windows.
const QString smallSubjectName = u"chkSmallSubject"_qs;
const QString scaleName = u"txtScale"_qs;
const QString invertScaleName = u"txtInvertScale"_qs;

// Every calculator whose table has the form toggle, by its title.
QList<CalculatorTable> scaledLengthTables()
{
    QList<CalculatorTable> tables;
    for (const CalculatorTable& table : calculatorTables())
        if (table.checks.contains(smallSubjectName))
            tables << table;
    return tables;
}

CalculatorTable scaledLengthTable(const QString& title)
{
    for (const CalculatorTable& table : scaledLengthTables())
        if (table.title == title)
            return table;
    qFatal("no window %s with a form toggle", qPrintable(title));
}

// The first column of every table: the window, by its title.
void addWindowColumn() { QTest::addColumn<QString>("window"); }

QTestData& windowRow(const QString& title, const char* name)
{
    return QTest::addRow("%s: %s", qPrintable(title), name) << title;
}

// A table with nothing but the window: the test runs once in each.
void addWindowRows()
{
    addWindowColumn();
    for (const CalculatorTable& table : scaledLengthTables())
        QTest::newRow(qPrintable(table.title)) << table.title;
}

// The window of the current row, opened in a fresh frame.
struct Window final : OpenWindow {
    Window()
        : Window(scaledLengthTable(*static_cast<QString*>(QTest::qData("window", QMetaType::QString))))
    {
    }
    explicit Window(const CalculatorTable& t)
        : OpenWindow(t.command, t.window)
        , table(t)
    {
    }

    QLineEdit* size() const { return edit(table.entries.constFirst()); }
    QLineEdit* scale() const { return edit(scaleName); }
    QLineEdit* invertScale() const { return edit(invertScaleName); }
    QRadioButton* unit(int i) const { return get<QRadioButton>(table.unitGroups.constFirst().at(i)); }
    QCheckBox* metric() const { return get<QCheckBox>(u"chkMetric"_qs); }
    QCheckBox* smallSubject() const { return get<QCheckBox>(smallSubjectName); }
    QPushButton* compute() const { return get<QPushButton>(table.compute); }
    QPushButton* resetButton() const { return get<QPushButton>(table.reset); }
    QLabel* lineLabel(int i) const { return get<QLabel>(table.results.at(i)); }
    QString line(int i) const { return lineLabel(i)->text(); }

    char keyOf(const QString& name) const { return accessKeyTo(table, name); }

    // Fills the window by mouse and keyboard and presses Compute.
    void enter(const QString& sizeText, int unitIndex, const QString& scaleText, bool inverted, bool metricDisplay) const
    {
        typeInto(size(), sizeText);
        click(unit(unitIndex));
        clickTo(smallSubject(), inverted);
        typeInto(inverted ? invertScale() : scale(), scaleText);
        clickTo(metric(), metricDisplay);
        click(compute());
    }

    // The scale box as Reset leaves it: the 1/N form, both boxes empty.
    void verifyStartingForm() const
    {
        verifyEmpty({scale(), invertScale()});
        QVERIFY(!smallSubject()->isChecked());
        QVERIFY(!scale()->isHidden());
        QVERIFY(!get(QStringLiteral("lblOneTo"))->isHidden());
        QVERIFY(invertScale()->isHidden());
        QVERIFY(get(QStringLiteral("lblToOne"))->isHidden());
    }

    const CalculatorTable table;
};

} // namespace

class tst_scaledLength final : public GuiTest {
    Q_OBJECT

private slots:
    void computes_from_the_other_scale_form_data();
    void computes_from_the_other_scale_form();
    void a_failed_check_in_the_other_scale_form_names_its_box_data();
    void a_failed_check_in_the_other_scale_form_names_its_box();
    void focus_follows_the_scale_into_its_other_form_data();
    void focus_follows_the_scale_into_its_other_form();
    void focus_moves_on_when_a_reset_hides_it_data();
    void focus_moves_on_when_a_reset_hides_it();
    void scale_form_toggle_empties_the_hidden_box_data();
    void scale_form_toggle_empties_the_hidden_box();
    void the_other_scale_form_takes_the_same_place_in_the_tab_order_data();
    void the_other_scale_form_takes_the_same_place_in_the_tab_order();
};

void tst_scaledLength::computes_from_the_other_scale_form_data()
{
    addWindowColumn();
    addColumns<QString, int, QString, QString, QString>({"size", "unit", "scale", "line0", "line1"});
    // The Model window multiplies by N in the N /1 form, the Subject divides.
    windowRow(u"Model"_qs, "2 cm at 20/1") << "2" << 1 << "20" << "0.4 meters" << "40 centimeters";
    windowRow(u"Subject"_qs, "30 cm at 6/1") << "30" << 1 << "6" << "0.05 meters" << "5 centimeters";
}

void tst_scaledLength::computes_from_the_other_scale_form()
{
    QFETCH(QString, size);
    QFETCH(int, unit);
    QFETCH(QString, scale);
    QFETCH(QString, line0);
    QFETCH(QString, line1);

    Window s;
    MessageRecorder recorder;
    s.enter(size, unit, scale, true, true);
    QCOMPARE(recorder.messages, QStringList());
    QCOMPARE(s.line(0), line0);
    QCOMPARE(s.line(1), line1);
}

void tst_scaledLength::a_failed_check_in_the_other_scale_form_names_its_box_data()
{
    addWindowColumn();
    addColumns<QString, QString>({"size", "scale"});
    addFailedCheckColumns();
    for (const CalculatorTable& table : scaledLengthTables()) {
        windowRow(table.title, "empty") << "10" << "" << "Enter the Model's Scale" << invertScaleName << false;
        windowRow(table.title, "not a number") << "10" << "x" << "Enter Numbers Only" << invertScaleName << true;
    }
    // Refused where it divides.
    windowRow(u"Subject"_qs, "zero") << "10" << "0" << "The scale cannot be zero" << invertScaleName << true;
}

void tst_scaledLength::a_failed_check_in_the_other_scale_form_names_its_box()
{
    QFETCH(QString, size);
    QFETCH(QString, scale);

    Window s;
    MessageRecorder recorder;
    s.enter(size, 0, scale, true, true);
    s.verifyRowFailedCheck(recorder);
    QCOMPARE(s.invertScale()->text(), scale);
    QVERIFY(s.line(0).isEmpty());
}

void tst_scaledLength::focus_follows_the_scale_into_its_other_form_data()
{
    addWindowRows();
}

void tst_scaledLength::focus_follows_the_scale_into_its_other_form()
{
    Window s;
    // The form toggle's key clicks its box before the next key is read, so
    // the scale's key already finds the other form.
    altKey(s.window, s.keyOf(smallSubjectName));
    QVERIFY(s.smallSubject()->isChecked());
    QCOMPARE(QApplication::focusWidget(), s.smallSubject());
    altKey(s.window, s.keyOf(scaleName));
    QCOMPARE(QApplication::focusWidget(), s.invertScale());
    QTest::keyClicks(s.invertScale(), QStringLiteral("20"));
    QCOMPARE(s.invertScale()->text(), QStringLiteral("20"));
}

void tst_scaledLength::focus_moves_on_when_a_reset_hides_it_data()
{
    addWindowColumn();
    QTest::addColumn<bool>("byNegativeSize");
    for (const CalculatorTable& table : scaledLengthTables()) {
        // The box takes the window's activation: the Reset then runs in an
        // inactive window, where Qt moves no focus.
        windowRow(table.title, "negative size, real message box") << true;
        windowRow(table.title, "Reset key") << false;
    }
}

void tst_scaledLength::focus_moves_on_when_a_reset_hides_it()
{
    QFETCH(bool, byNegativeSize);
    Window s;
    // The N /1 form by its key, the focus into it by the scale's key.
    altKey(s.window, s.keyOf(s.size()->objectName()));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1e-3"));
    altKey(s.window, s.keyOf(smallSubjectName));
    QTRY_VERIFY(s.smallSubject()->isChecked());
    altKey(s.window, s.keyOf(scaleName));
    QTRY_COMPARE(QApplication::focusWidget(), s.invertScale());
    QTest::keyClicks(s.invertScale(), QStringLiteral("3"));

    if (byNegativeSize) {
        QString message;
        whenModalShown([&](QWidget* modal) {
            message = qobject_cast<QMessageBox*>(modal)->text();
            QTest::keyClick(modal, Qt::Key_Return);
        });
        altKey(s.window, s.keyOf(s.table.compute));
        QTRY_COMPARE(message, QStringLiteral("Cannot compute negative sizes"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        s.frame.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.frame.window.get()));
    } else {
        altKey(s.window, s.keyOf(s.table.reset));
    }
    QTRY_VERIFY(s.invertScale()->isHidden());
    s.verifyStartingForm();

    // On to the control after the N /1 box in the tab order, as Tab would.
    const QString next = tabOrderFrom(s.window, s.table, scaleName).constFirst();
    QWidget* focused = QApplication::focusWidget();
    QVERIFY2(focused, "no control has the focus");
    QCOMPARE(focused->objectName(), next);
    QVERIFY(focused->isVisible());
}

void tst_scaledLength::scale_form_toggle_empties_the_hidden_box_data()
{
    addWindowRows();
}

void tst_scaledLength::scale_form_toggle_empties_the_hidden_box()
{
    Window s;
    typeInto(s.scale(), QStringLiteral("72"));
    click(s.smallSubject());
    QVERIFY(s.scale()->isHidden());
    QVERIFY(s.scale()->text().isEmpty());
    QVERIFY(!s.invertScale()->isHidden());
    QVERIFY(s.invertScale()->text().isEmpty());

    typeInto(s.invertScale(), QStringLiteral("20"));
    click(s.resetButton());
    s.verifyStartingForm();

    // Set from code too, the toggle follows.
    s.smallSubject()->setChecked(true);
    QVERIFY(!s.invertScale()->isHidden());
    QVERIFY(!s.get(QStringLiteral("lblToOne"))->isHidden());
}

void tst_scaledLength::the_other_scale_form_takes_the_same_place_in_the_tab_order_data()
{
    addWindowRows();
}

void tst_scaledLength::the_other_scale_form_takes_the_same_place_in_the_tab_order()
{
    Window s;
    const QStringList normal = tabOrderFrom(s.window, s.table, s.size()->objectName());
    QVERIFY(normal.contains(scaleName));
    click(s.smallSubject());
    s.size()->setFocus();
    QStringList inverted = normal;
    inverted.replace(inverted.indexOf(scaleName), invertScaleName);
    verifyTabOrder(inverted);
}

QTEST_MAIN(tst_scaledLength)
#include "tst_scaledLength.moc"
