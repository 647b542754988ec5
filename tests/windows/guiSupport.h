// SPDX-License-Identifier: MIT
// Shared fixtures of the GUI tests: a frame opened as the user would, a
// recorder in place of the message box, lookups by object name, and the
// checks every calculator window must pass alike.
#pragma once

#include "../lib/dataTables.h"
#include "guiTest.h"
#include "windows/frmMDI.h"
#include "windows/messageBox.h"
#include "windows/windowList.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

namespace pelvaro::test {

// Records every message instead of showing a modal box. `onMessage` runs at
// the moment the box would be up, to look at the window behind it.
class MessageRecorder final {
public:
    MessageRecorder()
        : m_previous(setMessagePresenter([this](QWidget*, const QString& text) {
            messages << text;
            if (onMessage)
                onMessage(text);
        }))
    {
    }
    ~MessageRecorder() { setMessagePresenter(std::move(m_previous)); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QStringList messages;
    std::function<void(const QString&)> onMessage;

private:
    MessagePresenter m_previous;
};

template <class T = QWidget>
T* find(const QObject* parent, const QString& name)
{
    T* found = parent->findChild<T*>(name);
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

struct ChildCommand {
    QString command;
    QString window;
};

// Every child window of the frame and the command that shows it, as the
// frame's own list has them.
inline const QList<ChildCommand> childCommands = [] {
    QList<ChildCommand> commands;
    for (const ChildWindowEntry& entry : childWindows())
        commands.append({QStringView(entry.command).toString(), QStringView(entry.window).toString()});
    return commands;
}();

// The command that shows a child window, by the frame's list.
inline QString commandOf(const QString& window)
{
    for (const ChildCommand& child : childCommands)
        if (child.window == window)
            return child.command;
    qFatal("no command opens %s", qPrintable(window));
}

// The Instructions windows on the screen, closed ones left out.
inline QList<QWidget*> openInstructions()
{
    QList<QWidget*> open;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == u"frmInstructions" && widget->isVisible())
            open << widget;
    return open;
}

// Fails the running test at once when a modal window comes up that no step
// announced (whenModalShown), and closes it: its event loop would otherwise
// hang the suite until the test timeout.
class ModalWatchdog final : public QObject {
public:
    using Report = std::function<void(const QString& what)>;

    static ModalWatchdog& instance()
    {
        static auto* dog = new ModalWatchdog(qApp);
        return *dog;
    }

    void expect() { ++m_expected; }
    void unexpect() { m_expected = std::max(0, m_expected - 1); }
    // Replaces what an unexpected window does to the test; returns the old.
    Report setReport(Report report) { return std::exchange(m_report, std::move(report)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !window->isModal())
            return false;
        if (m_expected > 0) {
            --m_expected;
            return false;
        }
        const auto* box = qobject_cast<QMessageBox*>(window);
        m_report(u"an unexpected modal window came up: %1 %2"_qs.arg(window->objectName(), box ? box->text() : QString()));
        QTimer::singleShot(0, window, [window] { window->close(); });
        return false;
    }

private:
    explicit ModalWatchdog(QObject* parent)
        : QObject(parent)
    {
        qApp->installEventFilter(this);
    }

    int m_expected = 0;
    Report m_report = [](const QString& what) { QTest::qFail(qPrintable(what), __FILE__, __LINE__); };
};

// A shown frame; closes and deletes it at the end of the test.
struct Frame final {
    Frame()
        : Frame(std::make_unique<frmMDI>())
    {
    }
    // Numbers as a locale with this decimal separator would write them.
    explicit Frame(const calc::NumberFormat& format)
        : Frame(std::make_unique<frmMDI>(format))
    {
    }
    explicit Frame(std::unique_ptr<frmMDI> frame)
        : window(std::move(frame))
    {
        ModalWatchdog::instance();
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the frame did not become active");
    }
    ~Frame()
    {
        if (window)
            window->close();
        window.reset();
        QApplication::processEvents();
    }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    void trigger(const QString& command) const { find<QAction>(window.get(), command)->trigger(); }

