// SPDX-License-Identifier: MIT
#pragma once

#include "calc/verdict.h"
#include "childWindow.h"
#include "controls.h"
#include "resultLine.h"

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

class QLabel;

namespace pelvaro {

class Image;
class TextBox;

// What the four calculator windows share: the hidden maker's logo, the
// heading of the result, the compute button that Alt+C presses, and the one
// place where a verdict of the rules becomes messages, focus, selection, a
// Reset or result captions.
class CalculatorWindow : public ChildWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalculatorWindow)

public:
    // The Reset procedure: every entry back to its starting state.
    virtual void reset() = 0;

protected:
    using ChildWindow::ChildWindow;

    // What a calculator's constructor ends with, once its controls are built.
    struct Wiring {
        QPushButton* compute;
        QPushButton* reset;
        // The controls that verdicts name; the first takes the focus.
        std::initializer_list<std::pair<calc::Control, QWidget*>> controls;
        // The two lines of a length result, or the Scale window's answer.
        std::vector<ResultLine*> results;
    };
    void wire(const Wiring& wiring);

    // Rows of every calculator's table: the heading above the result, and
    // the maker's logo, last.
    template <class Window>
    static constexpr Row<Window> headingRow(std::u16string_view caption, QRect place)
    {
        return Row<Window>::template control<&CalculatorWindow::lblScaleAns>(u"lblScaleAns", caption, place);
    }
    template <class Window>
    static constexpr Row<Window> logoRow()
    {
        return Row<Window>::template control<&CalculatorWindow::imgKestrune>(u"imgKestrune", u"", {2827, 1920, 480, 480});
    }

    // What the rules say of the entries as they stand.
    [[nodiscard]] virtual calc::Verdict compute() const = 0;

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    QLabel* lblScaleAns = nullptr;
    Image* imgKestrune = nullptr;

private:
    void runCompute();
    void apply(const calc::Verdict& verdict);
    [[nodiscard]] QWidget* control(calc::Control control) const;
    void message(const std::string& text);
    void focus(calc::Control control, bool selectAll);

    QPushButton* m_compute = nullptr;
    std::vector<std::pair<calc::Control, QWidget*>> m_controls;
    std::vector<ResultLine*> m_results;
    bool m_computing = false;
};

// The compute button above the Reset button, at the window's right.
template <class Window, auto compute, auto reset>
constexpr std::array<Row<Window>, 2> buttonRows(std::u16string_view computeName, std::u16string_view computeCaption,
                                                std::u16string_view resetName)
{
    using R = Row<Window>;
    return {R::template control<compute>(computeName, computeCaption, {4320, 240, 1455, 375}),
            R::template control<reset>(resetName, u"R&eset", {4320, 720, 1455, 375})};
}

// The display choice of a length result.
template <class Window, auto member>
constexpr Row<Window> displayChoiceRow()
{
    return Row<Window>::template control<member>(u"chkMetric", u"&Display result in metric", {120, 1920, 2055, 255});
}

// The two lines of a length result, under the heading.
template <class Window, auto lines>
constexpr std::array<Row<Window>, 2> resultLineRows(std::u16string_view name0, std::u16string_view name1)
{
    using R = Row<Window>;
    return {R::template item<lines, 0>(name0, u"", {3720, 1560, 2295, 255}),
            R::template item<lines, 1>(name1, u"", {3720, 2040, 2295, 255})};
}

} // namespace pelvaro
