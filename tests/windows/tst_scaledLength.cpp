// SPDX-License-Identifier: MIT
// The Model and Subject windows driven as a user would: typing, clicks and
// access keys. Every test runs in both windows; the window is a column of
// each table, so a case added for one runs for the other.
#include "scaledLengthWindow.h"
#include "windows/pictures.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// Entries that compute, and the lines they give in metric and the first
// line in imperial.
struct Sample {
    QString size;
    int unit;
    QString scale;
    QString line0;
    QString line1;
    QString imperialLine0;
};

// What a test needs to know of one window beyond its control names.
struct WindowCase {
    ScaledLengthNames names;
    QString title;
    QString sizeFrame;
    QString sizeFrameTitle;
    QString smallSubjectCaption;
    QString sizeAccessibleName;
    QString emptySizeMessage;
    char sizeKey;
    char smallSubjectKey;
    // The stops after the unit group, with the normal scale box shown.
    QStringList tabOrder;
    Sample sample;
};

const std::array<WindowCase, 2>& windows()
{
    static const std::array<WindowCase, 2> cases {
        WindowCase {.names = {.command = u"mnuModel"_qs, .window = u"frmModel"_qs, .size = u"txtSubjectSize"_qs,
                              .compute = u"cmdCalcModel"_qs, .reset = u"cmdModelReset"_qs, .resultLine = u"lblModelResult(%1)"_qs},
                    .title = u"Model"_qs, .sizeFrame = u"fraSubjectInput"_qs, .sizeFrameTitle = u"&Subject Size"_qs,
                    .smallSubjectCaption = u"Su&bject is smaller than Model"_qs, .sizeAccessibleName = u"Subject Size"_qs,
                    .emptySizeMessage = u"Enter the Subject's Actual Size"_qs, .sizeKey = 's', .smallSubjectKey = 'b',
                    .tabOrder = {u"txtScale"_qs, u"chkMetric"_qs, u"chkSmallSubject"_qs, u"cmdCalcModel"_qs, u"cmdModelReset"_qs},
                    .sample = {u"10"_qs, 0, u"72"_qs, u"0.14 meters"_qs, u"13.89 centimeters"_qs, u"0.46 feet"_qs}},
        WindowCase {.names = {.command = u"mnuSubject"_qs, .window = u"frmSubject"_qs, .size = u"txtModelSize"_qs,
                              .compute = u"cmdCalcSubject"_qs, .reset = u"cmdScaleReset"_qs,
                              .resultLine = u"lblSubjectResult(%1)"_qs},
                    .title = u"Subject"_qs, .sizeFrame = u"fraModelInput"_qs, .sizeFrameTitle = u"M&odel Size"_qs,
                    .smallSubjectCaption = u"&Subject is smaller than Model"_qs,
                    .sizeAccessibleName = u"Model Size"_qs, .emptySizeMessage = u"Enter the Model's Actual Size"_qs,
                    .sizeKey = 'o', .smallSubjectKey = 's',
                    .tabOrder = {u"chkMetric"_qs, u"cmdCalcSubject"_qs, u"cmdScaleReset"_qs, u"chkSmallSubject"_qs, u"txtScale"_qs},
                    .sample = {u"10"_qs, 1, u"72"_qs, u"7.2 meters"_qs, u"720 centimeters"_qs, u"23.62 feet"_qs}},
    };
    return cases;
}

const WindowCase& windowCase(const QString& title)
{
    for (const WindowCase& w : windows())
        if (w.title == title)
            return w;
    qFatal("no window %s", qPrintable(title));
}

// The first column of every table: the window, by its title.
void addWindowColumn() { QTest::addColumn<QString>("window"); }

// A row named after the window and the case.
QTestData& windowRow(const WindowCase& w, const char* name)
{
    return QTest::addRow("%s: %s", qPrintable(w.title), name) << w.title;
}

// A table with nothing but the window: the test runs once in each.
void addWindowRows()
{
    addWindowColumn();
    for (const WindowCase& w : windows())
        QTest::newRow(qPrintable(w.title)) << w.title;
}

// The window of the current row, opened in a fresh frame.
struct Window final : ScaledLengthWindow {
    explicit Window(const WindowCase& w)
        : ScaledLengthWindow(w.names)
        , row(w)
    {
    }
    Window(const WindowCase& w, const calc::NumberFormat& format)
        : ScaledLengthWindow(w.names, format)
        , row(w)
    {
    }

    // Enters the window's sample that computes, and checks its lines.
    void enterSample() const
    {
        enter(row.sample.size, row.sample.unit, row.sample.scale, false, true);
        QCOMPARE(line(0), row.sample.line0);
    }

    void verifySampleResult() const
    {
        QCOMPARE(line(0), row.sample.line0);
        QCOMPARE(line(1), row.sample.line1);
    }

    const WindowCase& row;
};

const WindowCase& fetchWindow()
{
    QFETCH(QString, window);
    return windowCase(window);
}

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
    void tab_order_follows_the_window_table_data();
    void tab_order_follows_the_window_table();
};

void tst_scaledLength::computes_from_the_other_scale_form_data()
{
    addWindowColumn();
    ScaledLengthWindow::addComputeColumns();
    // The Model window multiplies by N in the N /1 form, the Subject divides.
    windowRow(windowCase(u"Model"_qs), "2 cm at 20/1") << "2" << 1 << "20" << true << true << "0.4 meters" << "40 centimeters";
    windowRow(windowCase(u"Subject"_qs), "30 cm at 6/1") << "30" << 1 << "6" << true << true << "0.05 meters" << "5 centimeters";
}

