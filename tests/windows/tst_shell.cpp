// SPDX-License-Identifier: MIT
// The frame: start-up, menus, navigation between child windows, the end of
// the program, the keyboard's way into the menus, and the twips layout.
#include "guiSupport.h"
#include "windows/centring.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// Whether a control's caption fits its box, as its widget hints it.
QString clippedCaption(const QWidget* widget)
{
    // Stays invalid for a widget of no kind measured here, and for a label or button without text,
    // so those pass unmeasured. A group box gives only its minimum width; the height of 0 can
    // never exceed the widget's own.
    QSize need;
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty())
        need = label->sizeHint();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && !button->text().isEmpty())
        need = button->sizeHint();
    else if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        need = QSize(frame->minimumSizeHint().width(), 0);
    if (need.isValid() && (need.width() > widget->width() || need.height() > widget->height()))
        return QStringLiteral("%1 needs %2x%3, has %4x%5")
            .arg(widget->objectName())
            .arg(need.width())
            .arg(need.height())
            .arg(widget->width())
            .arg(widget->height());
    // An empty string means that the caption fits or that there was nothing to measure.
    return {};
}

// The menu titles the bar draws otherwise than in `plain`, its picture with
// none highlighted: what the eye sees lit, in any style.
QStringList litMenus(QMenuBar* bar, const QImage& plain)
{
    // The bar is painted afresh into the picture, so an open menu, which is a window of its own,
    // is not in it.
    const QImage picture = bar->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    QStringList lit;
    for (QAction* action : bar->actions()) {
        // Action geometry is in logical pixels and the picture in device pixels. At a ratio of 1.5
        // a title 40 from the left and 60 wide covers the picture's pixels from 60 on, 90 wide.
        const QRectF title = bar->actionGeometry(action);
        const QRect pixels = QRectF(title.topLeft() * ratio, title.size() * ratio).toRect();
        // The comparison is exact to the pixel, so `plain` must be taken from the same bar at the
        // same size and ratio, with no menu highlighted.
        if (picture.copy(pixels) != plain.copy(pixels))
            lit << action->text();
    }
    return lit;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is no test itself:
// it fills the rows for the test of the same name, which runs once per row and reads its values
// with QFETCH. The class has no fields, so the tests hand nothing to each other through it.
class tst_shell final : public GuiTest {
    Q_OBJECT

private slots:
    void the_style_asked_for_is_in_use();
    void centring_follows_the_formula();
    void frame_starts_centred_and_empty();
    void menu_bar_has_every_command_in_order();
    void each_command_opens_its_window_and_closes_the_other_data();
    void each_command_opens_its_window_and_closes_the_other();
    void the_same_command_keeps_the_entries();
    void exit_and_close_box_end_the_program_data();
    void exit_and_close_box_end_the_program();
    void ctrl_f4_closes_the_active_child_window_data();
    void ctrl_f4_closes_the_active_child_window();
    void alt_c_opens_the_menu_when_no_calculator_is_active();
    void menus_open_by_f10_and_lone_alt_over_a_calculator();
    void f10_enters_the_menus_as_a_lone_alt_does_data();
    void f10_enters_the_menus_as_a_lone_alt_does();
    void workspace_scrolls_to_a_child_that_does_not_fit();
    void no_caption_is_clipped_data();
    void no_caption_is_clipped();
    void twips_keep_the_proportions_of_the_tables();
};

void tst_shell::the_style_asked_for_is_in_use()
{
    // An unknown name would fall back to the default style without a word,
    // and the run meant for another style would test the default again.
    const QString asked = qEnvironmentVariable("QT_STYLE_OVERRIDE");
    if (asked.isEmpty())
        QSKIP("no style asked for");
    // Qt looks style names up without regard to case, so both sides are lowered before they are
    // compared.
    QCOMPARE(QApplication::style()->name().toLower(), asked.toLower());
}

void tst_shell::centring_follows_the_formula()
{
    // The origin is half of what the frame leaves free on each axis: (11520 - 3930) / 2 = 3795
    // down and (15360 - 6405) / 2 = 4477.5 across. The half must survive, so the result may not be
    // rounded here.
    const QPointF origin = centredOrigin(QSizeF(15360, 11520), QSizeF(6405, 3930));
    QCOMPARE(origin.y(), 3795.0);
    QCOMPARE(origin.x(), 4477.5);
    // No clamping on a screen smaller than the frame.
    QCOMPARE(centredOrigin(QSizeF(3000, 2000), QSizeF(6405, 3930)), QPointF(-1702.5, -965));
}

void tst_shell::frame_starts_centred_and_empty()
{
    Frame frame;
    QCOMPARE(frame.window->windowTitle(), QStringLiteral("Pelvaro"));
    QVERIFY(!frame.window->windowIcon().isNull());
    // This also holds when no display name was set, because Qt then answers with the application
    // name.
    QVERIFY(QApplication::applicationDisplayName() == QApplication::applicationName());
    QVERIFY(frame.openChildren().isEmpty());
    // The measure is that of the workspace inside the frame, converted by the frame's own twips so
    // that it follows the scale in use.
    QCOMPARE(frame.window->mdiArea()->size(), frame.window->context().twips.size(6285, 3195));

    const QRect screen = frame.window->screen()->geometry();
    const QRect outer = frame.window->frameGeometry();
    // One pixel of play, because the centre of a QRect is a whole number. A frame 427 wide on a
    // screen 1024 wide leaves 597, and half of that is 298.5: at 298 the centres agree on 511, at
    // 299 they differ by one.
    QVERIFY2(qAbs(outer.center().x() - screen.center().x()) <= 1 && qAbs(outer.center().y() - screen.center().y()) <= 1,
             qPrintable(QStringLiteral("frame at %1,%2").arg(outer.x()).arg(outer.y())));

    frame.trigger(u"mnuModel"_qs);
    // value(0) gives null for an empty list, so a window that did not open fails the next check
    // instead of stopping the run inside the list.
    QMdiSubWindow* model = frame.openChildren().value(0);
    QVERIFY(model);
    QCOMPARE(model->pos(), QPoint(0, 0));
    // Focus may arrive only with later events, so this waits for it instead of looking once.
    QTRY_COMPARE(QApplication::focusWidget(), find(model, u"txtSubjectSize"_qs));
}

void tst_shell::menu_bar_has_every_command_in_order()
{
    Frame frame;
    // The ampersands are part of the comparison: they set the letters that other tests press, such
    // as C for the Calculate menu and M for Model.
    const QList<QPair<QString, QStringList>> expected {
        {u"&File"_qs, {u"E&xit"_qs}},
        {u"&Calculate"_qs, {u"&Model"_qs, u"&Scale"_qs, u"S&ubject"_qs, u"Scale C&onversion"_qs}},
        {u"&About"_qs, {u"&Instructions"_qs, u"P&elvaro"_qs}},
    };
    const QStringList menuNames {u"mnuFile"_qs, u"mnuCalculate"_qs, u"mnuAbout"_qs};
    const QStringList commandNames {u"mnuExit"_qs, u"mnuModel"_qs, u"mnuScale"_qs, u"mnuSubject"_qs,
                                    u"mnuConversion"_qs, u"mnuInstructions"_qs, u"mnuPelvaro"_qs};

    const QList<QAction*> menus = frame.window->menuBar()->actions();
    // The sizes are compared first because the loop uses the same index into both lists; a failed
    // QCOMPARE leaves the test before an index can run past the end.
    QCOMPARE(menus.size(), expected.size());
    QStringList names;
    for (int i = 0; i < menus.size(); ++i) {
        QCOMPARE(menus[i]->text(), expected[i].first);
        QCOMPARE(menus[i]->menu()->objectName(), menuNames[i]);
        QStringList captions;
        for (QAction* command : menus[i]->menu()->actions()) {
            QVERIFY(!command->isSeparator());
            QVERIFY(command->shortcut().isEmpty());
            captions << command->text();
            // The names run on across all menus, so the single comparison after the loop checks
            // their order over the whole bar.
            names << command->objectName();
        }
        QCOMPARE(captions, expected[i].second);
    }
    QCOMPARE(names, commandNames);
}

void tst_shell::each_command_opens_its_window_and_closes_the_other_data()
{
    addColumns<QString, QString, QString, QString>({"first", "firstWindow", "second", "secondWindow"});
    // All ordered pairs, a command with itself included, so n commands make n * n rows. The pairs
    // of equals test that the window is kept, the others that it is replaced.
    for (const ChildCommand& a : childCommands)
        for (const ChildCommand& b : childCommands)
            QTest::addRow("%s then %s", qPrintable(a.command), qPrintable(b.command))
                << a.command << a.window << b.command << b.window;
}

void tst_shell::each_command_opens_its_window_and_closes_the_other()
{
    QFETCH(QString, first);
    QFETCH(QString, firstWindow);
    QFETCH(QString, second);
    QFETCH(QString, secondWindow);

    Frame frame;
    frame.trigger(first);
    QCOMPARE(frame.openChildren().size(), 1);
    // A QPointer turns null when its object is destroyed, which lets the end of the test tell a
    // deleted window from one that is merely hidden.
    QPointer<QMdiSubWindow> before = frame.openChildren().constFirst();
    QCOMPARE(before->objectName(), firstWindow);

    frame.trigger(second);
    const QList<QMdiSubWindow*> open = frame.openChildren();
    QCOMPARE(open.size(), 1);
    QCOMPARE(open.constFirst()->objectName(), secondWindow);
    QCOMPARE(open.constFirst()->pos(), QPoint(0, 0));
    // The same command must leave the very same object in place, not an equal new one. Another
    // command must destroy the old window, which may take a turn of the event loop, hence the
    // wait.
    if (first == second)
        QCOMPARE(open.constFirst(), before.data());
    else
        QTRY_VERIFY(!before); // closed and discarded
}

void tst_shell::the_same_command_keeps_the_entries()
{
    Frame frame;
    QMdiSubWindow* model = frame.open(u"mnuModel"_qs, u"frmModel"_qs);
    typeInto(find<QLineEdit>(model, u"txtSubjectSize"_qs), u"10"_qs);
    frame.trigger(u"mnuModel"_qs);
    // Comparing the pointers shows that no second window was made in the first one's place.
    QCOMPARE(frame.openChildren(), QList<QMdiSubWindow*> {model});
    QCOMPARE(find<QLineEdit>(model, u"txtSubjectSize"_qs)->text(), u"10"_qs);

    // Another window in between discards them.
    frame.trigger(u"mnuPelvaro"_qs);
    QMdiSubWindow* reopened = frame.open(u"mnuModel"_qs, u"frmModel"_qs);
    QVERIFY(find<QLineEdit>(reopened, u"txtSubjectSize"_qs)->text().isEmpty());
}

void tst_shell::exit_and_close_box_end_the_program_data()
{
    QTest::addColumn<bool>("byExit");
    QTest::newRow("File > Exit") << true;
    QTest::newRow("close box") << false;
}

void tst_shell::exit_and_close_box_end_the_program()
{
    // Both rows start with a child window and the Instructions window open, so that the end of the
    // program has to take both with it. The closing is queued before exec() starts, because exec()
    // does not return until the loop ends.
    QFETCH(bool, byExit);
    Frame frame;
    frame.trigger(u"mnuModel"_qs);
    frame.trigger(u"mnuInstructions"_qs);
    // The program's own event loop, as main runs it: it ends once the
    // frame is closed, or else the guard ends it with another status.
    QTimer::singleShot(0, frame.window.get(), [&] {
        if (byExit)
            frame.trigger(u"mnuExit"_qs);
        else
            frame.window->close();
    });
    QTimer guard;
    guard.setSingleShot(true);
    // If closing the frame does not end the loop, exec() returns 1 after five seconds and the
    // comparison with 0 fails, where otherwise the test would hang.
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    guard.stop();
    QVERIFY(frame.window->isHidden());
    QTRY_VERIFY(frame.window->mdiArea()->subWindowList().isEmpty());
    // Hidden is enough here: the list of top-level widgets also holds windows that are closed but
    // not yet deleted.
    for (const QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(window->isHidden(), qPrintable(window->objectName()));
}

void tst_shell::ctrl_f4_closes_the_active_child_window_data()
{
    addColumns<QString, QString>({"command", "window"});
    for (const ChildCommand& child : childCommands)
        QTest::newRow(qPrintable(child.window)) << child.command << child.window;
}

void tst_shell::ctrl_f4_closes_the_active_child_window()
{
    QFETCH(QString, command);
    QFETCH(QString, window);
    Frame frame;
    MessageRecorder recorder;
    frame.trigger(u"mnuInstructions"_qs);
    QPointer<QMdiSubWindow> child = frame.open(command, window);
    // Qt Test delivers a key to the widget it is given, wherever the focus is. The target is
    // therefore looked up at each press, the way a real keyboard would find it, with the active
    // window as the fallback when nothing has focus.
    const auto pressCtrlF4 = [&] {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QTest::keyClick(target, Qt::Key_F4, Qt::ControlModifier);
    };

    // In the Instructions window the key is not the frame's.
    QWidget* instructions = openInstructions().value(0);
    QVERIFY(instructions);
    instructions->activateWindow();
    // A tool window counts as active as soon as it is shown; the keys go to
    // it only once it is the application's active window.
    QTRY_COMPARE(QApplication::activeWindow(), instructions);
    pressCtrlF4();
    // That something does not happen cannot be waited for with QTRY, so the pending events are let
    // through first and the state is checked once afterwards.
    settle();
    QVERIFY(child);
    QCOMPARE(openInstructions().size(), 1);

    // The same key is now pressed with the frame active, and this time the child must go.
    frame.window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), frame.window.get());
    pressCtrlF4();
    QTRY_VERIFY(!child);
    // Nothing else changes: the frame and the Instructions window stay,
    // nothing opens in the child's place, no message comes up.
    QVERIFY(frame.openChildren().isEmpty());
    QVERIFY(frame.window->isVisible());
    QCOMPARE(openInstructions().size(), 1);
    QCOMPARE(recorder.messages, QStringList());

    // With no child window left, it does nothing.
    pressCtrlF4();
    settle();
    QVERIFY(frame.window->isVisible());
    QCOMPARE(openInstructions().size(), 1);
    QVERIFY(frame.openChildren().isEmpty());
}

