// SPDX-License-Identifier: MIT
#include "accessKeys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QShortcutEvent>

namespace pelvaro {

namespace {

class PressAtOnce final : public QObject {
public:
    using QObject::QObject;

    static PressAtOnce& instance()
    {
        static auto* filter = new PressAtOnce(QCoreApplication::instance());
        return *filter;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        // A letter shared by several controls only moves the focus among
        // them, which Qt does without delay.
        if (!button || static_cast<QShortcutEvent*>(event)->isAmbiguous())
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
};

} // namespace

void pressAtOnce(QAbstractButton* button) { button->installEventFilter(&PressAtOnce::instance()); }

} // namespace pelvaro
