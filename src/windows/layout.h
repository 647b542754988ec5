// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <span>
#include <string_view>

class QWidget;

namespace pelvaro {

enum class ControlKind { Frame, TextBox, Label, CheckBox, OptionButton, PushButton, Image };

// One row of a window's layout table: the control's name, kind, caption and
// place, in twips relative to its parent. The tables are the source of truth
// for captions and geometry; widgets are built from them.
struct ControlSpec {
    std::u16string_view name;
    ControlKind kind;
    std::u16string_view caption;
    int left;
    int top;
    int width;
    int height;
    bool makerFont = false; // the maker's name on the About window
};
using LayoutTable = std::span<const ControlSpec>;

// The maker's name: Arial 12 point bold, or the closest sans-serif.
[[nodiscard]] QFont makerFont();

// The one mapping from twips to device-independent pixels. The tables were
// drawn for a narrower font than today's defaults, so the factor is the
// smallest at which every caption of every table fits, and never below one
// pixel per 15 twips; all proportions of the tables are kept.
class Twips final {
public:
    explicit Twips(double pixelsPerTwip = 1.0 / 15.0);

    // Measures the captions of `tables` on widgets of their kinds, in the
    // application's style and font.
    [[nodiscard]] static Twips fitting(std::span<const LayoutTable> tables);

    [[nodiscard]] double pixelsPerTwip() const { return m_pixelsPerTwip; }
    [[nodiscard]] int operator()(int twips) const;
    [[nodiscard]] QSize size(int width, int height) const;
    [[nodiscard]] QRect rect(const ControlSpec& row) const;

private:
    double m_pixelsPerTwip;
};

// Builds the controls of one window from its table.
class FormBuilder final {
public:
    FormBuilder(QWidget* form, LayoutTable table, const Twips& twips);

    // Creates the control named `name` inside `parent` (the form by default):
    // object name, caption and geometry come from the table.
    template <class Widget>
    Widget* make(std::u16string_view name, QWidget* parent = nullptr)
    {
        auto* widget = new Widget(parent ? parent : m_form);
        place(widget, row(name));
        return widget;
    }

    [[nodiscard]] const ControlSpec& row(std::u16string_view name) const;

private:
    void place(QWidget* widget, const ControlSpec& row) const;

    QWidget* m_form;
    LayoutTable m_table;
    Twips m_twips;
};

} // namespace pelvaro