void tst_shell::alt_c_opens_the_menu_when_no_calculator_is_active()
{
    Frame frame;
    // No child window is open here, so Alt+C is left to the menu bar, where C is the letter of the
    // Calculate menu.
    QTest::keyClick(frame.window.get(), Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(frame.window->menuBar()->activeAction()->text(), u"&Calculate"_qs);
    // Inside an open menu the letter works without Alt.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_M);
    QTRY_COMPARE(frame.openChildren().size(), 1);
    QCOMPARE(frame.openChildren().constFirst()->objectName(), u"frmModel"_qs);
}

void tst_shell::menus_open_by_f10_and_lone_alt_over_a_calculator()
{
    Frame frame;
    MessageRecorder recorder;
    QMdiSubWindow* model = frame.open(u"mnuModel"_qs, u"frmModel"_qs);
    auto* size = find<QLineEdit>(model, u"txtSubjectSize"_qs);
    // The focus must have arrived before the first key, since the lambda later compares against
    // this same entry.
    QTRY_COMPARE(QApplication::focusWidget(), size);

    // Both ways into the menus go through the same steps, so F10 and a lone Alt are held to the
    // same result. The focus is set on the entry anew each time, which makes the second pass
    // independent of where the first ended.
    const auto openCalculateBy = [&](const std::function<void()>& enterMenus) {
        size->setFocus();
        enterMenus();
        QTRY_COMPARE(QApplication::focusWidget(), frame.window->menuBar());
        // A plain C, because the bar now has the keyboard and takes letters without Alt.
        QTest::keyClick(frame.window->menuBar(), Qt::Key_C);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(frame.window->menuBar()->activeAction()->text(), u"&Calculate"_qs);
        // Two Escapes are needed: the first closes the open menu, the second takes the keyboard
        // out of the bar.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTest::keyClick(frame.window->menuBar(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // The keyboard is back where it was.
        QTRY_COMPARE(QApplication::focusWidget(), size);
    };
    openCalculateBy([&] { QTest::keyClick(size, Qt::Key_F10); });
    openCalculateBy([&] {
        // Alt counts as alone because no other key comes between its press and its release.
        QTest::keyPress(size, Qt::Key_Alt);
        QTest::keyRelease(size, Qt::Key_Alt, Qt::AltModifier);
    });
    QVERIFY(find<QLabel>(model, u"lblModelResult(0)"_qs)->text().isEmpty()); // nothing was computed
    QCOMPARE(recorder.messages, QStringList());
}

void tst_shell::f10_enters_the_menus_as_a_lone_alt_does_data()
{
    QTest::addColumn<bool>("overCalculator");
    QTest::addColumn<QList<int>>("keys"); // after F10
    QTest::addColumn<QString>("highlighted");
    QTest::addColumn<bool>("opened");
    // Each case runs twice, once with nothing open in the frame and once with the focus in a
    // calculator's entry, and must end the same way in both.
    for (const bool over : {false, true}) {
        const char* where = over ? "over a calculator" : "over the bare frame";
        QTest::addRow("F10 alone, %s", where) << over << QList<int> {} << u"&File"_qs << false;
        QTest::addRow("Right, %s", where) << over << QList<int> {Qt::Key_Right} << u"&Calculate"_qs << false;
        // File is the first menu and About the last, so one step left from File comes round to
        // About.
        QTest::addRow("Left wraps, %s", where) << over << QList<int> {Qt::Key_Left} << u"&About"_qs << false;
        QTest::addRow("Down opens, %s", where) << over << QList<int> {Qt::Key_Down} << u"&File"_qs << true;
        // Right moves from File to Calculate without opening it; Return then opens the menu
        // highlighted at that moment.
        QTest::addRow("Return opens, %s", where) << over << QList<int> {Qt::Key_Right, Qt::Key_Return} << u"&Calculate"_qs << true;
        QTest::addRow("a letter opens, %s", where) << over << QList<int> {Qt::Key_A} << u"&About"_qs << true;
        // No menu has a digit as its letter, so the highlight stays on File and nothing opens.
        QTest::addRow("a digit is no menu, %s", where) << over << QList<int> {Qt::Key_7} << u"&File"_qs << false;
    }
}

// F10 highlights the first menu without opening it, the arrows move, and
// Escape leaves the menus with the keyboard where it was.
void tst_shell::f10_enters_the_menus_as_a_lone_alt_does()
{
    QFETCH(bool, overCalculator);
    QFETCH(QList<int>, keys);
    QFETCH(QString, highlighted);
    QFETCH(bool, opened);
    Frame frame;
    MessageRecorder recorder;
    QMenuBar* bar = frame.window->menuBar();
    // Null stands for the bare frame, where no widget is expected to have the focus; the check
    // after Escape then compares with null as well.
    QWidget* before = nullptr;
    if (overCalculator) {
        QMdiSubWindow* model = frame.open(u"mnuModel"_qs, u"frmModel"_qs);
        before = find<QLineEdit>(model, u"txtSubjectSize"_qs);
        QTRY_COMPARE(QApplication::focusWidget(), before);
    }
    // The reference picture has to be taken after the child window is open and before F10, so that
    // the highlight is the only difference left to find.
    const QImage plain = bar->grab().toImage();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : frame.window.get(), Qt::Key_F10);
    QTRY_COMPARE(QApplication::focusWidget(), bar);
    // Once a menu is open it takes the keys, as it would from a real keyboard; until then they go
    // to the bar.
    for (const int key : keys)
        QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : bar, Qt::Key(key));
    QVERIFY(bar->activeAction());
    QCOMPARE(bar->activeAction()->text(), highlighted);
    QCOMPARE(QApplication::activePopupWidget() != nullptr, opened);
    // The bar can hold an active action without drawing it as such, so the picture is checked
    // besides activeAction().
    QCOMPARE(litMenus(bar, plain), QStringList {highlighted}); // and it shows

    // Escape closes the open menu, then leaves the bar.
    if (opened) {
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_VERIFY(!bar->activeAction());
    QTRY_COMPARE(QApplication::focusWidget(), before);
    QCOMPARE(litMenus(bar, plain), QStringList());
    // Going through the menus must neither open a window nor close the one that was there.
    QCOMPARE(frame.openChildren().size(), overCalculator ? 1 : 0);
    QCOMPARE(recorder.messages, QStringList());
}

