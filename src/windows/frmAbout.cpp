// SPDX-License-Identifier: MIT
#include "frmAbout.h"

#include "appInfo.h"
#include "contrast.h"
#include "pictures.h"

#include <QLabel>
#include <QMouseEvent>

#include <utility>

namespace pelvaro {

frmAbout::frmAbout(const WindowContext& context)
    : ChildWindow(QStringLiteral("frmAbout"), QStringLiteral("About...Pelvaro"), context)
{
    build(*this, client(), rows(), context.twips);
    imgKestrune->setIcon(makerLogo());
    imgKestrune->setAccessibleName(QStringLiteral("Kestrune Software logo"));
    imgPelvaro->setIcon(applicationIcon());
    imgPelvaro->setAccessibleName(QStringLiteral("Pelvaro icon"));
    for (QLabel* label : std::initializer_list<QLabel*> {lblBy, lblKestrune, lblDate1, lblApp, lblDate2})
        label->setAlignment(Qt::AlignCenter);
    // Its font is not one the start measures.
    layout::giveRoom(lblKestrune);

    // The maker's blue, or on a dark theme the nearest blue that reads.
    lblKestrune->setColour(QColor(0, 0, 255));

    client()->installEventFilter(this);
}

std::span<const Row<frmAbout>> frmAbout::rows()
{
    using R = Row<frmAbout>;
    // The object names are the form's own and are kept: tests and
    // accessibility tools find the controls by them.
    static constexpr std::array table {
        R::control<&frmAbout::imgKestrune>(u"imgKestrune", u"", {2760, 120, 480, 480}),
        R::control<&frmAbout::lblBy>(u"lblBy", u"Application By", {2490, 720, 1020, 195}),
        R::control<&frmAbout::lblKestrune>(u"lblKestrune", u"Kestrune Software", {1740, 1080, 2520, 285}).withMakerFont(),
        R::control<&frmAbout::imgPelvaro>(u"imgPelvaro", u"", {600, 1560, 480, 480}),
        R::control<&frmAbout::lblDate1>(u"lblDate1", u"v1.0 - Apr 2001", {4950, 1920, 1110, 195}),
        R::control<&frmAbout::lblApp>(u"lblApp", u"Pelvaro v" PELVARO_VERSION, {240, 2160, 1260, 195}),
        R::control<&frmAbout::lblDate2>(u"lblDate2", u"v1.1 - Mar 2002", {4935, 2160, 1140, 195}),
    };
    return table;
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
