// SPDX-License-Identifier: MIT
#include "controls.h"

#include <QShortcutEvent>

namespace pelvaro {

QString plainCaption(const QString& caption)
{
    QString plain = caption;
    return plain.remove(QLatin1Char('&'));
}

bool pressForAccessKey(QAbstractButton* button, QEvent* event)
{
    // A letter shared by several controls only moves the focus among them,
    // which Qt does without delay.
    if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
        return false;
    if (!button->isEnabled())
        return true;
    // The focus goes where the animation would have put it, before the
    // click's procedure runs and may move it on.
    if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
        button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return true;
}

PushButton::PushButton(QWidget* parent)
    : PressedAtOnce(parent)
{
    setAutoDefault(false);
    setDefault(false);
}

bool OptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

FrameBox::FrameBox(QWidget* parent)
    : QGroupBox(parent)
{
}

bool FrameBox::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut && m_target) {
        if (QWidget* target = m_target())
            target->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QGroupBox::event(event);
}

} // namespace pelvaro
