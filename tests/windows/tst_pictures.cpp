// SPDX-License-Identifier: MIT
// The program's icons read their PNGs only when a size is drawn, and draw
// every size, mode and pixel ratio exactly as an icon made of the same PNGs
// the ordinary way does; only the small sizes are kept once drawn.
#include "guiTest.h"
#include "windows/pictures.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include <functional>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

constexpr int shippedSides[] {PELVARO_ICON_SIDES};

// Every shipped PNG up to the largest side, added with its size.
QIcon ordinaryIcon(const QString& name, int largestSide)
{
    QIcon icon;
    for (int side : shippedSides)
        if (side <= largestSide)
            icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(side), QSize(side, side));
    return icon;
}

struct Picture {
    const char* title;
    std::function<QIcon()> made;
    const char* name;
    int largestSide;
};

const Picture pictures[] {
    {"application icon", applicationIcon, "pelvaro", 256},
    {"title-bar icon", titleBarIcon, "pelvaro", 128},
    {"maker's logo", makerLogo, "kestrune", 256},
};

} // namespace

class tst_pictures final : public GuiTest {
    Q_OBJECT

private slots:
    void every_size_draws_as_from_its_files_data();
    void every_size_draws_as_from_its_files();
    void offers_the_sizes_it_ships();
    void only_small_sizes_are_kept();
};

void tst_pictures::every_size_draws_as_from_its_files_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("side");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("mode");
    for (int p = 0; p < int(std::size(pictures)); ++p)
        // Shipped sizes, sizes between them, and larger than any.
        for (int side : {16, 20, 44, 64, 100, 128, 200, 256, 400})
            for (double ratio : {1.0, 2.0})
                for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected})
                    QTest::addRow("%s, %d px at %g, mode %d", pictures[p].title, side, ratio, int(mode))
                        << p << side << ratio << int(mode);
}

void tst_pictures::every_size_draws_as_from_its_files()
{
    QFETCH(int, picture);
    QFETCH(int, side);
    QFETCH(double, ratio);
    QFETCH(int, mode);
    const Picture& p = pictures[picture];
    const QIcon ordinary = ordinaryIcon(QString::fromLatin1(p.name), p.largestSide);
    const QSize size(side, side);
    const auto iconMode = QIcon::Mode(mode);

    const QPixmap drawn = p.made().pixmap(size, ratio, iconMode);
    const QPixmap expected = ordinary.pixmap(size, ratio, iconMode);
    QVERIFY(!drawn.isNull());
    QCOMPARE(drawn.size(), expected.size());
    QCOMPARE(drawn.devicePixelRatio(), expected.devicePixelRatio());
    QCOMPARE(drawn.toImage().convertToFormat(QImage::Format_ARGB32),
             expected.toImage().convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(p.made().actualSize(size, iconMode), ordinary.actualSize(size, iconMode));

    // Painted into a box, as a style paints a title bar's icon.
    QImage painted(size * ratio, QImage::Format_ARGB32_Premultiplied);
    painted.setDevicePixelRatio(ratio);
    QImage paintedExpected = painted;
    painted.fill(Qt::transparent);
    paintedExpected.fill(Qt::transparent);
    {
        QPainter painter(&painted);
        p.made().paint(&painter, QRect(QPoint(), size), Qt::AlignCenter, iconMode);
    }
    {
        QPainter painter(&paintedExpected);
        ordinary.paint(&painter, QRect(QPoint(), size), Qt::AlignCenter, iconMode);
    }
    QCOMPARE(painted, paintedExpected);
}

// What a window manager is handed for a native window's icon.
void tst_pictures::offers_the_sizes_it_ships()
{
    for (const Picture& p : pictures)
        QCOMPARE(p.made().availableSizes(), ordinaryIcon(QString::fromLatin1(p.name), p.largestSide).availableSizes());
    QVERIFY(!titleBarIcon().isNull());
    QCOMPARE(titleBarIcon().availableSizes().constLast(), QSize(128, 128));
}

// A title bar draws its icon at every paint; a 256-pixel logo is drawn
// once, when its control shows, and is a quarter of a megabyte decoded.
void tst_pictures::only_small_sizes_are_kept()
{
    const QIcon icon = makerLogo();
    QCOMPARE(icon.pixmap(16).cacheKey(), icon.pixmap(16).cacheKey());
    QCOMPARE(icon.pixmap(64).cacheKey(), icon.pixmap(64).cacheKey());
    QVERIFY(icon.pixmap(256).cacheKey() != icon.pixmap(256).cacheKey());
    QVERIFY(icon.pixmap(128).cacheKey() != icon.pixmap(128).cacheKey());
}

QTEST_MAIN(tst_pictures)
#include "tst_pictures.moc"