void tst_scaledLength::computes_from_the_other_scale_form()
{
    Window s(fetchWindow());
    s.verifyRowComputes();
}

void tst_scaledLength::a_failed_check_in_the_other_scale_form_names_its_box_data()
{
    addWindowColumn();
    addColumns<QString, QString>({"size", "scale"});
    addFailedCheckColumns();
    const QString txtInvertScale = u"txtInvertScale"_qs;
    for (const WindowCase& w : windows()) {
        windowRow(w, "empty") << "10" << "" << "Enter the Model's Scale" << txtInvertScale << false;
        windowRow(w, "not a number") << "10" << "x" << "Enter Numbers Only" << txtInvertScale << true;
    }
    // Refused where it divides.
    windowRow(windowCase(u"Subject"_qs), "zero") << "10" << "0" << "The scale cannot be zero" << txtInvertScale << true;
}

void tst_scaledLength::a_failed_check_in_the_other_scale_form_names_its_box()
{
    QFETCH(QString, size);
    QFETCH(QString, scale);

    Window s(fetchWindow());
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
    Window s(fetchWindow());
    // The form toggle's key clicks its box before the next key is read, so
    // the scale's key already finds the other form.
    altKey(s.window, s.row.smallSubjectKey);
    QVERIFY(s.smallSubject()->isChecked());
    QCOMPARE(QApplication::focusWidget(), s.smallSubject());
    altKey(s.window, 'm');
    QCOMPARE(QApplication::focusWidget(), s.invertScale());
    QTest::keyClicks(s.invertScale(), QStringLiteral("20"));
    QCOMPARE(s.invertScale()->text(), QStringLiteral("20"));
}

void tst_scaledLength::focus_moves_on_when_a_reset_hides_it_data()
{
    addWindowColumn();
    QTest::addColumn<bool>("byNegativeSize");
    for (const WindowCase& w : windows()) {
        // The box takes the window's activation: the Reset then runs in an
        // inactive window, where Qt moves no focus.
        windowRow(w, "negative size, real message box") << true;
        windowRow(w, "Reset key") << false;
    }
}

void tst_scaledLength::focus_moves_on_when_a_reset_hides_it()
{
    QFETCH(bool, byNegativeSize);
    Window s(fetchWindow());
    // The N /1 form by its key, the focus into it by the scale's key.
    altKey(s.window, s.row.sizeKey);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1e-3"));
    altKey(s.window, s.row.smallSubjectKey);
    QTRY_VERIFY(s.smallSubject()->isChecked());
    altKey(s.window, 'm');
    QTRY_COMPARE(QApplication::focusWidget(), s.invertScale());
    QTest::keyClicks(s.invertScale(), QStringLiteral("3"));

    if (byNegativeSize) {
        QString message;
        whenModalShown([&](QWidget* modal) {
            message = qobject_cast<QMessageBox*>(modal)->text();
            QTest::keyClick(modal, Qt::Key_Return);
        });
        altKey(s.window, 'c');
        QTRY_COMPARE(message, QStringLiteral("Cannot compute negative sizes"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        s.frame.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.frame.window.get()));
    } else {
        altKey(s.window, 'e');
    }
    QTRY_VERIFY(s.invertScale()->isHidden());
    s.verifyStartingState();

    // On to the control after the N /1 box in the tab order, as Tab would.
    const QStringList& order = s.row.tabOrder;
    const qsizetype scaleStop = order.indexOf(QStringLiteral("txtScale"));
    const QString next = scaleStop + 1 < order.size() ? order.at(scaleStop + 1) : s.row.names.size;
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
    Window s(fetchWindow());
    typeInto(s.scale(), QStringLiteral("72"));
    click(s.smallSubject());
    QVERIFY(s.scale()->isHidden());
    QVERIFY(s.scale()->text().isEmpty());
    QVERIFY(!s.invertScale()->isHidden());
    QVERIFY(s.invertScale()->text().isEmpty());

    typeInto(s.invertScale(), QStringLiteral("20"));
    click(s.resetButton());
    s.verifyStartingState();

    // Set from code too, the toggle follows.
    s.smallSubject()->setChecked(true);
    QVERIFY(!s.invertScale()->isHidden());
    QVERIFY(!s.get(QStringLiteral("lblToOne"))->isHidden());
}

void tst_scaledLength::tab_order_follows_the_window_table_data()
{
    addWindowRows();
}

void tst_scaledLength::tab_order_follows_the_window_table()
{
    const WindowCase& w = fetchWindow();
    Window s(w);
    QTRY_COMPARE(QApplication::focusWidget(), s.size());
    verifyTabOrder(QStringList {u"optModelInput(0)"_qs} + w.tabOrder + QStringList {w.names.size});

    // The inverted box takes the same place; the group is entered at the selected unit.
    click(s.unit(3));
    click(s.smallSubject());
    s.size()->setFocus();
    QStringList inverted = w.tabOrder;
    inverted.replace(inverted.indexOf(u"txtScale"_qs), u"txtInvertScale"_qs);
    verifyTabOrder(QStringList {u"optModelInput(3)"_qs} + inverted + QStringList {w.names.size});
}

QTEST_MAIN(tst_scaledLength)
#include "tst_scaledLength.moc"