void tst_shell::workspace_scrolls_to_a_child_that_does_not_fit()
{
    Frame frame;
    QMdiSubWindow* model = frame.open(u"mnuModel"_qs, u"frmModel"_qs);
    const QMdiArea* area = frame.window->mdiArea();
    QScrollBar* across = area->horizontalScrollBar();
    QScrollBar* down = area->verticalScrollBar();
    QVERIFY(!across->isVisible() && !down->isVisible()); // it fits at first

    // Scrolled to either end, that end of the window is in view, and the
    // window still stands in the corner of the scrolled workspace.
    const auto verifyScrollsOver = [&](const QMdiSubWindow* window) {
        across->triggerAction(QAbstractSlider::SliderToMaximum);
        down->triggerAction(QAbstractSlider::SliderToMaximum);
        // Both bars must really have moved. At a value of 0 the position check below would hold
        // without any scrolling.
        QVERIFY(across->value() > 0 && down->value() > 0);
        // A child's geometry is relative to the viewport, so its last pixel is in view when the
        // viewport's own rectangle contains it.
        QTRY_VERIFY2(area->viewport()->rect().contains(window->geometry().bottomRight()),
                     qPrintable(QStringLiteral("%1 ends at %2,%3")
                                    .arg(window->objectName())
                                    .arg(window->geometry().right())
                                    .arg(window->geometry().bottom())));
        // Scrolling moves the children the opposite way: with the bars at 120 and 80, a window in
        // the corner of the workspace stands at -120, -80.
        QCOMPARE(window->pos(), -QPoint(across->value(), down->value()));
        across->triggerAction(QAbstractSlider::SliderToMinimum);
        down->triggerAction(QAbstractSlider::SliderToMinimum);
        QTRY_COMPARE(window->pos(), QPoint(0, 0));
    };
    // Half the size in each direction leaves too little room both ways, so both bars have to
    // appear.
    frame.window->resize(frame.window->size() / 2);
    QTRY_VERIFY(across->isVisible() && down->isVisible());
    verifyScrollsOver(model);
    // A failed check inside the lambda returns only from the lambda. Without this test the steps
    // below would go on from a state already known to be wrong.
    if (QTest::currentTestFailed())
        return;

    // A window opened while the workspace is scrolled takes the same corner.
    across->triggerAction(QAbstractSlider::SliderToMaximum);
    down->triggerAction(QAbstractSlider::SliderToMaximum);
    QMdiSubWindow* about = frame.open(u"mnuPelvaro"_qs, u"frmAbout"_qs);
    // The expected place is read from the bars after the window has opened, because another
    // window's size can change their range and with it their value.
    QTRY_COMPARE(about->pos(), -QPoint(across->value(), down->value()));
    verifyScrollsOver(about);
    if (QTest::currentTestFailed())
        return;

    // Back at its hinted size the frame has room for the window again, so both bars must go and
    // the window must return to 0, 0.
    frame.window->resize(frame.window->sizeHint());
    QTRY_VERIFY(!across->isVisible() && !down->isVisible());
    QTRY_COMPARE(about->pos(), QPoint(0, 0));
}

