// SPDX-License-Identifier: MIT
#include "layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace pelvaro {

namespace {

QString captionOf(const ControlSpec& row) { return QStringView(row.caption).toString(); }

QFont fontOf(const ControlSpec& row, const QFont& font) { return row.makerFont ? makerFont() : font; }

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

// Mirrors what each widget's sizeHint() asks of its style, so the factor is
// known before any widget exists.
QSize captionSizeHint(const ControlSpec& row, const QFont& baseFont, const QStyle* style)
{
    const QFont font = fontOf(row, baseFont);
    const QFontMetrics fm(font);
    const QString text = captionOf(row);
    QStyleOptionButton button;
    button.fontMetrics = fm;
    button.text = text;
    button.state = QStyle::State_Enabled;

    switch (row.kind) {
    case ControlKind::Label:
        return fm.size(Qt::TextShowMnemonic, text);
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: {
        const QSize textSize = style->itemTextRect(fm, QRect(), Qt::TextShowMnemonic, false, text).size();
        const auto type = row.kind == ControlKind::CheckBox ? QStyle::CT_CheckBox : QStyle::CT_RadioButton;
        return style->sizeFromContents(type, &button, textSize, nullptr);
    }
    case ControlKind::PushButton: {
        const QSize textSize = fm.size(Qt::TextShowMnemonic, text);
        button.rect.setSize(textSize);
        return style->sizeFromContents(QStyle::CT_PushButton, &button, textSize, nullptr);
    }
    case ControlKind::Frame: {
        QStyleOptionGroupBox box;
        box.fontMetrics = fm;
        box.text = text;
        box.lineWidth = 1;
        box.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QSize base(fm.horizontalAdvance(text + QLatin1Char(' ')), fm.height());
        return style->sizeFromContents(QStyle::CT_GroupBox, &box, base, nullptr);
    }
    case ControlKind::TextBox: {
        // A text box has no caption, but its text must not be cut at the bottom.
        QStyleOptionFrame frame;
        frame.fontMetrics = fm;
        frame.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, nullptr);
        const int height = std::max(fm.height(), 14) + 2; // QLineEdit's vertical text margins
        return style->sizeFromContents(QStyle::CT_LineEdit, &frame, QSize(0, height), nullptr);
    }
    case ControlKind::Image:
        break;
    }
    return {};
}

Twips Twips::fitting(std::span<const LayoutTable> tables, const QFont& font, const QStyle* style)
{
    double factor = 1.0 / 15.0;
    for (const LayoutTable& table : tables) {
        for (const ControlSpec& row : table) {
            const QSize need = captionSizeHint(row, font, style);
            if (row.kind == ControlKind::Label && row.caption.empty())
                continue;
            // Widths come first; a pixel more keeps the rounding of small boxes safe.
            factor = std::max(factor, (need.width() + 1.0) / row.width);
            factor = std::max(factor, (need.height() + 1.0) / row.height);
        }
    }
    return Twips(factor);
}

FormBuilder::FormBuilder(QWidget* form, LayoutTable table, const Twips& twips)
    : m_form(form)
    , m_table(table)
    , m_twips(twips)
{
}

const ControlSpec& FormBuilder::row(std::u16string_view name) const
{
    const auto found = std::ranges::find(m_table, name, &ControlSpec::name);
    Q_ASSERT_X(found != m_table.end(), "FormBuilder::row", "control missing from the layout table");
    return *found;
}

void FormBuilder::place(QWidget* widget, const ControlSpec& row) const
{
    widget->setObjectName(QStringView(row.name).toString());
    if (row.makerFont)
        widget->setFont(makerFont());
    const QString caption = captionOf(row);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(caption);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(caption);
    else if (auto* frame = qobject_cast<QGroupBox*>(widget))
        frame->setTitle(caption);
    widget->setGeometry(m_twips.rect(row));
}

} // namespace pelvaro
