// SPDX-License-Identifier: MIT
#include "pictures.h"

#include "accessibility.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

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

// What a picture is drawn from: the compiled-in PNGs, one per side.
constexpr std::array pictureSides {16, 32, 48, 64, 128, 256};

// A picture read from its PNG only when first drawn, from the file nearest
// the size asked for, scaled down to it once and kept for the icon's life.
// Qt's own file icon decodes every file when it is made and caches each use
// under the new icon's key, so every window paid for and kept its own.
class PictureEngine final : public QIconEngine {
public:
    explicit PictureEngine(QString name)
        : m_name(std::move(name))
    {
        ensureResources();
    }

    [[nodiscard]] QIconEngine* clone() const override { return new PictureEngine(m_name); }
    [[nodiscard]] QString key() const override { return QStringLiteral("pelvaro.picture"); }

    // The icon of a window is its 16 and 32 pixel images, as the program's
    // icon has always been; the larger files serve the picture boxes.
    [[nodiscard]] QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(32, 32)};
    }

    [[nodiscard]] QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    [[nodiscard]] QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    [[nodiscard]] QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const int side = static_cast<int>(std::lround(std::min(size.width(), size.height()) * scale));
        if (side <= 0)
            return {};
        QPixmap& picture = m_pixmaps[{side, scale}];
        if (picture.isNull()) {
            picture = read(side);
            picture.setDevicePixelRatio(scale);
        }
        if (mode == QIcon::Normal)
            return picture;
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, painter->device()->devicePixelRatio()));
    }

private:
    [[nodiscard]] QPixmap read(int side) const
    {
        const auto file = std::ranges::find_if(pictureSides, [side](int s) { return s >= side; });
        const int fileSide = file == pictureSides.end() ? pictureSides.back() : *file;
        // The format known, no image plugin is loaded to ask whether it reads it.
        QImageReader reader(QStringLiteral(":/icons/%1-%2.png").arg(m_name).arg(fileSide), "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (image.width() != side)
            image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }

    QString m_name;
    std::map<std::pair<int, qreal>, QPixmap> m_pixmaps;
};

} // namespace

// One icon each for the whole program, so each picture is read once.
QIcon applicationIcon()
{
    static const QIcon icon(new PictureEngine(QStringLiteral("pelvaro")));
    return icon;
}

QIcon makerLogo()
{
    static const QIcon icon(new PictureEngine(QStringLiteral("kestrune")));
    return icon;
}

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
