// SPDX-License-Identifier: MIT
#include "pictures.h"

#include <algorithm>
#include <limits>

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

constexpr int pictureSides[] {PELVARO_ICON_SIDES};
constexpr int largestWindowIconSide = 128;

QIcon picture(const QString& name, int largestSide = std::numeric_limits<int>::max())
{
    ensureResources();
    QIcon icon;
    for (int side : pictureSides)
        if (side <= largestSide)
            icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(side), QSize(side, side));
    return icon;
}

} // namespace

// One icon each for the whole program, so each file is read once.
QIcon applicationIcon()
{
    static const QIcon icon = picture(QStringLiteral("pelvaro"));
    return icon;
}

QIcon titleBarIcon()
{
    static const QIcon icon = picture(QStringLiteral("pelvaro"), largestWindowIconSide);
    return icon;
}

QIcon makerLogo()
{
    static const QIcon icon = picture(QStringLiteral("kestrune"));
    return icon;
}

Image::Image(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setToolTip(QString::fromUtf16(contactAddress));
}

void Image::setIcon(const QIcon& icon)
{
    m_icon = icon;
    if (isVisible())
        showIcon();
}

// Drawn from its PNG only once it shows: the logo of a calculator stays
// hidden until the credits.
void Image::showEvent(QShowEvent* event)
{
    showIcon();
    QLabel::showEvent(event);
}

void Image::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (isVisible())
        showIcon();
}

void Image::showIcon()
{
    // The picture fills its box, which the layout factor sizes like every
    // other control.
    const int side = std::min(width(), height());
    setPixmap(m_icon.isNull() || side <= 0 ? QPixmap() : m_icon.pixmap(QSize(side, side), devicePixelRatioF()));
}

} // namespace pelvaro
