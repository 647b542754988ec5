// SPDX-License-Identifier: MIT
#include "keyboardFocus.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QWidget>

namespace pelvaro {

void tabToSelectedButton(QButtonGroup* group)
{
    // One tab stop for the group, on the selected button; arrows still move
    // between them. Qt would otherwise enter at the button focused last.
    QObject::connect(group, &QButtonGroup::buttonToggled, group, [](QAbstractButton* button, bool checked) {
        button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    });
    for (QAbstractButton* button : group->buttons())
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void hideMovingFocus(QWidget* control)
{
    QWidget* focused = control->window()->focusWidget();
    if (focused && (focused == control || control->isAncestorOf(focused))) {
        // The focus stays inside the child window (or top level) it was in.
        QWidget* home = control;
        while (!home->isWindow() && home->windowType() != Qt::SubWindow && home->parentWidget())
            home = home->parentWidget();
        for (QWidget* next = control->nextInFocusChain(); next != control; next = next->nextInFocusChain()) {
            if (next != home && home->isAncestorOf(next) && !control->isAncestorOf(next) && next->isVisibleTo(home) && next->isEnabled()
                && (next->focusPolicy() & Qt::TabFocus)) {
                next->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    control->hide();
}

} // namespace pelvaro
