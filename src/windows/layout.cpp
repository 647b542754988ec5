// SPDX-License-Identifier: MIT
#include "layout.h"


#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace pelvaro {

namespace {

// The font and caption of a control as its row gives them.
void showCaption(QWidget* widget, const ControlSpec& row)
{
    widget->setFont(row.makerFont ? makerFont() : QFont());
    const QString caption = QStringView(row.caption).toString();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(caption);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(caption);
    else if (auto* frame = qobject_cast<QGroupBox*>(widget))
        frame->setTitle(caption);
}

} // namespace

QFont makerFont()
{
    QFont font(QStringLiteral("Arial"), 12, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

Twips::Twips(double pixelsPerTwip)
    : m_pixelsPerTwip(pixelsPerTwip)
{
}

int Twips::operator()(int twips) const { return static_cast<int>(std::lround(twips * m_pixelsPerTwip)); }

QSize Twips::size(int width, int height) const { return {(*this)(width), (*this)(height)}; }

QRect Twips::rect(const ControlSpec& row) const
{
    return {(*this)(row.left), (*this)(row.top), (*this)(row.width), (*this)(row.height)};
}

QSize layout::captionNeed(const ControlSpec& row)
{
    // Qt's own hint for a control of the row's kind and caption, made and
    // dropped: what the built control will ask for.
    const QString caption = QStringView(row.caption).toString();
    const auto hint = [&row](auto&& widget) {
        if (row.makerFont)
            widget.setFont(makerFont());
        return widget.sizeHint();
    };
    switch (row.kind) {
    case ControlKind::Label: return hint(QLabel(caption));
    case ControlKind::CheckBox: return hint(QCheckBox(caption));
    case ControlKind::OptionButton: return hint(QRadioButton(caption));
    case ControlKind::PushButton: return hint(QPushButton(caption));
    case ControlKind::Frame: {
        // Its children are placed by hand, so its title sets its least size.
        QGroupBox frame(caption);
        return frame.minimumSizeHint();
    }
    case ControlKind::TextBox:
        // A text box has no caption, but its text must not be cut at the
        // bottom; its hinted width is a count of characters, not a need.
        return {0, hint(QLineEdit()).height()};
    case ControlKind::Image:
        break;
    }
    return {};
}

Twips Twips::fitting(std::span<const ControlSpec> controls)
{
    // Units, Reset, the display choice and every text box recur from window
    // to window; each is measured once.
    std::map<std::tuple<ControlKind, std::u16string_view, bool>, QSize> measured;
    double factor = 1.0 / 15.0;
    for (const ControlSpec& row : controls) {
        // The maker's font is read only with the About window, which makes
        // room for its name itself (giveRoom).
        if ((row.kind == ControlKind::Label && row.caption.empty()) || row.makerFont)
            continue;
        const auto [known, fresh] = measured.try_emplace({row.kind, row.caption, row.makerFont});
        if (fresh)
            known->second = layout::captionNeed(row);
        const QSize need = known->second;
        // Widths come first; a pixel more keeps the rounding of small boxes safe.
        factor = std::max(factor, (need.width() + 1.0) / row.width);
        factor = std::max(factor, (need.height() + 1.0) / row.height);
    }
    return Twips(factor);
}

void layout::giveRoom(QWidget* control)
{
    const QSize need = control->sizeHint();
    QRect box = control->geometry();
    if (need.width() <= box.width() && need.height() <= box.height())
        return;
    // Grown about its centre, as far as the window leaves room.
    const QPoint centre = box.center();
    box.setSize(box.size().expandedTo(need));
    box.moveCenter(centre);
    if (const QWidget* parent = control->parentWidget())
        box = box.intersected(parent->rect());
    control->setGeometry(box);
}

void layout::place(QWidget* widget, const ControlSpec& row, const Twips& twips)
{
    widget->setObjectName(QStringView(row.name).toString());
    showCaption(widget, row);
    widget->setGeometry(twips.rect(row));
}

} // namespace pelvaro
