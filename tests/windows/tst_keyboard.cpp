// SPDX-License-Identifier: MIT
// The whole program from the keyboard alone: every window opened by its
// access keys, and a full Model computation, a failed check and a Reset
// without the mouse. Each key goes where the keyboard would send it.
#include "guiSupport.h"

#include <QCheckBox>
#include <QMenuBar>
#include <QRadioButton>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// The open menu, else the control with the focus, else the active window.
QWidget* keyTarget()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = keyTarget();
    QVERIFY(target);
    QTest::keyClick(target, key, modifiers);
}

void type(const QString& text) { QTest::keyClicks(keyTarget(), text); }

Qt::Key letterKey(QChar letter) { return Qt::Key(Qt::Key_A + (letter.toLower().unicode() - u'a')); }

// The offscreen platform has no window manager to hand the activation back
// to the frame once a menu or a box has closed: this does what one would.
void activateAgain(QWidget* frame)
{
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame));
}

// Opens a menu by Alt and its letter, or by F10 and its letter over a
// calculator, whose compute button keeps Alt+C; then chooses a command by
// its own letter.
void choose(QWidget* frame, QChar menu, QChar command, bool byF10 = false)
{
    if (byF10) {
        press(Qt::Key_F10);
        QTRY_VERIFY(qobject_cast<QMenuBar*>(QApplication::focusWidget()));
        press(letterKey(menu));
    } else {
        press(letterKey(menu), Qt::AltModifier);
    }
    QTRY_VERIFY(QApplication::activePopupWidget());
    press(letterKey(command));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    if (frame->isVisible())
        activateAgain(frame);
}

struct KeyedCommand {
    QString window;
    QChar menu;
    QChar command;
    QString firstControl; // where the focus is once it opens
};

const QList<KeyedCommand> keyedCommands {
    {u"frmModel"_qs, u'c', u'm', u"txtSubjectSize"_qs},
    {u"frmScale"_qs, u'c', u's', u"txtModelSize"_qs},
    {u"frmSubject"_qs, u'c', u'u', u"txtModelSize"_qs},
    {u"frmConversion"_qs, u'c', u'o', u"txtCurrent"_qs},
    {u"frmAbout"_qs, u'a', u'e', QString()},
};

QString openChildName(const Frame& frame)
{
    const QList<QMdiSubWindow*> open = frame.openChildren();
    return open.size() == 1 ? open.constFirst()->objectName() : u"%1 windows"_qs.arg(open.size());
}

} // namespace

class tst_keyboard final : public GuiTest {
    Q_OBJECT

private slots:
    void every_window_opens_by_access_keys_data();
    void every_window_opens_by_access_keys();
    void instructions_and_exit_by_access_keys();
    void full_model_computation_by_keys_alone();
};

void tst_keyboard::every_window_opens_by_access_keys_data()
{
    addColumns<QString, QString, QChar, QChar, QString>({"before", "window", "menu", "command", "firstControl"});
    // From the bare frame, and over each other calculator. (The offscreen
    // platform leaves the focus in the menu bar when a command only brings
    // forward the window already open; the real desktop's run in
    // tests/desktop goes through that.)
    QStringList befores {QString()};
    for (const KeyedCommand& first : keyedCommands)
        if (!first.firstControl.isEmpty())
            befores << first.window;
    for (const QString& before : befores)
        for (const KeyedCommand& target : keyedCommands)
            if (before != target.window)
                QTest::addRow("%s then %s", before.isEmpty() ? "frame" : qPrintable(before), qPrintable(target.window))
                << before << target.window << target.menu << target.command << target.firstControl;
}

void tst_keyboard::every_window_opens_by_access_keys()
{
    QFETCH(QString, before);
    QFETCH(QString, window);
    QFETCH(QChar, menu);
    QFETCH(QChar, command);
    QFETCH(QString, firstControl);

    Frame frame;
    for (const KeyedCommand& first : keyedCommands)
        if (first.window == before) {
            choose(frame.window.get(), first.menu, first.command);
            QTRY_COMPARE(openChildName(frame), before);
            QTRY_COMPARE(QApplication::focusWidget(), find(frame.openChildren().constFirst(), first.firstControl));
        }
    choose(frame.window.get(), menu, command, !before.isEmpty() && menu == u'c');
    QTRY_COMPARE(openChildName(frame), window);
    if (!firstControl.isEmpty())
        QTRY_COMPARE(QApplication::focusWidget(), find(frame.openChildren().constFirst(), firstControl));
}

