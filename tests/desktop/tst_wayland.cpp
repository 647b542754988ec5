// SPDX-License-Identifier: MIT
// The program on Wayland, under a compositor of its own: the frame appears
// as the program starts it, a calculator opened from its menu computes, and
// a message box keeps the frame from the user's input until it is closed.
#include "../windows/guiSupport.h"

#include <QMessageBox>
#include <QSignalSpy>

#include <cstdio>
#include <cstdlib>

using namespace pelvaro;
using namespace pelvaro::test;

class tst_wayland final : public QObject {
    Q_OBJECT

private slots:
    void the_frame_computes_and_keeps_its_box_modal_data();
    void the_frame_computes_and_keeps_its_box_modal();
};

void tst_wayland::the_frame_computes_and_keeps_its_box_modal_data()
{
    // The captions of the suites' sample entries, 10 and 72.
    addColumns<QString, QString, QString, QString, QString>({"window", "result", "caption", "emptied", "message"});
    QTest::newRow("Model") << u"frmModel"_qs << u"lblModelResult(0)"_qs << u"0.14 meters"_qs << u"txtScale"_qs
                           << u"Enter the Model's Scale"_qs;
    QTest::newRow("Scale") << u"frmScale"_qs << u"lblScaleAnswer"_qs << u"1/7"_qs << u"txtSubjectSize"_qs
                           << u"Enter the Subject's Actual Size"_qs;
}

void tst_wayland::the_frame_computes_and_keeps_its_box_modal()
{
    QFETCH(QString, window);
    QFETCH(QString, result);
    QFETCH(QString, caption);
    QFETCH(QString, emptied);
    QFETCH(QString, message);
    QCOMPARE(QGuiApplication::platformName(), u"wayland"_qs);

    // As the program starts its frame.
    frmMDI frame;
    frame.show();
    // Exposed once the compositor has configured its surface. A headless
    // compositor has no keyboard, so nothing becomes active.
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    find<QAction>(&frame, commandOf(window))->trigger();
    QMdiSubWindow* child = nullptr;
    QTRY_VERIFY((child = frame.mdiArea()->activeSubWindow()) && child->objectName() == window);
    QVERIFY(QTest::qWaitForWindowExposed(child));
    compute(child);
    QCOMPARE(find<QLabel>(child, result)->text(), caption);

    // A failed check: its box is the modal window, and a click on the frame's
    // compute button meanwhile, as the platform delivers it, reaches nothing.
    auto* button = find<QPushButton>(child, calculatorTable(window).compute);
    typeInto(find<QLineEdit>(child, emptied), QString());
    QSignalSpy clicks(button, &QPushButton::clicked);
    bool inspected = false;
    whenUp(QApplication::activeModalWidget, [&](QWidget* up) {
        inspected = true;
        auto* box = qobject_cast<QMessageBox*>(up);
        QVERIFY(box);
        QCOMPARE(box->text(), message);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QCOMPARE(QGuiApplication::modalWindow(), box->windowHandle());
        const QPoint at = button->mapTo(&frame, button->rect().center());
        QTest::mouseClick(frame.windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(clicks.count(), 0);
    });
    click(button);
    QVERIFY(inspected);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(find<QLabel>(child, result)->text(), caption);
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tst_wayland test;
    QTEST_SET_MAIN_SOURCE_PATH
    const int failures = QTest::qExec(&test, argc, argv);
    // Once in some 40 runs Qt 6.4's Wayland client hangs tearing down its
    // connection (its event thread waits in wl_display_read_events for
    // good); the verdict is in by then, so the process ends without it.
    std::fflush(nullptr);
    std::_Exit(failures);
}

#include "tst_wayland.moc"
