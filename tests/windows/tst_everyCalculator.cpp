// SPDX-License-Identifier: MIT
// What the four calculators share, in each of them: the starting state, the
// Reset, the tab order, the access keys, Enter and Escape, and the credits.
// The rows come from the frame's list of windows; what differs from window to
// window is the description below.
#include "guiSupport.h"

#include <QCheckBox>
#include <QRadioButton>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// An access key and what it does: moves the focus to `target`, or toggles
// the check box `target`.
struct AccessKey {
    char letter;
    QString target;
};

struct Description {
    QString window;
    QString title;
    // From the first entry: every Tab in turn, back to the first entry.
    QStringList tabOrder;
    // Check boxes and their starting state.
    QList<std::pair<QString, bool>> checks;
    QStringList results;
    QList<AccessKey> accessKeys;
    // What the credits empty, besides the entry the phrase was typed in.
    QStringList creditsAlsoEmpty;
    // Whether Alt+E is Reset's alone (the Conversion's "D&esired Scale"
    // shares it, and Qt then moves the focus between the two).
    bool altEResets = true;
};

const QList<Description> descriptions {
    {u"frmModel"_qs, u"Model"_qs, {u"optModelInput(0)"_qs, u"txtScale"_qs, u"chkMetric"_qs, u"chkSmallSubject"_qs, u"cmdCalcModel"_qs, u"cmdModelReset"_qs, u"txtSubjectSize"_qs},
     {{u"chkMetric"_qs, true}, {u"chkSmallSubject"_qs, false}}, {u"lblModelResult(0)"_qs, u"lblModelResult(1)"_qs},
     {{'s', u"txtSubjectSize"_qs}, {'m', u"txtScale"_qs}, {'d', u"chkMetric"_qs}, {'b', u"chkSmallSubject"_qs}}, {}},
    {u"frmSubject"_qs, u"Subject"_qs, {u"optModelInput(0)"_qs, u"chkMetric"_qs, u"cmdCalcSubject"_qs, u"cmdScaleReset"_qs, u"chkSmallSubject"_qs, u"txtScale"_qs, u"txtModelSize"_qs},
     {{u"chkMetric"_qs, true}, {u"chkSmallSubject"_qs, false}}, {u"lblSubjectResult(0)"_qs, u"lblSubjectResult(1)"_qs},
     {{'o', u"txtModelSize"_qs}, {'m', u"txtScale"_qs}, {'d', u"chkMetric"_qs}, {'s', u"chkSmallSubject"_qs}}, {}},
    {u"frmScale"_qs, u"Scale"_qs, {u"optModelInput(0)"_qs, u"txtSubjectSize"_qs, u"optSubjectInput(0)"_qs, u"chkWholeNumber"_qs, u"cmdCalcScale"_qs, u"cmdScaleReset"_qs, u"txtModelSize"_qs},
     {{u"chkWholeNumber"_qs, true}}, {u"lblScaleAnswer"_qs},
     {{'m', u"txtModelSize"_qs}, {'u', u"txtSubjectSize"_qs}, {'r', u"chkWholeNumber"_qs}}, {u"txtSubjectSize"_qs, u"lblScaleAnswer"_qs}},
    {u"frmConversion"_qs, u"Scale Conversion"_qs, {u"optCurrentUnits(0)"_qs, u"txtScale"_qs, u"txtScale2"_qs, u"chkMetric"_qs, u"cmdCalcConvert"_qs, u"cmdScaleReset"_qs, u"txtCurrent"_qs},
     {{u"chkMetric"_qs, true}}, {u"lblConvertResult(0)"_qs, u"lblConvertResult(1)"_qs},
     {{'u', u"txtCurrent"_qs}, {'r', u"txtScale"_qs}, {'d', u"chkMetric"_qs}}, {}, false},
};

// Every calculator of the frame's list, as a row of its own: the table
// every test of the suite runs over.
void addCalculatorRows()
{
    QTest::addColumn<QString>("window");
    for (const ChildWindowEntry& entry : childWindows())
        if (entry.menu == ChildWindowEntry::Menu::Calculate)
            QTest::newRow(qPrintable(QStringView(entry.window).toString())) << QStringView(entry.window).toString();
}

const Computation& computationOf(const QString& window)
{
    const auto found = std::ranges::find(computations, window, &Computation::window);
    if (found == computations.end())
        qFatal("no computation for %s", qPrintable(window));
    return *found;
}

// The calculator of the current row in a fresh frame, with its description.
struct Calculator final : OpenWindow {
    explicit Calculator(const QString& window)
        : OpenWindow(window)
        , description(describe(window))
        , computation(computationOf(window))
    {
    }

    static const Description& describe(const QString& window)
    {
        const auto found = std::ranges::find(descriptions, window, &Description::window);
        if (found == descriptions.end())
            qFatal("%s is a calculator without a description here", qPrintable(window));
        return *found;
    }

    QLineEdit* firstEntry() const { return edit(computation.entries.constFirst().first); }
    QLabel* result(qsizetype i) const { return get<QLabel>(description.results.at(i)); }
    QPushButton* compute() const { return get<QPushButton>(computation.compute); }
    QPushButton* reset() const { return get<QPushButton>(description.tabOrder.at(description.tabOrder.indexOf(computation.compute) + 1)); }

    void enterSample() const
    {
        for (const auto& [entry, text] : computation.entries)
            typeInto(edit(entry), text);
    }

