// SPDX-License-Identifier: MIT
#include "centring.h"

#include "platform/platform.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace pelvaro {

namespace {

constexpr double twipsPerInch = 1440.0;

} // namespace

QPointF centredOrigin(QSizeF screen, QSizeF frame)
{
    const float top = (static_cast<float>(screen.height()) - static_cast<float>(frame.height())) / 2.0f;
    const float left = (static_cast<float>(screen.width()) - static_cast<float>(frame.width())) / 2.0f;
    return {left, top};
}

Centring::Centring(QWidget* frame, platform::WindowManager manager, std::function<void()> show)
    : QObject(frame)
    , m_frame(frame)
    , m_manager(manager)
    , m_show(std::move(show))
{
}

bool Centring::holdsShow(bool visible)
{
    switch (m_step) {
    case Step::Done:
        return false;
    case Step::Asking:
        // Shown once the answer comes, unless hidden meanwhile.
        if (!visible)
            m_step = Step::Done;
        return true;
    case Step::NotYet:
        break;
    }
    if (!visible)
        return false;
    // With no window manager at all, centred before the native window
    // exists, so that nothing moves it after.
    if (m_manager == platform::WindowManager::Absent) {
        m_step = Step::Done;
        centre(QMargins());
        return false;
    }
    m_step = Step::Asking;
    m_frame->winId();
    platform::askFrameMargins(m_frame->windowHandle(), [self = QPointer(this)](std::optional<QMargins> announced) {
        if (self && std::exchange(self->m_step, Step::Done) == Step::Asking)
            self->place(announced);
    });
    return true;
}

void Centring::place(std::optional<QMargins> announced)
{
    const QMargins known = announced.value_or(decorations());
    centre(known);
    if (!announced && known.isNull())
        m_frame->installEventFilter(this);
    m_show();
}

bool Centring::eventFilter(QObject* watched, QEvent* event)
{
    // Decorations the window manager did not announce, once they show.
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate) {
        if (const QMargins reported = decorations(); !reported.isNull()) {
            m_frame->removeEventFilter(this);
            centre(reported);
        }
    }
    return QObject::eventFilter(watched, event);
}

QMargins Centring::decorations() const
{
    const QWindow* window = m_frame->windowHandle();
    return window ? window->frameMargins() : QMargins();
}

void Centring::centre(QMargins decorations)
{
    const QScreen* screen = m_frame->screen();
    const double twipsPerPixel = twipsPerInch / screen->logicalDotsPerInch();
    const QSizeF screenTwips = QSizeF(screen->geometry().size()) * twipsPerPixel;
    const QSizeF frameTwips = QSizeF(m_frame->size().grownBy(decorations)) * twipsPerPixel;
    const QPointF origin = centredOrigin(screenTwips, frameTwips) / twipsPerPixel;
    QPoint outer = screen->geometry().topLeft() + origin.toPoint();
    // A frame larger than the screen, or centred under a panel, would start
    // with its title bar or menus out of reach: it goes to the corner of what
    // the screen leaves to windows instead.
    const QRect available = screen->availableGeometry();
    if (outer.x() < available.left() || outer.y() < available.top())
        outer = available.topLeft();
    // Placed by its client area, which the window manager leaves where it
    // is asked to be and builds the decorations around.
    const QPoint client = outer + QPoint(decorations.left(), decorations.top());
    m_frame->setGeometry(QRect(client, m_frame->size()));
}

} // namespace pelvaro