void tst_shell::no_caption_is_clipped_data()
{
    // The number is added to the point size, so 0 tests the font as it is.
    QTest::addColumn<int>("pointSizeIncrease");
    QTest::newRow("default font") << 0;
    QTest::newRow("larger font") << 4;
    QTest::newRow("much larger font") << 9;
    QTest::newRow("huge font") << 14;
}

void tst_shell::no_caption_is_clipped()
{
    QFETCH(int, pointSizeIncrease);
    // The font is enlarged before the frame is built, so that the layout is made with it. The
    // result is held in a variable, though nothing reads it, to last until the end of the test.
    const auto restore = enlargedFont(pointSizeIncrease);

    Frame frame;
    // 1/15 pixel per twip is the scale at 96 dots per inch, as an inch has 1440 twips. A larger
    // font may raise it, but it must not fall below.
    QVERIFY(frame.window->context().twips.pixelsPerTwip() >= 1.0 / 15.0);
    // Problems are gathered instead of stopping at the first, so that one failed run lists every
    // caption and window that does not fit.
    QStringList clipped;
    const auto checkCaptions = [&](const QString& name, const QWidget* controls) {
        for (const QWidget* widget : controls->findChildren<QWidget*>())
            if (const QString problem = clippedCaption(widget); !problem.isEmpty())
                clipped << name + u": "_qs + problem;
    };
    // The viewport's rectangle starts at 0, 0, the same coordinates in which the children's
    // geometry is given, so the two can be compared directly.
    const QRect workspace = frame.window->mdiArea()->viewport()->rect();
    for (const ChildCommand& child : childCommands) {
        QMdiSubWindow* window = frame.open(child.command, child.window);
        checkCaptions(child.window, window->widget());
        // Title bar and border included, the window fits in the frame.
        if (!workspace.contains(window->geometry()))
            clipped << QStringLiteral("%1 is %2x%3 in a workspace of %4x%5")
                           .arg(child.window)
                           .arg(window->width())
                           .arg(window->height())
                           .arg(workspace.width())
                           .arg(workspace.height());
    }
    // The Instructions window is not a child of the workspace, so the loop above does not reach
    // it, and only its captions are checked.
    frame.trigger(u"mnuInstructions"_qs);
    const QList<QWidget*> instructions = openInstructions();
    QCOMPARE(instructions.size(), 1);
    checkCaptions(u"frmInstructions"_qs, instructions.constFirst());
    QCOMPARE(clipped, QStringList());
}

