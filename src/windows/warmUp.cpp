// SPDX-License-Identifier: MIT
#include "warmUp.h"

#include "platform/platform.h"
#include "windowList.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace pelvaro {

// The frame owns this object, and the frame's first paint event starts the work: the filter takes
// itself off and queues a zero timer, which flushes the frame's pending updates, then builds one
// window, renders it to a pixmap and destroys it. `context` is kept by reference, so it must live
// until that has run.
WarmUp::WarmUp(QWidget* frame, const WindowContext& context)
    : QObject(frame)
    , m_frame(frame)
    , m_context(context)
{
    if (!platform::benchOmits("warm-up"))
        frame->installEventFilter(this);
}

bool WarmUp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        // Taken off at the first paint, so later repaints queue no second warm-up.
        m_frame->removeEventFilter(this);
        // After the paint in hand, and what the frame still has to draw.
        QTimer::singleShot(0, this, [this] {
            QCoreApplication::sendPostedEvents(m_frame, QEvent::UpdateRequest);
            readyFirstWindow();
        });
    }
    return QObject::eventFilter(watched, event);
}

void WarmUp::readyFirstWindow()
{
    const std::unique_ptr<ChildWindow> window(childWindows().front().create(m_context));
    // Sized in device pixels: a hint of 300 by 200 at ratio 2 gives 600 by 400.
    QPixmap canvas(window->sizeHint() * m_frame->devicePixelRatio());
    canvas.setDevicePixelRatio(m_frame->devicePixelRatio());
    window->render(&canvas);
}

} // namespace pelvaro
