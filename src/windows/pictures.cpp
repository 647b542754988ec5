// SPDX-License-Identifier: MIT
#include "pictures.h"

#include "accessibility.h"

#include <QPainter>

#include <algorithm>
#include <array>

// The resources live in a static library: nothing would pull them in unless
// something calls their initialiser.
static void initResources() { Q_INIT_RESOURCE(pelvaro); }

namespace pelvaro {

void ensureResources()
{
    static const bool once = (initResources(), true);
    Q_UNUSED(once);
}

namespace {

QIcon iconFromResources(QStringView name)
{
    ensureResources();
    QIcon icon;
    for (int size : std::array {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size), QSize(size, size));
    return icon;
}

} // namespace

QIcon applicationIcon() { return iconFromResources(u"pelvaro"); }

QIcon makerLogo() { return iconFromResources(u"kestrune"); }

Image::Image(QWidget* parent)
    : QWidget(parent)
{
    ensureAccessibleRoles();
    setToolTip(QString::fromUtf16(contactAddress));
}

void Image::setIcon(const QIcon& icon)
{
    m_icon = icon;
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    // The picture fills its box, which the layout factor sizes like every
    // other control; the icon picks the PNG nearest that size.
    QPainter painter(this);
    const int side = std::min(width(), height());
    QRect target(QPoint(), QSize(side, side));
    target.moveCenter(rect().center());
    m_icon.paint(&painter, target);
}

} // namespace pelvaro