    // The child windows open in the frame, pending deletions left out.
    [[nodiscard]] QList<QMdiSubWindow*> openChildren() const
    {
        QList<QMdiSubWindow*> open;
        for (QMdiSubWindow* child : window->mdiArea()->subWindowList())
            if (!child->isHidden())
                open << child;
        return open;
    }

    // Opens the window of `command` and returns it; a closed one of the same
    // name may still await its deletion, so only an open one counts.
    template <class T = QMdiSubWindow>
    T* open(const QString& command, const QString& name) const
    {
        trigger(command);
        T* child = nullptr;
        for (QMdiSubWindow* candidate : openChildren())
            if (candidate->objectName() == name)
                child = qobject_cast<T*>(candidate);
        if (!child)
            qFatal("no open %s after %s", qPrintable(name), qPrintable(command));
        if (!QTest::qWaitForWindowExposed(child))
            qWarning("%s was not exposed", qPrintable(name));
        return child;
    }

    std::unique_ptr<frmMDI> window;
};

// A calculator as its window's table gives it: its controls by kind, each
// list in the table's order, which is the tab order.
struct CalculatorTable {
    QString command;
    QString window;
    QString title; // the command's caption, without its access key
    QStringList controls; // every row
    QStringList entries;
    // A frame's second text box: another form of its first one, shown
    // instead of it.
    QStringList otherForms;
    QList<QStringList> unitGroups;
    QStringList checks;
    QString compute; // the first push button, above Reset
    QString reset;
    QStringList results; // the labels without a caption of their own
    QStringList tabStops;
    // Each access key with the control it names: a frame's text box (the
    // next in the table), a check box or a button.
    QList<std::pair<QChar, QString>> accessKeys;
};

// The letter after a caption's lone "&", or nothing.
inline QChar captionKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

inline CalculatorTable calculatorTable(const ChildWindowEntry& entry)
{
    CalculatorTable table;
    table.command = QStringView(entry.command).toString();
    table.window = QStringView(entry.window).toString();
    table.title = QStringView(entry.caption).toString().remove(u'&');
    const std::vector<ControlSpec> rows = entry.controls();
    QString unitGroup;
    QChar pendingFrameKey;
    bool frameHasEntry = false;
    for (const ControlSpec& row : rows) {
        const QString name = QStringView(row.name).toString();
        table.controls << name;
        const QChar key = captionKey(QStringView(row.caption).toString());
        switch (row.kind) {
        case ControlKind::Frame:
            pendingFrameKey = key;
            frameHasEntry = false;
            continue;
        case ControlKind::TextBox:
            table.entries << name;
            if (frameHasEntry)
                table.otherForms << name;
            frameHasEntry = true;
            if (!pendingFrameKey.isNull())
                table.accessKeys.append({pendingFrameKey, name});
            pendingFrameKey = QChar();
            break;
        case ControlKind::OptionButton:
            if (const QString group = name.section(u'(', 0, 0); group != unitGroup) {
                unitGroup = group;
                table.unitGroups.append(QStringList());
            }
            table.unitGroups.last() << name;
            break;
        case ControlKind::CheckBox: table.checks << name; break;
        case ControlKind::PushButton: (table.compute.isEmpty() ? table.compute : table.reset) = name; break;
        case ControlKind::Label:
            if (row.caption.empty())
                table.results << name;
            continue;
        case ControlKind::Image: continue;
        }
        table.tabStops << name;
        if (!key.isNull() && row.kind != ControlKind::TextBox)
            table.accessKeys.append({key, name});
    }
    return table;
}

// The access key that reaches `name` in `table`'s window.
inline char accessKeyTo(const CalculatorTable& table, const QString& name)
{
    for (const auto& [letter, target] : table.accessKeys)
        if (target == name)
            return letter.toLatin1();
    qFatal("no access key reaches %s", qPrintable(name));
}

// Every calculator of the frame's list.
inline QList<CalculatorTable> calculatorTables()
{
    QList<CalculatorTable> tables;
    for (const ChildWindowEntry& entry : childWindows())
        if (entry.menu == ChildWindowEntry::Menu::Calculate)
            tables << calculatorTable(entry);
    return tables;
}

inline CalculatorTable calculatorTable(const QString& window)
{
    for (const CalculatorTable& table : calculatorTables())
        if (table.window == window)
            return table;
    qFatal("no calculator %s", qPrintable(window));
}

// The controls that Tab reaches from `from` in turn, back to it: the table's
// tab stops that show, a unit group at its selected button.
inline QStringList tabOrderFrom(const QMdiSubWindow* window, const CalculatorTable& table, const QString& from)
{
    QStringList stops;
    for (const QString& name : table.tabStops) {
        const QWidget* control = find(window, name);
        const auto* unit = qobject_cast<const QRadioButton*>(control);
        if (control->isVisibleTo(window) && (!unit || unit->isChecked()))
            stops << name;
    }
    const qsizetype at = stops.indexOf(from);
    return stops.mid(at + 1) + stops.mid(0, at + 1);
}

// Texts that compute in every calculator, its entries' in the table's order.
inline QString sampleEntry(qsizetype index)
{
    static const QStringList texts {u"10"_qs, u"72"_qs, u"48"_qs};
    return texts.value(index, u"1"_qs);
}

// The entries of `window` that show, as its table names them.
inline QList<QLineEdit*> shownEntries(const QMdiSubWindow* window, const CalculatorTable& table)
{
    QList<QLineEdit*> shown;
    for (const QString& name : table.entries)
        if (auto* edit = find<QLineEdit>(window, name); edit->isVisibleTo(window))
            shown << edit;
    return shown;
}

// Hands the window that the next step brings up (as `current` finds it) to
// `inspect`, then closes it whatever `inspect` found, so a failed check never
// leaves a modal loop running (the test would hang instead of failing). A
// timer polls for it, not a loop of waits: the window may open inside any
// event loop, a waiting poller's own too, and a poller blocked under it would
// never see it. `missing` runs if none comes up in time.
inline void whenUp(QWidget* (*current)(), std::function<void(QWidget*)> inspect, std::function<void()> missing = {})
{
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, current, deadline = QDeadlineTimer(5000), inspect = std::move(inspect), missing = std::move(missing)] {
        QWidget* window = current();
        if (!window && !deadline.hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        if (!window) {
            if (missing)
                missing();
            qWarning("no window came up");
            return;
        }
        const auto closeIt = qScopeGuard([window] { window->close(); });
        inspect(window);
    });
    poll->start();
}

// The modal box that the next step opens, announced to the watchdog.
inline void whenModalShown(std::function<void(QWidget*)> inspect)
{
    ModalWatchdog::instance().expect();
    whenUp(&QApplication::activeModalWidget, std::move(inspect), [] { ModalWatchdog::instance().unexpect(); });
}

// Lets what the steps so far have set going happen: posted events, pending
// deletions and the click of any button still animating a press. A check
// that something did not happen waits for these, not for a time.
inline void settle()
{
    QCoreApplication::sendPostedEvents();
    const auto pressing = [] {
        const QWidgetList widgets = QApplication::allWidgets();
        return std::ranges::any_of(widgets, [](const QWidget* widget) {
            const auto* button = qobject_cast<const QAbstractButton*>(widget);
            return button && button->isDown();
        });
    };
    QTRY_VERIFY(!pressing());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The application's font made `points` larger, until the guard goes.
[[nodiscard]] inline auto enlargedFont(int points)
{
    const QFont original = QApplication::font();
    QFont font = original;
    font.setPointSize(original.pointSize() + points);
    QApplication::setFont(font);
    return qScopeGuard([original] { QApplication::setFont(original); });
}

// Types into a text box as the user would, replacing what it held.
inline void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

inline void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

// Fills the shown entries of a calculator with the sample and presses Compute.
inline void compute(QMdiSubWindow* window)
{
    const CalculatorTable table = calculatorTable(window->objectName());
    const QList<QLineEdit*> entries = shownEntries(window, table);
    for (qsizetype i = 0; i < entries.size(); ++i)
        typeInto(entries[i], sampleEntry(i));
    click(find<QPushButton>(window, table.compute));
}

// Presses Alt+letter on the focused widget, as the keyboard would.
inline void altKey(QWidget* window, char letter)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(target, static_cast<Qt::Key>(Qt::Key_A + (letter - 'a')), Qt::AltModifier);
}

// Whether the whole text is selected with the caret at its end, as after
// Home then Shift+End.
inline bool wholeTextSelected(const QLineEdit* edit)
{
    return edit->hasSelectedText() && edit->selectedText() == edit->text() && edit->cursorPosition() == edit->text().size();
}

// The columns a table of failed checks ends with, after the entries: the
// message, the entry it puts the focus on, and whether that entry's whole
// text is selected, for the user to type over it.
inline void addFailedCheckColumns()
{
    addColumns<QString, QString, bool>({"message", "focus", "selected"});
}

// Presses Tab from the focused control once for each name, which the focus
// should reach in turn. A failure names the step, as a long walk is hard to
// follow from two object names alone.
inline void verifyTabOrder(const QStringList& names)
{
    for (qsizetype step = 0; step < names.size(); ++step) {
        QWidget* from = QApplication::focusWidget();
        QVERIFY2(from, qPrintable(u"nothing has the focus before Tab %1"_qs.arg(step + 1)));
        const QString fromName = from->objectName();
        QTest::keyClick(from, Qt::Key_Tab);
        const QWidget* to = QApplication::focusWidget();
        const QString reached = to ? to->objectName() : u"nothing"_qs;
        QVERIFY2(reached == names.at(step),
                 qPrintable(u"Tab %1 from %2 reached %3, not %4"_qs.arg(step + 1).arg(fromName, reached, names.at(step))));
    }
}

// Types each text into its entry, then presses Return, Enter and Escape in
// the last one: no button is a default one, so nothing is computed, reset or
// shown, and the typing stays.
inline void verifyEnterAndEscapePressNothing(const QList<std::pair<QLineEdit*, QString>>& typed, const QLabel* result,
                                             const QList<QPushButton*>& buttons)
{
    MessageRecorder recorder;
    for (const auto& [entry, text] : typed)
        typeInto(entry, text);
    const auto& [last, lastText] = typed.constLast();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(last, key);
    settle();
    QVERIFY(result->text().isEmpty());
    QCOMPARE(last->text(), lastText);
    QCOMPARE(recorder.messages, QStringList());
    for (const QPushButton* button : buttons)
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
}

// Where an image is drawn on: the box of the pixels unlike its top-left
// corner's, which is the background's.
inline QRect inkBox(const QImage& image)
{
    const QRgb background = image.pixel(0, 0);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

// A window opened from the menu of a fresh frame, and its controls by name.
struct OpenWindow {
    // The window of that name, by its command in the frame's list.
    explicit OpenWindow(const QString& name)
        : OpenWindow(commandOf(name), name)
    {
    }
    OpenWindow(const QString& command, const QString& name)
        : window(frame.open(command, name))
        , m_command(command)
        , m_name(name)
    {
    }
    OpenWindow(const QString& command, const QString& name, const calc::NumberFormat& format)
        : frame(format)
        , window(frame.open(command, name))
        , m_command(command)
        , m_name(name)
    {
    }

    template <class T = QWidget>
    T* get(const QString& name) const { return find<T>(window, name); }
    QLineEdit* edit(const QString& name) const { return get<QLineEdit>(name); }
    QWidget* logo() const { return get(QStringLiteral("imgKestrune")); }

    // Clicks the check box if it does not show `checked` yet.
    static void clickTo(QAbstractButton* box, bool checked)
    {
        if (box->isChecked() != checked)
            click(box);
    }

    // Each entry or result line empty, as Reset leaves it; a failure names it.
    static void verifyEmpty(std::initializer_list<const QLineEdit*> entries)
    {
        for (const QLineEdit* entry : entries)
            QVERIFY2(entry->text().isEmpty(), qPrintable(entry->objectName()));
    }
    static void verifyEmpty(std::initializer_list<const QLabel*> lines)
    {
        for (const QLabel* line : lines)
            QVERIFY2(line->text().isEmpty(), qPrintable(line->objectName()));
    }

    // Each button checked; a failure names it.
    static void verifyChecked(std::initializer_list<const QAbstractButton*> buttons)
    {
        for (const QAbstractButton* button : buttons)
            QVERIFY2(button->isChecked(), qPrintable(button->objectName()));
    }

    // As the window opens: its title, in the frame's top-left corner, and
    // the logo hidden until the credits show it.
    void verifyOpenedAs(const QString& title) const
    {
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(window->pos(), QPoint(0, 0));
        QVERIFY(logo()->isHidden());
    }

    // Alt+C from the text box with the focus presses Compute: `result`
    // shows `expected`, the box takes no "c" and no menu opens.
    void verifyAltCComputes(const QLineEdit* focused, const QLabel* result, const QString& expected) const
    {
        const QString typed = focused->text();
        altKey(window, 'c');
        QTRY_COMPARE(result->text(), expected);
        QCOMPARE(focused->text(), typed);
        QVERIFY(!frame.window->menuBar()->activeAction());
    }

    // After the entries of a row of failed checks (see addFailedCheckColumns):
    // its one message, and the focus and selection it names.
    void verifyRowFailedCheck(const MessageRecorder& recorder) const
    {
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(bool, selected);
        QCOMPARE(recorder.messages, QStringList {message});
        QLineEdit* focused = edit(focus);
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(wholeTextSelected(focused), selected);
    }

    // Runs `action`, which must bring up the credits; the logo stays hidden
    // while the message is up and shows once it is closed.
    void verifyCreditsShownBy(MessageRecorder& recorder, const std::function<void()>& action) const
    {
        bool logoHiddenDuringMessage = false;
        recorder.onMessage = [&](const QString&) { logoHiddenDuringMessage = logo()->isHidden(); };
        action();
        recorder.onMessage = nullptr; // it would outlive the flag
        QCOMPARE(recorder.messages, QStringList {QStringLiteral("Application designed and built by Corin Ashdale, BA, AIT")});
        QVERIFY(logoHiddenDuringMessage);
        QVERIFY(!logo()->isHidden());
    }

    // With the logo shown: it outlives Reset, but not the window, which opens
    // again without it. `window` is then the new one.
    void verifyLogoOutlivesResetButNotTheWindow(QPushButton* reset)
    {
        click(reset);
        QVERIFY(!logo()->isHidden());
        window->close();
        window = frame.open(m_command, m_name);
        QTRY_COMPARE(frame.openChildren(), QList<QMdiSubWindow*> {window});
        QVERIFY(logo()->isHidden());
    }

    Frame frame;
    QMdiSubWindow* window;

private:
    QString m_command;
    QString m_name;
};

// The ways a user opens a box's context menu.
enum class Opening { MenuKey, ShiftF10, Mouse };

inline const QList<std::pair<const char*, Opening>> openings {
    {"Menu key", Opening::MenuKey}, {"Shift+F10", Opening::ShiftF10}, {"mouse", Opening::Mouse}};

// The menu that comes up. The windowing system turns the Menu key into a
// keyboard context-menu event at the focused control; Shift+F10 is a key.
inline QMenu* openMenu(QLineEdit* box, Opening way = Opening::Mouse)
{
    box->setFocus();
    const QPoint at = box->rect().center();
    switch (way) {
    case Opening::MenuKey: {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &event);
        break;
    }
    case Opening::ShiftF10:
        QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
        break;
    case Opening::Mouse: {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &event);
        break;
    }
    }
    QMenu* menu = nullptr;
    [&] { QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))); }();
    return menu;
}

// Closes every menu that is up.
inline void closeMenus()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

} // namespace pelvaro::test
