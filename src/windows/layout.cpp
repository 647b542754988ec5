// SPDX-License-Identifier: MIT
#include "layout.h"

#include "accessKeys.h"
#include "platform/platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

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
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(caption);
        pressAtOnce(button);
    }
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

namespace {

// The font the control of `row` gets: the application's, or the one the
// platform gives its class, under the row's own font where it has one.
QFont fontOf(const ControlSpec& row)
{
    const char* className = nullptr;
    switch (row.kind) {
    case ControlKind::Label: className = "QLabel"; break;
    case ControlKind::CheckBox: className = "QCheckBox"; break;
    case ControlKind::OptionButton: className = "QRadioButton"; break;
    case ControlKind::PushButton: className = "QPushButton"; break;
    case ControlKind::Frame: className = "QGroupBox"; break;
    case ControlKind::TextBox: className = "QLineEdit"; break;
    case ControlKind::Image: break;
    }
    const QFont classFont = QApplication::font(className);
    return row.makerFont ? makerFont().resolve(classFont) : classFont;
}

} // namespace

std::optional<int> layout::widthAtMost(const QFontMetrics& metrics, const QString& text)
{
    // Fractional advances: rounded one by one, they would fall short by up
    // to half a pixel a character.
    const QFontMetricsF exact(metrics);
    qreal width = 0;
    for (const QChar c : text) {
        if (c.isSurrogate() || c.isMark() || (c.script() != QChar::Script_Common && c.script() != QChar::Script_Latin))
            return std::nullopt;
        width += exact.horizontalAdvance(c);
    }
    return int(std::ceil(width)) + 1 + 2 * metrics.averageCharWidth();
}

namespace {

QSize hintedNeed(const ControlSpec& row)
{
    const QString caption = QStringView(row.caption).toString();
    const QFont font = row.makerFont ? makerFont() : QFont();
    const auto hint = [&font](auto&& widget, bool least = false) {
        widget.setFont(font);
        return least ? widget.minimumSizeHint() : widget.sizeHint();
    };
    switch (row.kind) {
    case ControlKind::Label: return hint(QLabel(caption));
    case ControlKind::CheckBox: return hint(QCheckBox(caption));
    case ControlKind::OptionButton: return hint(QRadioButton(caption));
    case ControlKind::PushButton: return hint(QPushButton(caption));
    case ControlKind::Frame: return hint(QGroupBox(caption), true);
    case ControlKind::TextBox: return {0, hint(QLineEdit()).height()};
    case ControlKind::Image: break;
    }
    return {};
}

} // namespace

QSize layout::captionNeed(const ControlSpec& row)
{
    if (platform::benchOmits("caption-measure"))
        return hintedNeed(row);
    // What each kind's own size hint asks of the style, without a widget:
    // the same options and contents, so the same answer on every style.
    const QStyle* style = QApplication::style();
    const QFontMetrics metrics(fontOf(row));
    const QString caption = QStringView(row.caption).toString();
    const auto prepare = [&](QStyleOption& option) {
        option.fontMetrics = metrics;
        option.direction = QGuiApplication::layoutDirection();
        option.state = QStyle::State_Enabled;
    };
    switch (row.kind) {
    case ControlKind::Label:
        // A label without a buddy shows its text as it stands.
        return metrics.boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::TextExpandTabs, caption).size();
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: {
        QStyleOptionButton option;
        prepare(option);
        option.text = caption;
        const QSize text = style->itemTextRect(metrics, QRect(), Qt::TextShowMnemonic, false, caption).size();
        const bool check = row.kind == ControlKind::CheckBox;
        return style->sizeFromContents(check ? QStyle::CT_CheckBox : QStyle::CT_RadioButton, &option, text);
    }
    case ControlKind::PushButton: {
        QStyleOptionButton option;
        prepare(option);
        option.text = caption;
        const QSize text = metrics.size(Qt::TextShowMnemonic, caption.isEmpty() ? QStringLiteral("XXXX") : caption);
        return style->sizeFromContents(QStyle::CT_PushButton, &option, text);
    }
    case ControlKind::Frame: {
        // Its children are placed by hand, so its title sets its least size.
        QStyleOptionGroupBox option;
        prepare(option);
        option.text = caption;
        option.lineWidth = 1;
        option.subControls = caption.isEmpty() ? QStyle::SC_GroupBoxFrame : QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QSize title(metrics.horizontalAdvance(caption) + metrics.horizontalAdvance(u' '), metrics.height());
        return style->sizeFromContents(QStyle::CT_GroupBox, &option, title);
    }
    case ControlKind::TextBox: {
        // A text box has no caption, but its text must not be cut at the
        // bottom; its hinted width is a count of characters, not a need.
        QStyleOptionFrame option;
        prepare(option);
        option.state |= QStyle::State_Sunken;
        option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option);
        constexpr int leastHeight = 14;
        constexpr int verticalMargin = 1;
        const int icon = style->pixelMetric(QStyle::PM_SmallIconSize);
        const int text = std::max(metrics.height(), std::max(leastHeight, icon - 2)) + 2 * verticalMargin;
        return {0, style->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(0, text)).height()};
    }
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