void tst_shell::twips_keep_the_proportions_of_the_tables()
{
    // Measured on a real window: the client and the controls in it keep the
    // proportions of the table, and a twip is never less than 1/15 pixel.
    Frame frame;
    QMdiSubWindow* model = frame.open(u"mnuModel"_qs, u"frmModel"_qs);
    const QWidget* client = model->widget();
    // 6135 / 15 is exactly 409 pixels, the least width the client may have.
    QVERIFY2(client->width() >= 6135 / 15, qPrintable(QString::number(client->width())));
    // At the smallest scale the client is 409 by 164, a ratio of 2.494 as in the table. One pixel
    // more in height gives 409 / 165 = 2.479, which is already outside the tolerance.
    QVERIFY(qAbs(client->width() / double(client->height()) - 6135.0 / 2460.0) < 0.01);
    const QWidget* size = find(model, u"txtSubjectSize"_qs);
    const QWidget* frameBox = find(model, u"fraSubjectInput"_qs);
    // Each control is measured against what contains it, so the checks hold at any scale. At 1/15
    // the box is 129 of 409 pixels wide, or 0.315, and the entry in it is 113 of 129, or 0.876.
    QVERIFY(qAbs(frameBox->width() / double(client->width()) - 1935.0 / 6135.0) < 0.01);
    QVERIFY(qAbs(size->width() / double(frameBox->width()) - 1695.0 / 1935.0) < 0.01);
    QVERIFY(qAbs(size->height() / double(frameBox->height()) - 285.0 / 1815.0) < 0.01);
}

// Supplies main() with the application object and runs the class. The moc file is included after
// it because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_shell)
#include "tst_shell.moc"
