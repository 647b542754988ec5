// SPDX-License-Identifier: MIT
#include "menuBar.h"

#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QStyleOptionMenuItem>

namespace pelvaro {

MenuBar::MenuBar(QMainWindow* frame)
    : QMenuBar(frame)
{
    // The frame's, not the bar's: an action added to a menu bar is a menu.
    auto* menuKey = new QAction(frame);
    menuKey->setShortcut(Qt::Key_F10);
    connect(menuKey, &QAction::triggered, this, &MenuBar::enterKeyboardMode);
    frame->addAction(menuKey);
}

void MenuBar::enterKeyboardMode()
{
    // Qt 6.4 enters the bar's keyboard mode only from its own filter's
    // handling of a lone Alt press (setFocus() leaves the arrows dead), so
    // F10 plays that press to the filter: the override that arms it, then
    // the release. An Alt key's event reports Alt among its modifiers by
    // itself, as a real press does.
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QMenuBar::eventFilter(window(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QMenuBar::eventFilter(window(), &release);
}

void MenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenuBar::initStyleOption(option, action);
    // Fusion lights a menu's title only while it is pressed or open, so in
    // keyboard mode (the bar holds the keyboard) the highlighted menu would
    // not show; there it is drawn as pressed. Other styles show it.
    if (hasFocus() && option->state.testFlag(QStyle::State_Selected)
        && style()->name().compare(u"fusion", Qt::CaseInsensitive) == 0)
        option->state |= QStyle::State_Sunken;
}

void MenuBar::keyPressEvent(QKeyEvent* event)
{
    QMenuBar::keyPressEvent(event);
    // Qt gives the keyboard back only to a control that had it; with no
    // calculator open it stayed here, where keys do nothing.
    if (event->key() == Qt::Key_Escape && hasFocus() && !activeAction())
        clearFocus();
}

} // namespace pelvaro
