// SPDX-License-Identifier: MIT
// What the four calculator windows share, in each of them: the compute
// button that Alt+C presses, and one message box for one press.
#include "guiSupport.h"

#include <QMenuBar>
#include <QPushButton>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// A table of one row a calculator, each named `name` after the calculator.
void addCalculatorRows(const char* name)
{
    QTest::addColumn<QString>("window");
    for (const CalculatorTable& table : calculatorTables())
        QTest::addRow("%s: %s", qPrintable(table.title), name) << table.window;
}

// The window of the current row with a wrong number in its entry.
struct WrongEntry final : OpenWindow {
    explicit WrongEntry(const CalculatorTable& table = calculatorTable(fetchWindow()))
        : OpenWindow(table.command, table.window)
        , compute(get<QPushButton>(table.compute))
        , entry(edit(table.entries.constFirst()))
    {
        typeInto(entry, QStringLiteral("12abc"));
    }

    static QString fetchWindow() { return *static_cast<QString*>(QTest::qData("window", QMetaType::QString)); }

    // Once the box has gone: the focus back in the entry, all of it selected
    // for typing over.
    void verifyReadyToTypeOver() const
    {
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // Offscreen, nothing gives the frame back the activation the box took.
        frame.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame.window.get()));
        QTRY_COMPARE(QApplication::focusWidget(), entry);
        QVERIFY(wholeTextSelected(entry));
        // The next key typed replaces the whole entry.
        QTest::keyClicks(entry, QStringLiteral("7"));
        QCOMPARE(entry->text(), QStringLiteral("7"));
    }

    QPushButton* compute;
    QLineEdit* entry;
};

} // namespace

class tst_calculatorWindow final : public GuiTest {
    Q_OBJECT

private slots:
    void alt_c_computes_from_every_control_data() { addCalculatorRows("every control"); }
    void alt_c_computes_from_every_control();
    void alt_and_a_letter_types_nothing_data() { addCalculatorRows("letters that are no access key"); }
    void alt_and_a_letter_types_nothing();
    void alt_c_and_a_click_at_once_show_one_message_data();
    void alt_c_and_a_click_at_once_show_one_message();
    void the_real_box_takes_no_second_press_data() { addCalculatorRows("Alt+C and a click"); }
    void the_real_box_takes_no_second_press();
    void a_box_closed_at_once_keeps_the_selection_data() { addCalculatorRows("activated as its box came up"); }
    void a_box_closed_at_once_keeps_the_selection();
    void an_unexpected_box_is_reported_and_closed_data() { addCalculatorRows("the real box"); }
    void an_unexpected_box_is_reported_and_closed();
};

void tst_calculatorWindow::alt_c_computes_from_every_control()
{
    WrongEntry w;
    MessageRecorder recorder;
    QStringList failed;
    QStringList visited;
    for (QWidget* control : w.window->widget()->findChildren<QWidget*>()) {
        if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(w.window))
            continue;
        control->setFocus();
        visited << control->objectName();
        const QString name = control->objectName();
        const QString typed = w.entry->text();
        recorder.messages.clear();
        altKey(w.window, 'c');
        // Pressed at once, no menu opened, no "c" typed into a box.
        if (recorder.messages != QStringList {QStringLiteral("Enter Numbers Only")})
            failed << name + u": "_qs + recorder.messages.join(u'|');
        if (w.frame.window->menuBar()->activeAction() || QApplication::activePopupWidget())
            failed << name + u": a menu opened"_qs;
        if (const auto* edit = qobject_cast<const QLineEdit*>(control); edit && edit != w.entry && edit->text().contains(u'c'))
            failed << name + u": typed "_qs + edit->text();
        if (w.entry->text() != typed)
            failed << name + u": the entry became "_qs + w.entry->text();
    }
    QCOMPARE(failed, QStringList());
    // The entry, its units, a check box and both buttons at the least.
    QVERIFY2(visited.size() >= 8, qPrintable(visited.join(u' ')));
}

