// SPDX-License-Identifier: MIT
// Shared fixtures of the GUI tests: a frame opened as the user would, a
// recorder in place of the message box, and lookups by object name.
#pragma once

#include "windows/frmMDI.h"
#include "windows/messageBox.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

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

// A shown frame; closes and deletes it at the end of the test.
struct Frame final {
    Frame()
        : window(std::make_unique<frmMDI>())
    {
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

// Types into a text box as the user would, replacing what it held.
inline void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

inline void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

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

} // namespace pelvaro::test
