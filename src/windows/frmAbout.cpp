// SPDX-License-Identifier: MIT
#include "frmAbout.h"

#include "appInfo.h"
#include "pictures.h"

#include <QLabel>
#include <QMouseEvent>

#include <utility>

namespace pelvaro {

namespace {

constexpr ControlSpec aboutLayout[] = {
    {u"imgKestrune", ControlKind::Image, u"", 2760, 120, 480, 480},
    {u"lblBy", ControlKind::Label, u"Application By", 2490, 720, 1020, 195},
    {u"lblKestrune", ControlKind::Label, u"Kestrune Software", 1740, 1080, 2520, 285, true},
    {u"imgPelvaro", ControlKind::Image, u"", 600, 1560, 480, 480},
    {u"lblDate1", ControlKind::Label, u"v1.0 - Apr 2001", 4950, 1920, 1110, 195},
    {u"lblApp", ControlKind::Label, u"Pelvaro v" PELVARO_VERSION, 240, 2160, 1260, 195},
    {u"lblDate2", ControlKind::Label, u"v1.1 - Mar 2002", 4935, 2160, 1140, 195},
};

} // namespace

LayoutTable frmAbout::layout() { return aboutLayout; }

frmAbout::frmAbout(const WindowContext& context)
    : ChildWindow(QStringLiteral("frmAbout"), QStringLiteral("About...Pelvaro"), aboutLayout, context)
    , imgKestrune(form().make<Image>(u"imgKestrune"))
    , lblBy(makeLabel(u"lblBy"))
    , lblKestrune(makeLabel(u"lblKestrune"))
    , imgPelvaro(form().make<Image>(u"imgPelvaro"))
    , lblDate1(makeLabel(u"lblDate1"))
    , lblApp(makeLabel(u"lblApp"))
    , lblDate2(makeLabel(u"lblDate2"))
{
    imgKestrune->setIcon(makerLogo());
    imgKestrune->setAccessibleName(QStringLiteral("Kestrune Software logo"));
    imgPelvaro->setIcon(applicationIcon());
    imgPelvaro->setAccessibleName(QStringLiteral("Pelvaro icon"));

    QPalette blue = lblKestrune->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblKestrune->setPalette(blue);

    client()->installEventFilter(this);
}

QLabel* frmAbout::makeLabel(std::u16string_view name)
{
    auto* label = form().make<QLabel>(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    // A label or picture leaves its clicks to the client area, so what
    // counts is the widget under the mouse: only the bare surface closes.
    const QEvent::Type type = event->type();
    if (watched == client() && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        const bool onSurface = mouse->button() == Qt::LeftButton && client()->rect().contains(at) && !client()->childAt(at);
        if (type == QEvent::MouseButtonPress) {
            m_pressedOnSurface = onSurface;
        } else if (std::exchange(m_pressedOnSurface, false) && onSurface) {
            close();
            return true;
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

} // namespace pelvaro
