// SPDX-License-Identifier: MIT
#include "warmUp.h"

#include "platform/platform.h"
#include "windowList.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>
#include <utility>

namespace pelvaro {

namespace {

// How long the readying waits for a window manager to activate the frame,
// for one that does not activate new windows.
constexpr auto activationPatience = std::chrono::milliseconds(500);

} // namespace

WarmUp::WarmUp(QWidget* frame, platform::WindowManager manager, const WindowContext& context)
    : QObject(frame)
    , m_frame(frame)
    , m_context(context)
    // The activation that a window manager gives after the first paint
    // repaints the frame, which the readying would hold up by all it takes.
    , m_awaitActivation(manager == platform::WindowManager::Present && !platform::benchOmits("activation-wait"))
{
    if (!platform::benchOmits("warm-up"))
        frame->installEventFilter(this);
}

bool WarmUp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && m_step == Step::NotYet) {
        if (m_awaitActivation && !m_frame->isActiveWindow()) {
            m_step = Step::AwaitingActivation;
            QTimer::singleShot(activationPatience, this, &WarmUp::soon);
        } else {
            soon();
        }
    } else if (event->type() == QEvent::WindowActivate && m_step == Step::AwaitingActivation) {
        soon();
    }
    return QObject::eventFilter(watched, event);
}

void WarmUp::soon()
{
    if (std::exchange(m_step, Step::Done) == Step::Done)
        return;
    m_frame->removeEventFilter(this);
    // After the paint in hand, and what the frame still has to draw.
    QTimer::singleShot(0, this, [this] {
        QCoreApplication::sendPostedEvents(m_frame, QEvent::UpdateRequest);
        readyFirstWindow();
        platform::returnFreedMemory();
    });
}

void WarmUp::readyFirstWindow()
{
    const std::unique_ptr<ChildWindow> window(childWindows().front().create(m_context));
    QPixmap canvas(window->sizeHint() * m_frame->devicePixelRatio());
    canvas.setDevicePixelRatio(m_frame->devicePixelRatio());
    window->render(&canvas);
}

} // namespace pelvaro
