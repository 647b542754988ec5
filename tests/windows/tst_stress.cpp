// SPDX-License-Identifier: MIT
// A long seeded random sequence of user actions on the real frame, with the
// real message boxes, checking after every action what must always hold.
// PELVARO_STRESS_ACTIONS and PELVARO_STRESS_SEED set the run; a violation
// names the seed and the step, and the same two replay it;
// PELVARO_STRESS_TRACE prints every action as it goes.
#include "guiSupport.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// What users type: the help's examples, the edge cases of the rules, and
// what a paste may bring.
const QStringList realisticTexts {
    u"10"_qs, u"72"_qs, u"48"_qs, u"0.5"_qs, u"2.54"_qs, u"100"_qs, u"1e3"_qs, u"0"_qs, u"-0"_qs, u"-5"_qs,
    u"5-"_qs, u"1e-3"_qs, u"-72"_qs, u"kestrune"_qs, u"KESTRUNE"_qs, u"Corin Ashdale"_qs, u" kestrune"_qs,
    u"abc"_qs, u"12abc"_qs, u" "_qs, u"1,5"_qs, u"1.000,5"_qs, u"1e308"_qs, u"1.7976931348623157e306"_qs,
    u"1e-400"_qs, u"-1e-400"_qs, u"1e300"_qs, u"1e-300"_qs, u"99999999999999999999"_qs, u"inf"_qs, u"nan"_qs,
    u"0x1A"_qs, u"\u00a012"_qs, u"7\u066b5"_qs};
const QString randomCharacters = u"0123456789012345678.,eE-+ abckx\u00e9\u066b\u00a0"_qs;
const QStringList menuCommands {u"mnuModel"_qs, u"mnuScale"_qs, u"mnuSubject"_qs, u"mnuConversion"_qs,
                                u"mnuPelvaro"_qs, u"mnuInstructions"_qs};
const QRegularExpression nonFinite(u"\\b(inf|infinity|nan)\\b"_qs, QRegularExpression::CaseInsensitiveOption);

qint64 environmentNumber(const char* name, qint64 fallback)
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

bool shown(const QWidget* widget) { return !widget->isHidden(); }

// The offscreen platform says on every raise and resize that it cannot;
// thousands of those would use up Qt Test's count of warnings and hide the
// run's own report.
QtMessageHandler testHandler = nullptr;
void dropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith(u"This plugin does not support"_qs))
        return;
    testHandler(type, context, text);
}

class Driver final {
public:
    Driver(quint64 seed, qint64 actions)
        : m_seed(seed)
        , m_actions(actions)
        , m_random(seed)
    {
    }

    // Runs every action and returns the first violation, or nothing.
    QString run()
    {
        openFrame();
        QTimer::singleShot(0, &m_loop, [this] { tick(); });
        m_loop.exec();
        if (m_frame)
            m_frame->close();
        m_frame.reset();
        return m_failure;
    }

    // Keeps every action in `log`, for comparing two runs.
    void keepLog(QStringList* log) { m_log = log; }
    [[nodiscard]] qint64 steps() const { return m_step; }
    [[nodiscard]] int messageBoxes() const { return m_messageBoxes; }

private:
    // One action per turn of whichever event loop runs, a message box's
    // included. Each turn asks for the next with a timer of its own: Qt does
    // not fire a timer again inside its own slot, where a box's loop runs.
    void tick()
    {
        const bool finished = !m_failure.isEmpty() || m_step >= m_actions;
        QWidget* modal = QApplication::activeModalWidget();
        if (finished && m_depth == 0 && !modal && !QApplication::activePopupWidget()) {
            m_loop.quit();
            return;
        }
        QTimer::singleShot(0, &m_loop, [this] { tick(); });
        // A box has just closed, or the user pauses: the procedure that was
        // running resumes first, as it does for a user.
        if (m_depth > 0 && !modal)
            return;
        // The user is still reading this box; whatever comes up meanwhile
        // is checked at once.
        if (modal && modal == m_reading) {
            check();
            if (m_failure.isEmpty())
                return;
        }
        ++m_depth;
        const auto leave = qScopeGuard([this] { --m_depth; });
        check();
        if (!m_failure.isEmpty() || finished) {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            else if (modal)
                modal->close();
            return;
        }
        ++m_step;
        if (QWidget* popup = QApplication::activePopupWidget())
            actOnPopup(popup);
        else if (modal)
            actOnModal(modal);
        else
            act();
        if (m_log)
            m_log->append(state());
        check();
    }