void tst_keyboard::instructions_and_exit_by_access_keys()
{
    Frame frame;
    choose(frame.window.get(), u'a', u'i');
    QTRY_COMPARE(openInstructions().size(), 1);
    // Back in the frame, File > Exit closes both.
    choose(frame.window.get(), u'f', u'x');
    QTRY_VERIFY(frame.window->isHidden());
    QTRY_VERIFY(openInstructions().isEmpty());
}

void tst_keyboard::full_model_computation_by_keys_alone()
{
    Frame frame;
    choose(frame.window.get(), u'c', u'm');
    QTRY_COMPARE(openChildName(frame), u"frmModel"_qs);
    QMdiSubWindow* model = frame.openChildren().constFirst();
    const auto line = [model](int i) { return find<QLabel>(model, u"lblModelResult(%1)"_qs.arg(i))->text(); };
    auto* size = find<QLineEdit>(model, u"txtSubjectSize"_qs);
    auto* scale = find<QLineEdit>(model, u"txtScale"_qs);
    auto* invertScale = find<QLineEdit>(model, u"txtInvertScale"_qs);
    QTRY_COMPARE(QApplication::focusWidget(), size);

    // 40 feet at 1/48, shown in feet and inches.
    type(u"40"_qs);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), find(model, u"optModelInput(0)"_qs));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QVERIFY(find<QRadioButton>(model, u"optModelInput(2)"_qs)->isChecked());
    press(Qt::Key_M, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), scale);
    type(u"48"_qs);
    press(Qt::Key_D, Qt::AltModifier);
    // An access key clicks its button before the next key is read.
    QVERIFY(!find<QCheckBox>(model, u"chkMetric"_qs)->isChecked());
    press(Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(line(0), u"0.83 feet"_qs);
    QCOMPARE(line(1), u"10 inches"_qs);

    // The same 40 feet on a model twice its size, in meters: 2438.4 cm.
    press(Qt::Key_B, Qt::AltModifier);
    QTRY_VERIFY(find<QCheckBox>(model, u"chkSmallSubject"_qs)->isChecked());
    press(Qt::Key_M, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), invertScale);
    type(u"2"_qs);
    press(Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(find<QCheckBox>(model, u"chkMetric"_qs)->isChecked());
    press(Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(line(0), u"24.38 meters"_qs);
    QCOMPARE(line(1), u"2438.4 centimeters"_qs);

    // A failed check in the real box, closed by Return: the focus is back in
    // the size with the whole entry selected for typing over.
    press(Qt::Key_S, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), size);
    press(Qt::Key_End);
    type(u"x"_qs);
    QString message;
    whenModalShown([&message](QWidget* box) {
        if (auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_qs))
            message = label->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    press(Qt::Key_C, Qt::AltModifier);
    QCOMPARE(message, u"Enter Numbers Only"_qs);
    activateAgain(frame.window.get());
    QTRY_COMPARE(QApplication::focusWidget(), size);
    QVERIFY(wholeTextSelected(size));
    QCOMPARE(size->text(), u"40x"_qs);

    // Reset by its access key: the window as it opened.
    press(Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(size->text().isEmpty());
    QVERIFY(line(0).isEmpty());
    QVERIFY(find<QRadioButton>(model, u"optModelInput(0)"_qs)->isChecked());
    QVERIFY(find<QCheckBox>(model, u"chkMetric"_qs)->isChecked());
    QVERIFY(!find<QCheckBox>(model, u"chkSmallSubject"_qs)->isChecked());
    QVERIFY(!scale->isHidden());
}

QTEST_MAIN(tst_keyboard)
#include "tst_keyboard.moc"
