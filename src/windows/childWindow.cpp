// SPDX-License-Identifier: MIT
#include "childWindow.h"

#include <QMdiArea>
#include <QMoveEvent>
#include <QScrollBar>

namespace pelvaro {

namespace {

// The subwindow sizes itself from its widget's hint; a client without a
// layout has none, so it hints its fixed size.
class ClientArea final : public QWidget {
public:
    explicit ClientArea(QWidget* parent)
        : QWidget(parent)
    {
    }
    [[nodiscard]] QSize sizeHint() const override { return size(); }
};

} // namespace

ChildWindow::ChildWindow(const QString& name, const QString& caption, const WindowContext& context)
    : m_context(context)
    , m_client(new ClientArea(this))
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Its Move and Size commands are what this window must not offer.
    setSystemMenu(nullptr);
    setWindowTitle(caption);

    m_client->setFixedSize(context.twips.size(clientWidth, clientHeight));
    setWidget(m_client);
    move(0, 0);
}

void ChildWindow::showEvent(QShowEvent* event)
{
    // The title bar's height is known only once the window is in its area.
    QMdiSubWindow::showEvent(event);
    setFixedSize(sizeHint());
}

void ChildWindow::moveEvent(QMoveEvent* event)
{
    // A drag on the title bar would move it; it stays in the corner instead,
    // the corner of what the workspace shows once it is scrolled.
    QMdiSubWindow::moveEvent(event);
    QPoint corner(0, 0);
    if (const QMdiArea* area = mdiArea())
        corner = -QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
    if (event->pos() != corner)
        move(corner);
}

} // namespace pelvaro