    // What the user sees after a step: the open window, the focus, every
    // entry's text and every button's state.
    QString state() const
    {
        QStringList parts;
        if (QApplication::activeModalWidget())
            parts << u"box"_qs;
        if (QWidget* focus = QApplication::focusWidget())
            parts << u"focus "_qs + focus->objectName();
        if (QMdiSubWindow* child = m_frame ? activeChild() : nullptr) {
            parts << child->objectName();
            for (const QLineEdit* entry : child->findChildren<QLineEdit*>())
                parts << entry->objectName() + u'=' + entry->text();
            for (const QAbstractButton* button : child->findChildren<QAbstractButton*>())
                if (button->isCheckable())
                    parts << button->objectName() + (button->isChecked() ? u"+"_qs : u"-"_qs);
            for (const QLabel* label : child->findChildren<QLabel*>())
                if (label->objectName().contains(u"Result"_qs) || label->objectName().contains(u"Answer"_qs))
                    parts << label->text();
        }
        return u"  "_qs + parts.join(u' ');
    }

    void check()
    {
        if (m_failure.isEmpty())
            if (const QString broken = violation(); !broken.isEmpty())
                fail(broken);
    }

    // A user takes a while to read a box or before the next action: what
    // is pending then has its effect. Pending, not timed: a replay must not
    // depend on how fast the machine runs, so the events already posted go
    // through and no clock is read. The length drawn keeps the sequence of
    // draws that the seed gives.
    void pause(QWidget* reading)
    {
        const int turns = 1 + below(110) / 10;
        note(u"pause for %1 turns"_qs.arg(turns));
        m_reading = reading;
        for (int i = 0; i < turns; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        m_reading = nullptr;
    }

    void fail(const QString& what)
    {
        m_failure = u"stress run with seed %1 failed at step %2: %3\nreplay: make stress SEED=%1 ACTIONS=%2\nlast actions:\n  %4"_qs
                        .arg(m_seed)
                        .arg(m_step)
                        .arg(what, m_recent.join(u"\n  "_qs));
    }

    void note(const QString& action)
    {
        m_recent << u"%1: %2"_qs.arg(m_step).arg(action);
        // Straight to the terminal: Qt Test stops its own output after a
        // few thousand messages.
        if (m_trace)
            std::fprintf(stderr, "%s\n", qPrintable(m_recent.constLast()));
        if (m_log)
            m_log->append(m_recent.constLast());
        if (m_recent.size() > 16)
            m_recent.removeFirst();
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    template <class T>
    T pick(const QList<T>& list) { return list.at(below(static_cast<int>(list.size()))); }

    void openFrame()
    {
        m_frame = std::make_unique<frmMDI>();
        m_frame->show();
    }

    [[nodiscard]] QList<QMdiSubWindow*> openChildren() const
    {
        QList<QMdiSubWindow*> open;
        for (QMdiSubWindow* child : m_frame->mdiArea()->subWindowList())
            if (shown(child))
                open << child;
        return open;
    }

    [[nodiscard]] QMdiSubWindow* activeChild() const
    {
        const auto open = openChildren();
        return open.isEmpty() ? nullptr : open.constFirst();
    }

    template <class T>
    QList<T*> controls(const QWidget* window) const
    {
        QList<T*> usable;
        for (T* widget : window->findChildren<T*>())
            if (widget->isVisibleTo(window) && widget->isEnabled())
                usable << widget;
        return usable;
    }

    QPushButton* button(const QWidget* window, bool compute) const
    {
        for (QPushButton* candidate : controls<QPushButton>(window)) {
            const QString name = candidate->objectName();
            if (compute ? name.startsWith(u"cmdCalc"_qs) : name.endsWith(u"Reset"_qs))
                return candidate;
        }
        return nullptr;
    }

    QWidget* focusTarget() const
    {
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused : m_frame.get();
    }

    QString typedText()
    {
        if (below(10) < 6)
            return pick(realisticTexts);
        QString text;
        for (int i = 0, n = 1 + below(12); i < n; ++i)
            text += randomCharacters.at(below(static_cast<int>(randomCharacters.size())));
        return text;
    }

    void act()
    {
        QMdiSubWindow* child = activeChild();
        const int roll = below(1000);
        if (roll < 3) {
            note(u"File > Exit"_qs);
            find<QAction>(m_frame.get(), u"mnuExit"_qs)->trigger();
            frameClosed();
        } else if (roll < 6) {
            note(u"close box of the frame"_qs);
            m_frame->close();
            frameClosed();
        } else if (roll < 80 || !child) {
            const QString command = pick(menuCommands);
            note(u"menu command "_qs + command);
            find<QAction>(m_frame.get(), command)->trigger();
        } else if (roll < 330) {
            typeIntoAnEntry(child);
        } else if (roll < 410) {
            static const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys {
                {Qt::Key_Backspace, {}}, {Qt::Key_Delete, {}}, {Qt::Key_Home, {}}, {Qt::Key_End, {}},
                {Qt::Key_Left, {}}, {Qt::Key_Right, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Backtab, Qt::ShiftModifier},
                {Qt::Key_Return, {}}, {Qt::Key_Enter, {}}, {Qt::Key_Escape, {}}, {Qt::Key_Space, {}},
                {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_End, Qt::ShiftModifier},
                {Qt::Key_S, Qt::AltModifier}, {Qt::Key_M, Qt::AltModifier}, {Qt::Key_D, Qt::AltModifier},
                {Qt::Key_B, Qt::AltModifier}, {Qt::Key_U, Qt::AltModifier}, {Qt::Key_O, Qt::AltModifier},
                {Qt::Key_R, Qt::AltModifier}, {Qt::Key_E, Qt::AltModifier}};
            const auto [key, modifiers] = pick(keys);
            QWidget* target = focusTarget();
            note(u"key %1 (modifiers %2) on %3"_qs.arg(key).arg(modifiers.toInt()).arg(target->objectName()));
            QTest::keyClick(target, key, modifiers);
        } else if (roll < 490) {
            clickOne(controls<QRadioButton>(child), u"option button"_qs);
        } else if (roll < 570) {
            clickOne(controls<QCheckBox>(child), u"check box"_qs);
        } else if (roll < 660) {
            if (QPushButton* compute = button(child, true)) {
                note(u"click "_qs + compute->objectName());
                click(compute);
            }
        } else if (roll < 750) {
            note(u"Alt+C on "_qs + focusTarget()->objectName());
            altKey(m_frame.get(), 'c');
        } else if (roll < 800) {
            computeInQuickSuccession(child);
        } else if (roll < 850) {
            if (QPushButton* reset = button(child, false)) {
                note(u"click "_qs + reset->objectName());
                click(reset);
            }
        } else if (roll < 880) {
            clickOne(controls<QPushButton>(child), u"push button"_qs);
        } else if (roll < 940) {
            note(u"close "_qs + child->objectName());
            child->close();
        } else if (roll < 970) {
            closeInstructions();
        } else {
            pause(nullptr);
        }
    }

    void typeIntoAnEntry(QMdiSubWindow* child)
    {
        const auto entries = controls<QLineEdit>(child);
        if (entries.isEmpty())
            return;
        QLineEdit* entry = pick(entries);
        const QString text = typedText();
        const bool replace = below(2) == 0;
        const bool atStart = below(2) == 0;
        note(u"type %1 into %2%3"_qs.arg(text, entry->objectName(),
                                         replace ? u" over its text"_qs : atStart ? u" at its start"_qs : u" at its end"_qs));
        click(entry);
        // Where a click puts the caret in a long text depends on how far the
        // box scrolled when it was last painted, which is the clock's doing;
        // the caret goes to an end instead.
        QTest::keyClick(entry, atStart ? Qt::Key_Home : Qt::Key_End);
        if (replace) {
            QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(entry, Qt::Key_Delete);
        }
        // Key by key; a letter no key of a US keyboard types comes as text.
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(entry, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    template <class T>
    void clickOne(const QList<T*>& candidates, const QString& kind)
    {
        if (candidates.isEmpty())
            return;
        T* widget = pick(candidates);
        note(u"click %1 %2"_qs.arg(kind, widget->objectName()));
        click(widget);
    }

    // A user who presses the key and clicks, or presses twice, faster than
    // the box can come up.
    void computeInQuickSuccession(QMdiSubWindow* child)
    {
        QPushButton* compute = button(child, true);
        if (!compute)
            return;
        switch (below(3)) {
        case 0:
            note(u"Alt+C then click "_qs + compute->objectName());
            altKey(m_frame.get(), 'c');
            click(compute);
            break;
        case 1:
            note(u"click "_qs + compute->objectName() + u" then Alt+C"_qs);
            click(compute);
            altKey(m_frame.get(), 'c');
            break;
        default:
            note(u"Alt+C twice"_qs);
            altKey(m_frame.get(), 'c');
            altKey(m_frame.get(), 'c');
            break;
        }
    }

    void closeInstructions()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == u"frmInstructions"_qs && shown(window)) {
                note(u"close the Instructions window"_qs);
                window->close();
            }
    }

    void actOnModal(QWidget* modal)
    {
        ++m_messageBoxes;
        QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
        switch (below(7)) {
        case 6: pause(modal); break;
        case 0: note(u"Return on the box"_qs); QTest::keyClick(target, Qt::Key_Return); break;
        case 1: note(u"Space on the box"_qs); QTest::keyClick(target, Qt::Key_Space); break;
        case 2: note(u"Escape on the box"_qs); QTest::keyClick(target, Qt::Key_Escape); break;
        case 3: note(u"Alt+C on the box"_qs); QTest::keyClick(target, Qt::Key_C, Qt::AltModifier); break;
        case 4:
            if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->button(QMessageBox::Ok)) {
                note(u"click OK on the box"_qs);
                click(box->button(QMessageBox::Ok));
                break;
            }
            [[fallthrough]];
        default: note(u"close the box"_qs); modal->close(); break;
        }
    }

    void actOnPopup(QWidget* popup)
    {
        if (below(2) == 0) {
            note(u"Escape on the open menu"_qs);
            QTest::keyClick(popup, Qt::Key_Escape);
        } else {
            note(u"close the open menu"_qs);
            popup->close();
        }
    }

    // The frame is gone: nothing of it may stay, the Instructions window
    // least of all. A new one takes its place for the next actions.
    void frameClosed()
    {
        QStringList left;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                left << (window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : window->objectName());
        if (!left.isEmpty()) {
            fail(u"still open after the frame closed: "_qs + left.join(u", "_qs));
            return;
        }
        m_frame.reset();
        openFrame();
    }

    QString violation() const
    {
        const auto open = openChildren();
        if (open.size() > 1) {
            QStringList names;
            for (const QMdiSubWindow* child : open)
                names << child->objectName();
            return u"%1 child windows open: %2"_qs.arg(open.size()).arg(names.join(u", "_qs));
        }
        QList<const QMessageBox*> boxes;
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (const auto* box = qobject_cast<const QMessageBox*>(window); box && box->isVisible())
                boxes << box;
        if (boxes.size() > 1) {
            QStringList texts;
            for (const QMessageBox* box : boxes)
                texts << box->text();
            return u"%1 message boxes at once: %2"_qs.arg(boxes.size()).arg(texts.join(u" | "_qs));
        }
        for (const QMessageBox* box : boxes)
            if (box->text().contains(nonFinite))
                return u"a message shows a non-finite number: "_qs + box->text();
        for (const QMdiSubWindow* child : open) {
            for (const QLabel* label : child->findChildren<QLabel*>())
                if (label->text().contains(nonFinite))
                    return u"%1 shows %2"_qs.arg(label->objectName(), label->text());
            if (const auto* small = child->findChild<QCheckBox*>(u"chkSmallSubject"_qs))
                if (const QString broken = scaleBoxDisagrees(child, small->isChecked()); !broken.isEmpty())
                    return broken;
        }
        return {};
    }

    // The visible box follows the check box, and the hidden one is empty.
    static QString scaleBoxDisagrees(const QMdiSubWindow* child, bool inverted)
    {
        const auto* normal = find<QLineEdit>(child, u"txtScale"_qs);
        const auto* invert = find<QLineEdit>(child, u"txtInvertScale"_qs);
        const auto* oneTo = find<QLabel>(child, u"lblOneTo"_qs);
        const auto* toOne = find<QLabel>(child, u"lblToOne"_qs);
        if (shown(normal) == inverted || shown(oneTo) == inverted || shown(invert) != inverted || shown(toOne) != inverted)
            return u"%1: the scale box's form disagrees with chkSmallSubject (%2)"_qs.arg(child->objectName(),
                                                                                         inverted ? u"checked"_qs : u"unchecked"_qs);
        const QLineEdit* hidden = inverted ? normal : invert;
        if (!hidden->text().isEmpty())
            return u"%1: the hidden %2 holds %3"_qs.arg(child->objectName(), hidden->objectName(), hidden->text());
        return {};
    }

    quint64 m_seed;
    qint64 m_actions;
    std::mt19937_64 m_random;
    std::unique_ptr<frmMDI> m_frame;
    qint64 m_step = 0;
    int m_depth = 0;
    int m_messageBoxes = 0;
    QString m_failure;
    QStringList m_recent;
    QEventLoop m_loop;
    QPointer<QWidget> m_reading;
    bool m_trace = qEnvironmentVariableIsSet("PELVARO_STRESS_TRACE");
    QStringList* m_log = nullptr;
};

} // namespace

