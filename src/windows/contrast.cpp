// SPDX-License-Identifier: MIT
#include "contrast.h"

#include <QEvent>
#include <QPalette>

#include <cmath>

namespace pelvaro {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

QColor withLightness(const QColor& colour, double lightness)
{
    const QColor hsl = colour.toHsl();
    return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), static_cast<float>(lightness), hsl.alphaF()).toRgb();
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleOn(const QColor& text, const QColor& background, double minimum)
{
    if (contrastRatio(text, background) >= minimum)
        return text;
    // Lighter on a dark ground, darker on a light one: the luminance moves
    // one way with the lightness, so the least change that suffices is
    // found by halving.
    const double start = text.toHsl().lightnessF();
    const double end = luminance(background) < luminance(text) || luminance(background) < 0.18 ? 1.0 : 0.0;
    if (contrastRatio(withLightness(text, end), background) < minimum)
        return withLightness(text, end);
    double near = start;
    double far = end;
    for (int i = 0; i < 40; ++i) {
        const double middle = (near + far) / 2.0;
        (contrastRatio(withLightness(text, middle), background) >= minimum ? far : near) = middle;
    }
    return withLightness(text, far);
}

void ColouredLabel::setColour(const QColor& wanted)
{
    m_wanted = wanted;
    showColour();
}

void ColouredLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_wanted.isValid())
        showColour();
}

void ColouredLabel::showColour()
{
    QPalette shown = palette();
    // An equal palette sends no change, so this ends here.
    shown.setColor(QPalette::WindowText, legibleOn(m_wanted, shown.color(QPalette::Window)));
    setPalette(shown);
}

} // namespace pelvaro