    // Every entry empty, every unit group on meters, every check box as it
    // starts and every result line empty.
    void verifyStartingState() const
    {
        for (const QLineEdit* entry : window->findChildren<QLineEdit*>())
            QVERIFY2(entry->text().isEmpty(), qPrintable(entry->objectName()));
        for (const QRadioButton* unit : window->findChildren<QRadioButton*>())
            QVERIFY2(unit->isChecked() == unit->objectName().endsWith(u"(0)"), qPrintable(unit->objectName()));
        for (const auto& [name, checked] : description.checks)
            QVERIFY2(get<QCheckBox>(name)->isChecked() == checked, qPrintable(name));
        for (const QString& line : description.results)
            QVERIFY2(get<QLabel>(line)->text().isEmpty(), qPrintable(line));
    }

    const Description& description;
    const Computation& computation;
};

} // namespace

class tst_everyCalculator final : public GuiTest {
    Q_OBJECT

private slots:
    void initTestCase_data() { addCalculatorRows(); }
    void opens_in_its_starting_state();
    void reset_restores_the_starting_state();
    void tab_order_follows_the_window_table();
    void access_keys_reach_their_controls();
    void enter_and_escape_press_nothing();
    void credits_show_the_logo_until_the_window_closes();
};

void tst_everyCalculator::opens_in_its_starting_state()
{
    QFETCH_GLOBAL(QString, window);
    Calculator c(window);
    c.verifyOpenedAs(c.description.title);
    c.verifyStartingState();
    for (const QString& line : c.description.results)
        QCOMPARE(c.get<QLabel>(line)->alignment(), Qt::AlignCenter);
    QTRY_COMPARE(QApplication::focusWidget(), c.firstEntry());
}

void tst_everyCalculator::reset_restores_the_starting_state()
{
    QFETCH_GLOBAL(QString, window);
    Calculator c(window);
    MessageRecorder recorder;
    c.enterSample();
    click(c.compute());
    QVERIFY(!c.result(0)->text().isEmpty());
    // Every unit group on inches, every check box the other way.
    for (QRadioButton* unit : c.window->findChildren<QRadioButton*>())
        if (unit->objectName().endsWith(u"(3)"))
            click(unit);
    for (const auto& [name, checked] : c.description.checks)
        click(c.get<QCheckBox>(name));
    click(c.reset());
    c.verifyStartingState();
    QCOMPARE(recorder.messages, QStringList());
}

void tst_everyCalculator::tab_order_follows_the_window_table()
{
    QFETCH_GLOBAL(QString, window);
    Calculator c(window);
    QTRY_COMPARE(QApplication::focusWidget(), c.firstEntry());
    verifyTabOrder(c.description.tabOrder);
}

void tst_everyCalculator::access_keys_reach_their_controls()
{
    QFETCH_GLOBAL(QString, window);
    // What a click on the compute button shows for the sample.
    const QString computed = [&] {
        Calculator reference(window);
        reference.enterSample();
        click(reference.compute());
        return reference.result(0)->text();
    }();
    Calculator c(window);
    MessageRecorder recorder;
    for (const AccessKey& key : c.description.accessKeys) {
        QWidget* target = c.get(key.target);
        auto* check = qobject_cast<QCheckBox*>(target);
        const bool wasChecked = check && check->isChecked();
        c.compute()->setFocus();
        altKey(c.window, key.letter);
        if (check)
            QTRY_COMPARE(check->isChecked(), !wasChecked);
        else
            QTRY_COMPARE(QApplication::focusWidget(), target);
    }
    click(c.reset());

    // Alt+C computes from the last entry typed, Alt+E resets.
    c.enterSample();
    QLineEdit* last = c.edit(c.computation.entries.constLast().first);
    c.verifyAltCComputes(last, c.result(0), computed);
    if (c.description.altEResets)
        altKey(c.window, 'e');
    else
        click(c.reset());
    QTRY_VERIFY(c.result(0)->text().isEmpty());
    c.verifyStartingState();
    QCOMPARE(recorder.messages, QStringList());
}

void tst_everyCalculator::enter_and_escape_press_nothing()
{
    QFETCH_GLOBAL(QString, window);
    Calculator c(window);
    QList<std::pair<QLineEdit*, QString>> typed;
    for (const auto& [entry, text] : c.computation.entries)
        typed.append({c.edit(entry), text});
    verifyEnterAndEscapePressNothing(typed, c.result(0), {c.compute(), c.reset()});
}

void tst_everyCalculator::credits_show_the_logo_until_the_window_closes()
{
    QFETCH_GLOBAL(QString, window);
    Calculator c(window);
    MessageRecorder recorder;
    c.enterSample();
    click(c.compute());
    typeInto(c.firstEntry(), QStringLiteral("Kestrune"));
    c.verifyCreditsShownBy(recorder, [&] { click(c.compute()); });
    QVERIFY(c.firstEntry()->text().isEmpty());
    for (const QString& name : c.description.creditsAlsoEmpty) {
        const QWidget* control = c.get(name);
        if (const auto* entry = qobject_cast<const QLineEdit*>(control))
            QVERIFY2(entry->text().isEmpty(), qPrintable(name));
        else
            QVERIFY2(qobject_cast<const QLabel*>(control)->text().isEmpty(), qPrintable(name));
    }
    QTRY_COMPARE(QApplication::focusWidget(), c.firstEntry());
    c.verifyLogoOutlivesResetButNotTheWindow(c.reset());
}

QTEST_MAIN(tst_everyCalculator)
#include "tst_everyCalculator.moc"
