// SPDX-License-Identifier: MIT
// What the platform door answers where the windows are not on X11: Qt's
// offscreen platform with the X11 door built in, and the plain door built
// where X11 is absent. Neither can tell a window manager or its
// decorations, and both say so at once rather than keep the frame waiting.
#include "platform/platform.h"

#include "../lib/dataTables.h"

#include <QApplication>
#include <QFileInfo>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

using namespace pelvaro;
using pelvaro::test::addColumns;

namespace {

// Where no X server is asked, a display name cannot be refused.
#if defined(PELVARO_PLAIN_DOOR)
constexpr bool unservedDisplayAnswers = true;
#else
constexpr bool unservedDisplayAnswers = false;
#endif

// An X display number with no server behind it on this machine.
QByteArray deadDisplay()
{
    for (int number = 4711;; ++number)
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            return ":" + QByteArray::number(number);
}

} // namespace

class tst_platform final : public QObject {
    Q_OBJECT

private slots:
    void no_window_manager_is_known_data();
    void no_window_manager_is_known();
    void frame_margins_are_answered_at_once_with_nothing_data();
    void frame_margins_are_answered_at_once_with_nothing();
    void a_display_is_answered_data();
    void a_display_is_answered();
};

void tst_platform::no_window_manager_is_known_data()
{
    QTest::addColumn<int>("asked");
    // Asked again, the answer is the one kept.
    QTest::newRow("asked once") << 1;
    QTest::newRow("asked three times") << 3;
}

void tst_platform::no_window_manager_is_known()
{
    QFETCH(int, asked);
    for (int i = 0; i < asked; ++i)
        QCOMPARE(platform::windowManager(), platform::WindowManager::Unknown);
}

void tst_platform::frame_margins_are_answered_at_once_with_nothing_data()
{
    addColumns<bool, bool>({"window", "shown"});
    QTest::newRow("a created window") << true << false;
    QTest::newRow("a shown window") << true << true;
    QTest::newRow("no window") << false << false;
}

void tst_platform::frame_margins_are_answered_at_once_with_nothing()
{
    QFETCH(bool, window);
    QFETCH(bool, shown);
    std::unique_ptr<QWidget> frame;
    if (window) {
        frame = std::make_unique<QWidget>();
        frame->resize(200, 100);
        frame->winId();
        if (shown)
            frame->show();
    }
    int answers = 0;
    std::optional<QMargins> answered = QMargins(1, 1, 1, 1);
    platform::askFrameMargins(frame ? frame->windowHandle() : nullptr, [&](std::optional<QMargins> margins) {
        ++answers;
        answered = margins;
    });
    // At once: the frame's show waits for this answer.
    QCOMPARE(answers, 1);
    QVERIFY2(!answered, "decorations that no window manager announced");
    // Nothing queued answers again.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(answers, 1);
}

void tst_platform::a_display_is_answered_data()
{
    addColumns<QByteArray, bool>({"display", "answers"});
    QTest::newRow("a display nobody serves") << deadDisplay() << unservedDisplayAnswers;
    QTest::newRow("a name that is no display") << QByteArray("no display here") << unservedDisplayAnswers;
}

void tst_platform::a_display_is_answered()
{
    QFETCH(QByteArray, display);
    QFETCH(bool, answers);
    QCOMPARE(platform::displayAnswers(display), answers);
}

QTEST_MAIN(tst_platform)
#include "tst_platform.moc"
