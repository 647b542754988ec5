// SPDX-License-Identifier: MIT
#include "scaleRulePage.h"

#include "calc/scaleRule.h"
#include "rulesText.h"

#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace pelvaro {

namespace {

// Page geometry in millimeters from the printable area's top-left corner.
constexpr double margin = 15.0;
constexpr double titleHeight = 10.0;
constexpr double figuresHeight = 7.0;
// Must hold what drawStrip stacks: caption 5, gap 1, longest tick 5, label gap 1 and label 5 make
// 17 of these 22 mm.
constexpr double stripHeight = 22.0;
constexpr double stripGap = 6.0;
constexpr double captionHeight = 5.0;
constexpr double labelGap = 1.0;
constexpr double lineWidth = 0.12;
// Room beside a strip for half its end labels.
constexpr double stripInset = 4.0;
// The rank is the index, so the order must match the enumeration; the last has to stay the
// longest, as drawStrip sets the labels below it.
constexpr double tickLengths[] {2.0, 3.5, 5.0}; // by TickRank

// Draws in millimeters on a device of its own resolution; the device's
// units stay fine (1200 dpi in a PDF) and no place is rounded to them.
class Sheet {
public:
    Sheet(QPainter& painter, double dotsPerMillimeter)
        : m_painter(painter)
        , m_scale(dotsPerMillimeter)
    {
        // The width is in device units: at 1200 dpi, 0.12 mm is about 5.7. Qt's default square cap
        // would lengthen each tick by half the pen's width at both ends.
        QPen pen(Qt::black, lineWidth * m_scale);
        pen.setCapStyle(Qt::FlatCap);
        m_painter.setPen(pen);
    }

    void line(double x1, double y1, double x2, double y2) { m_painter.drawLine(QLineF(at(x1, y1), at(x2, y2))); }

    void text(double x, double y, double width, double height, Qt::Alignment align, const QString& words, double points,
              bool bold = false)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        // Points are already a physical size that Qt converts by the device's resolution, so only
        // the box is multiplied by the scale.
        font.setPointSizeF(points);
        font.setBold(bold);
        m_painter.setFont(font);
        m_painter.drawText(QRectF(at(x, y), QSizeF(width * m_scale, height * m_scale)), int(align), words);
    }

private:
    [[nodiscard]] QPointF at(double x, double y) const { return {x * m_scale, y * m_scale}; }

    QPainter& m_painter;
    double m_scale;
};

void drawStrip(Sheet& sheet, const calc::RuleStrip& strip, double top, double width)
{
    sheet.text(0, top, width, captionHeight, Qt::AlignLeft | Qt::AlignTop, fromRules(strip.caption), 10, true);
    const double base = top + captionHeight + 1.0;
    // A strip without ticks shows its note where the rule would be.
    if (strip.ticks.empty()) {
        sheet.text(0, base, width, captionHeight, Qt::AlignLeft | Qt::AlignTop, fromRules(strip.note), 10);
        return;
    }
    sheet.line(stripInset, base, stripInset + strip.length, base);
    constexpr double labelWidth = 20.0;
    for (const calc::Tick& tick : strip.ticks) {
        // Ticks count from the strip's own zero, which lies 4 mm in. The label box of a tick at 0
        // thus runs from -6 to 14 mm, centred on the tick.
        const double at = stripInset + tick.at;
        const double length = tickLengths[static_cast<int>(tick.rank)];
        sheet.line(at, base, at, base + length);
        if (!tick.label.empty())
            sheet.text(at - labelWidth / 2, base + tickLengths[2] + labelGap, labelWidth, captionHeight,
                       Qt::AlignHCenter | Qt::AlignTop, fromRules(tick.label), 8);
    }
}

} // namespace

QPageSize rulePageSize(const QLocale& locale)
{
    // Qt has a separate value for the UK's imperial system, which therefore gets A4.
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

void setUpRulePage(QPagedPaintDevice* device, const QPageSize& size)
{
    device->setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin),
                                      QPageLayout::Millimeter));
}

bool paintScaleRule(QPagedPaintDevice* device, double n, const calc::NumberFormat& format)
{
    QPainter painter;
    if (!painter.begin(device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // Taken from the device and not from the constants, so that paper or margins changed in the
    // preview are followed. A4 with 15 mm margins gives 180 mm, of which the strips may use 172.
    const double width = device->pageLayout().paintRect(QPageLayout::Millimeter).width();
    const calc::ScaleRule rule = calc::scaleRule(n, width - 2 * stripInset, format);
    // Units per millimeter, from 25.4 mm to the inch; the horizontal resolution serves both
    // directions.
    Sheet sheet(painter, device->logicalDpiX() / 25.4);

    sheet.text(0, 0, width, titleHeight, Qt::AlignLeft | Qt::AlignTop, fromRules(rule.title), 16, true);
    QStringList figures;
    for (const std::string& figure : rule.figures)
        figures << fromRules(figure);
    sheet.text(0, titleHeight, width, figuresHeight, Qt::AlignLeft | Qt::AlignTop, figures.join(QStringLiteral("     ")), 11);

    // The strips start at 23, 51 and 79 mm. One without ticks still takes its full height, so
    // those below it keep their places.
    double top = titleHeight + figuresHeight + stripGap;
    for (const calc::RuleStrip* strip : {&rule.feet, &rule.meters, &rule.calibration}) {
        drawStrip(sheet, *strip, top, width);
        top += stripHeight + stripGap;
    }
    // The loop leaves `top` one gap too far, at 107 mm; this text goes directly under the last
    // strip, at 101.
    sheet.text(0, top - stripGap, width, captionHeight, Qt::AlignLeft | Qt::AlignTop, fromRules(rule.calibrationText), 10);
    // A failure to finish counts as well: writeScaleRule then cancels its file.
    return painter.end();
}

} // namespace pelvaro