class tst_stress final : public QObject {
    Q_OBJECT

private slots:
    void random_user_actions_keep_the_invariants();
    void a_seed_replays_the_same_actions();
};

void tst_stress::random_user_actions_keep_the_invariants()
{
    const auto seed = static_cast<quint64>(environmentNumber("PELVARO_STRESS_SEED", 20261222));
    const qint64 actions = environmentNumber("PELVARO_STRESS_ACTIONS", 5000);
    qInfo("stress run: seed %llu, %lld actions", static_cast<unsigned long long>(seed), static_cast<long long>(actions));
    testHandler = qInstallMessageHandler(dropPlatformNotes);
    const auto restore = qScopeGuard([] { qInstallMessageHandler(testHandler); });
    Driver driver(seed, actions);
    const QString failure = driver.run();
    qInfo("stress run: %lld actions done, %d of them on a message box", static_cast<long long>(driver.steps()),
          driver.messageBoxes());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_stress::a_seed_replays_the_same_actions()
{
    // Two runs of one seed, the second on a slower machine: a timer paints
    // every window again whenever the event loop turns, so any clock read by
    // the run would read other times. The same actions in the same order,
    // message boxes included.
    const auto seed = static_cast<quint64>(environmentNumber("PELVARO_STRESS_SEED", 20261222)) + 1;
    const qint64 actions = std::min<qint64>(environmentNumber("PELVARO_STRESS_ACTIONS", 5000), 1500);
    testHandler = qInstallMessageHandler(dropPlatformNotes);
    const auto restore = qScopeGuard([] { qInstallMessageHandler(testHandler); });
    std::array<QStringList, 2> logs;
    std::array<QString, 2> failures;
    for (int run = 0; run < 2; ++run) {
        QTimer busy;
        busy.setInterval(0);
        QObject::connect(&busy, &QTimer::timeout, [] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible())
                    window->grab();
        });
        if (run == 1)
            busy.start();
        Driver driver(seed, actions);
        driver.keepLog(&logs.at(run));
        failures.at(run) = driver.run();
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }
    QVERIFY(logs[0].size() > actions);
    QCOMPARE(failures[1], failures[0]);
    for (qsizetype i = 0; i < logs[0].size(); ++i)
        QCOMPARE(logs[1].value(i), logs[0].at(i));
    QCOMPARE(logs[1].size(), logs[0].size());
}

QTEST_MAIN(tst_stress)
#include "tst_stress.moc"
