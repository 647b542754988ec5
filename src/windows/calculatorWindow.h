// SPDX-License-Identifier: MIT
#pragma once

#include "calc/verdict.h"
#include "childWindow.h"

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;

namespace pelvaro {

class Image;
class TextBox;

// What the four calculator windows share: the hidden maker's logo, the
// compute button that Alt+C presses, and the one place where a verdict of the
// rules becomes messages, focus, selection, a Reset or result captions.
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
        // Where a length result goes, or the Scale window's answer (line 0).
        std::vector<QLabel*> results;
    };
    void wire(const Wiring& wiring);

    // What the rules say of the entries as they stand.
    [[nodiscard]] virtual calc::Verdict compute() const = 0;

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    Image* imgKestrune = nullptr;

private:
    void runCompute();
    void apply(const calc::Verdict& verdict);
    [[nodiscard]] QWidget* control(calc::Control control) const;
    void message(const std::string& text);
    void focus(calc::Control control, bool selectAll);

    QPushButton* m_compute = nullptr;
    std::vector<std::pair<calc::Control, QWidget*>> m_controls;
    std::vector<QLabel*> m_results;
    bool m_computing = false;
};

// A centred line that shows a result; the mouse selects it for copying, and
// Tab passes it by. Its readouts (readoutTips.h) follow each result; a
// length's also offer to copy it in millimeters or in feet and inches.
void makeResultLine(QLabel* line, const QString& description, bool lengthCopies = false);
// The two lines of a length result, line 0 in the larger unit.
void makeResultLines(const std::array<QLabel*, 2>& lines);

} // namespace pelvaro
