// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QLabel>

namespace pelvaro {

// The least contrast for text, as the usual guidelines for legibility give it.
inline constexpr double legibleContrast = 4.5;

// The contrast ratio of two colours, 1 to 21, by their relative luminance.
[[nodiscard]] double contrastRatio(const QColor& a, const QColor& b);

// `text` where it reaches `minimum` on `background`; otherwise the colour of
// the same hue and saturation nearest to it in lightness that does, or the
// best that hue can do.
[[nodiscard]] QColor legibleOn(const QColor& text, const QColor& background, double minimum = legibleContrast);

// A label drawn in a colour of its own, or the nearest legible colour on
// its window colour; again whenever its palette changes (a new theme).
class ColouredLabel final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColouredLabel)

public:
    using QLabel::QLabel;

    void setColour(const QColor& wanted);

protected:
    void changeEvent(QEvent* event) override;

private:
    void showColour();

    QColor m_wanted;
};

} // namespace pelvaro
