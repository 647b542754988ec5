// SPDX-License-Identifier: MIT
#include "layout.h"

#include "accessKeys.h"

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

// One hidden widget of each kind that has a caption, in the application's
// style and font as the windows' own controls get them: what they hint is
// what the windows' controls will hint for the same caption.
class CaptionMeter final {
public:
    CaptionMeter()
        : m_label(new QLabel(&m_parent))
        , m_checkBox(new QCheckBox(&m_parent))
        , m_optionButton(new QRadioButton(&m_parent))
        , m_pushButton(new QPushButton(&m_parent))
        , m_frame(new QGroupBox(&m_parent))
        , m_textBox(new QLineEdit(&m_parent))
    {
        m_pushButton->setAutoDefault(false);
    }

    [[nodiscard]] QSize need(const ControlSpec& row) const
    {
        QWidget* widget = probe(row.kind);
        if (!widget)
            return {};
        showCaption(widget, row);
        switch (row.kind) {
        case ControlKind::Frame:
            // Its children are placed by hand, so its title sets its least size.
            return widget->minimumSizeHint();
        case ControlKind::TextBox:
            // A text box has no caption, but its text must not be cut at the
            // bottom; its hinted width is a count of characters, not a need.
            return {0, widget->sizeHint().height()};
        default:
            return widget->sizeHint();
        }
    }

private:
    [[nodiscard]] QWidget* probe(ControlKind kind) const
    {
        switch (kind) {
        case ControlKind::Label: return m_label;
        case ControlKind::CheckBox: return m_checkBox;
        case ControlKind::OptionButton: return m_optionButton;
        case ControlKind::PushButton: return m_pushButton;
        case ControlKind::Frame: return m_frame;
        case ControlKind::TextBox: return m_textBox;
        case ControlKind::Image: break;
        }
        return nullptr;
    }

    QWidget m_parent;
    QLabel* m_label;
    QCheckBox* m_checkBox;
    QRadioButton* m_optionButton;
    QPushButton* m_pushButton;
    QGroupBox* m_frame;
    QLineEdit* m_textBox;
};

} // namespace

Twips Twips::fitting(std::span<const ControlSpec> controls)
{
    const CaptionMeter meter;
    // Units, Reset, the display choice and every text box recur from window
    // to window; each is measured once.
    std::map<std::tuple<ControlKind, std::u16string_view, bool>, QSize> measured;
    double factor = 1.0 / 15.0;
    for (const ControlSpec& row : controls) {
        if (row.kind == ControlKind::Label && row.caption.empty())
            continue;
        const auto [known, fresh] = measured.try_emplace({row.kind, row.caption, row.makerFont});
        if (fresh)
            known->second = meter.need(row);
        const QSize need = known->second;
        // Widths come first; a pixel more keeps the rounding of small boxes safe.
        factor = std::max(factor, (need.width() + 1.0) / row.width);
        factor = std::max(factor, (need.height() + 1.0) / row.height);
    }
    return Twips(factor);
}

void layout::place(QWidget* widget, const ControlSpec& row, const Twips& twips)
{
    widget->setObjectName(QStringView(row.name).toString());
    showCaption(widget, row);
    widget->setGeometry(twips.rect(row));
}

} // namespace pelvaro
