// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace pelvaro {

class Image;

enum class ControlKind { Frame, TextBox, Label, CheckBox, OptionButton, PushButton, Image };

// What a window's table says of one control: name, kind, caption and place,
// in twips relative to the control it sits inside.
struct ControlSpec {
    std::u16string_view name;
    ControlKind kind;
    std::u16string_view caption;
    int left;
    int top;
    int width;
    int height;
    bool makerFont = false; // the maker's name on the About window, not fitted
};

// The kind of control a widget class is, for measuring its caption.
template <class Widget>
constexpr ControlKind kindOf()
{
    if constexpr (std::is_base_of_v<Image, Widget>)
        return ControlKind::Image;
    else if constexpr (std::is_base_of_v<QGroupBox, Widget>)
        return ControlKind::Frame;
    else if constexpr (std::is_base_of_v<QLineEdit, Widget> || std::is_base_of_v<QPlainTextEdit, Widget>)
        return ControlKind::TextBox;
    else if constexpr (std::is_base_of_v<QCheckBox, Widget>)
        return ControlKind::CheckBox;
    else if constexpr (std::is_base_of_v<QRadioButton, Widget>)
        return ControlKind::OptionButton;
    else if constexpr (std::is_base_of_v<QPushButton, Widget>)
        return ControlKind::PushButton;
    else {
        static_assert(std::is_base_of_v<QLabel, Widget>, "a control is a frame, box, button or label");
        return ControlKind::Label;
    }
}

// The maker's name: Arial 12 point bold, or the closest sans-serif.
[[nodiscard]] QFont makerFont();

// The one mapping from twips to device-independent pixels. The tables were
// drawn for a narrower font than today's defaults, so the factor is the
// smallest at which every caption of every table fits, and never below one
// pixel per 15 twips; all proportions of the tables are kept.
class Twips final {
public:
    explicit Twips(double pixelsPerTwip = 1.0 / 15.0);

    // Measures the captions of `controls` as widgets of their kinds would
    // hint them, in the application's style and font.
    [[nodiscard]] static Twips fitting(std::span<const ControlSpec> controls);

    [[nodiscard]] double pixelsPerTwip() const { return m_pixelsPerTwip; }
    [[nodiscard]] int operator()(int twips) const;
    [[nodiscard]] QSize size(int width, int height) const;
    [[nodiscard]] QRect rect(const ControlSpec& row) const;

private:
    double m_pixelsPerTwip;
};

namespace layout {

// The size a control of `row`'s kind hints for its caption, in the
// application's style and font.
[[nodiscard]] QSize captionNeed(const ControlSpec& row);

// A control whose caption the factor was not fitted to grows about its
// centre until its caption fits, within its parent.
void giveRoom(QWidget* control);

// Object name, caption, font and geometry as the row gives them.
void place(QWidget* widget, const ControlSpec& row, const Twips& twips);

template <class Widget>
Widget* create(QWidget* parent)
{
    return new Widget(parent);
}

template <class Member>
struct Slot;
template <class Widget, class Owner>
struct Slot<Widget* Owner::*> {
    using type = Widget;
};
template <class Widget, std::size_t count, class Owner>
struct Slot<std::array<Widget*, count> Owner::*> {
    using type = Widget;
};

// How many rows a part of a table holds: one row, or a group of them.
template <class Part>
inline constexpr std::size_t rowCount = 1;
template <class Row, std::size_t count>
inline constexpr std::size_t rowCount<std::array<Row, count>> = count;

} // namespace layout

// One row of a window's table: what it says of the control, the member of
// the window that holds it and the frame it sits inside. The rows stand in
// the window's tab order.
template <class Window>
struct Row {
    ControlSpec description;
    QWidget* (*make)(Window& window, QWidget* parent);
    QWidget* (*inside)(const Window& window) = nullptr;

    // The control held by `member`, its kind that of the member's class.
    template <auto member>
    static constexpr Row control(std::u16string_view name, std::u16string_view caption, QRect twips)
    {
        return {specOf<member>(name, caption, twips), &store<member, 0>};
    }
    // Item `index` of the array of controls `member`, such as optModelInput(2).
    template <auto member, std::size_t index>
    static constexpr Row item(std::u16string_view name, std::u16string_view caption, QRect twips)
    {
        return {specOf<member>(name, caption, twips), &store<member, index>};
    }
    // The same row inside the frame held by `frame`.
    template <auto frame>
    constexpr Row in() const
    {
        Row row = *this;
        row.inside = [](const Window& window) -> QWidget* { return window.*frame; };
        return row;
    }
    constexpr Row withMakerFont() const
    {
        Row row = *this;
        row.description.makerFont = true;
        return row;
    }

    // A window's table from its rows and its groups of rows, such as a size
    // entry's, in the order given.
    template <class... Parts>
    static constexpr std::array<Row, (layout::rowCount<Parts> + ...)> join(const Parts&... parts)
    {
        std::array<Row, (layout::rowCount<Parts> + ...)> table {};
        std::size_t at = 0;
        const auto add = [&table, &at](const auto& part) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(part)>, Row>)
                table[at++] = part;
            else
                for (const Row& row : part)
                    table[at++] = row;
        };
        (add(parts), ...);
        return table;
    }

private:
    template <auto member>
    static constexpr ControlSpec specOf(std::u16string_view name, std::u16string_view caption, QRect twips)
    {
        using Widget = typename layout::Slot<decltype(member)>::type;
        return {name, kindOf<Widget>(), caption, twips.left(), twips.top(), twips.width(), twips.height()};
    }

    template <auto member, std::size_t index>
    static QWidget* store(Window& window, QWidget* parent)
    {
        using Widget = typename layout::Slot<decltype(member)>::type;
        auto* widget = layout::create<Widget>(parent);
        if constexpr (std::is_pointer_v<std::remove_reference_t<decltype(window.*member)>>)
            window.*member = widget;
        else
            (window.*member)[index] = widget;
        return widget;
    }
};

// A window's table as the caption measure reads it.
template <class Window>
std::vector<ControlSpec> specs(std::span<const Row<Window>> rows)
{
    std::vector<ControlSpec> all;
    all.reserve(rows.size());
    for (const Row<Window>& row : rows)
        all.push_back(row.description);
    return all;
}

// Builds every control of `window` from its rows into `client`: each inside
// its frame, placed, and chained into the tab order in the rows' order.
template <class Window>
void build(Window& window, QWidget* client, std::span<const Row<Window>> rows, const Twips& twips)
{
    QWidget* previous = nullptr;
    for (const Row<Window>& row : rows) {
        QWidget* parent = row.inside ? row.inside(window) : client;
        QWidget* widget = row.make(window, parent);
        layout::place(widget, row.description, twips);
        switch (row.description.kind) {
        case ControlKind::TextBox:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
        case ControlKind::PushButton:
            if (previous)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
            break;
        default:
            break;
        }
    }
}

} // namespace pelvaro
