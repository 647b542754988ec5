// SPDX-License-Identifier: MIT
#include "pictures.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace pelvaro {

namespace {

constexpr int pictureSides[] {PELVARO_ICON_SIDES};
constexpr int largestWindowIconSide = 128;
// Title bars draw their icon at every paint, at 16 to 32 pixels (64 on a
// doubled screen): those sizes are kept once drawn.
constexpr int largestKeptSide = 64;

// A picture's PNG is read when a size of it is drawn, not when the icon is
// made: a calculator's logo stays hidden until the credits, and a decoded
// 256-pixel picture is a quarter of a megabyte. The sizes drawn once (by
// the window manager's icon, by an image control) are not kept.
class PictureEngine final : public QIconEngine {
public:
    PictureEngine(QString name, int largestSide)
        : m_name(std::move(name))
    {
        for (int side : pictureSides)
            if (side <= largestSide)
                m_sides.push_back(side);
    }

    QIconEngine* clone() const override { return new PictureEngine(*this); }
    QString key() const override { return QStringLiteral("PelvaroPicture"); }
    bool isNull() override { return m_sides.empty(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : m_sides)
            sizes.append(QSize(side, side));
        return sizes;
    }

    // As a set of PNGs is drawn: shrunk to the size asked, never enlarged.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min({size.width(), size.height(), m_sides.empty() ? 0 : m_sides.back()});
        return side > 0 ? QSize(side, side) : QSize();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const int side = actualSize(size, mode, state).width();
        if (side <= 0)
            return {};
        const int key = side * 4 + int(mode);
        if (const auto kept = m_kept.constFind(key); kept != m_kept.cend())
            return *kept;
        QPixmap drawn = fromFile(side);
        if (mode != QIcon::Normal) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        }
        if (side <= largestKeptSide)
            m_kept.insert(key, drawn);
        return drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice* device = painter->device();
        const qreal ratio = device ? device->devicePixelRatioF() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

private:
    // From the smallest PNG at least that large, or else the largest.
    [[nodiscard]] QPixmap fromFile(int side) const
    {
        const auto file = std::ranges::find_if(m_sides, [side](int shipped) { return shipped >= side; });
        const int shipped = file == m_sides.end() ? m_sides.back() : *file;
        // Through an image: a pixmap read from a file would stay in the
        // pixmap cache. Read as the PNG it is: left to find out, Qt opens
        // every image plugin installed to ask each whether it reads it.
        QImageReader reader(QStringLiteral(":/icons/%1-%2.png").arg(m_name).arg(shipped), "png");
        reader.setAutoDetectImageFormat(false);
        const QPixmap picture = QPixmap::fromImage(reader.read());
        return shipped == side ? picture : picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QString m_name;
    std::vector<int> m_sides;
    QHash<int, QPixmap> m_kept;
};

QIcon picture(const QString& name, int largestSide = std::numeric_limits<int>::max())
{
    return QIcon(new PictureEngine(name, largestSide));
}

} // namespace

// One icon each for the whole program, so that what is kept is kept once.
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