void tst_calculatorWindow::alt_and_a_letter_types_nothing()
{
    WrongEntry w;
    MessageRecorder recorder;
    w.entry->setFocus();
    w.entry->end(false);
    for (const char letter : {'q', 'w', 'x', 'z'})
        altKey(w.window, letter);
    // An access key, not text; the plain letter still types.
    QCOMPARE(w.entry->text(), QStringLiteral("12abc"));
    QTest::keyClick(w.entry, Qt::Key_X);
    QCOMPARE(w.entry->text(), QStringLiteral("12abcx"));
    QCOMPARE(recorder.messages, QStringList());
}

void tst_calculatorWindow::alt_c_and_a_click_at_once_show_one_message_data()
{
    addColumns<QString, bool>({"window", "keyFirst"});
    for (const CalculatorTable& table : calculatorTables()) {
        QTest::addRow("%s: Alt+C, then a click", qPrintable(table.title)) << table.window << true;
        QTest::addRow("%s: a click, then Alt+C", qPrintable(table.title)) << table.window << false;
    }
}

void tst_calculatorWindow::alt_c_and_a_click_at_once_show_one_message()
{
    QFETCH(bool, keyFirst);

    WrongEntry w;
    MessageRecorder recorder;
    // The second press comes while the box of the first is up, and the
    // box's own event loop runs until no press of the button is pending.
    recorder.onMessage = [&](const QString&) {
        if (recorder.messages.size() > 1)
            return;
        if (keyFirst)
            click(w.compute);
        else
            altKey(w.window, 'c');
        QTRY_VERIFY(!w.compute->isDown());
    };
    if (keyFirst)
        altKey(w.window, 'c');
    else
        click(w.compute);
    recorder.onMessage = nullptr;
    // At once: Alt+C has computed when the key returns.
    QCOMPARE(recorder.messages, QStringList {QStringLiteral("Enter Numbers Only")});
    QTRY_COMPARE(QApplication::focusWidget(), w.entry);
    QVERIFY(wholeTextSelected(w.entry));
}

void tst_calculatorWindow::the_real_box_takes_no_second_press()
{
    WrongEntry w;
    QWidget* first = nullptr;
    QWidget* afterPresses = nullptr;
    QString title;
    QString text;
    bool hasIcon = true;
    qsizetype buttons = 0;
    whenModalShown([&](QWidget* modal) {
        first = modal;
        // A plain box: the program's name, the message, one button, no icon.
        if (const auto* box = qobject_cast<QMessageBox*>(modal)) {
            title = box->windowTitle();
            text = box->text();
            hasIcon = !box->iconPixmap().isNull() || box->icon() != QMessageBox::NoIcon
                || !box->buttons().value(0)->icon().isNull();
            buttons = box->buttons().size();
        }
        click(w.compute);
        altKey(w.window, 'c');
        afterPresses = QApplication::activeModalWidget();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    altKey(w.window, 'c');
    QVERIFY(first);
    QCOMPARE(afterPresses, first);
    QCOMPARE(title, QStringLiteral("Pelvaro"));
    QCOMPARE(text, QStringLiteral("Enter Numbers Only"));
    QVERIFY(!hasIcon);
    QCOMPARE(buttons, 1);
    w.verifyReadyToTypeOver();
}

void tst_calculatorWindow::a_box_closed_at_once_keeps_the_selection()
{
    WrongEntry w;
    whenModalShown([&](QWidget* modal) {
        // The window activated while its box came up (a window manager may
        // do that), and the box closed before its loop went round again.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(w.entry, &activate);
        QTest::keyClick(modal, Qt::Key_Return);
    });
    altKey(w.window, 'c');
    w.verifyReadyToTypeOver();
}

void tst_calculatorWindow::an_unexpected_box_is_reported_and_closed()
{
    WrongEntry w;
    QStringList reports;
    ModalWatchdog& watchdog = ModalWatchdog::instance();
    const auto previous = watchdog.setReport([&](const QString& what) { reports << what; });
    const auto restore = qScopeGuard([&] { watchdog.setReport(previous); });
    // No step announced the box: the click returns instead of hanging.
    click(w.compute);
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports.constFirst().contains(u"Enter Numbers Only"_qs), qPrintable(reports.constFirst()));
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(tst_calculatorWindow)
#include "tst_calculatorWindow.moc"
