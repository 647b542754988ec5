// SPDX-License-Identifier: MIT
#pragma once

#include "calc/verdict.h"
#include "childWindow.h"

#include <QHash>

#include <array>

class QLabel;
class QPushButton;

namespace pelvaro {

class Image;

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
    CalculatorWindow(const QString& name, const QString& caption, LayoutTable table, const WindowContext& context);

    // A push button that neither Enter nor Escape presses.
    QPushButton* makeButton(std::u16string_view name);
    // A centred line that shows a result; the mouse selects it for copying.
    QLabel* makeResultLine(std::u16string_view name);
    // The two result lines, described for screen readers.
    std::array<QLabel*, 2> makeResultLines(std::u16string_view line0, std::u16string_view line1);

    // The button that runs the compute procedure, by a click or by Alt+C.
    void setComputeButton(QPushButton* button);
    // Registers a control that verdicts name; an entry among them types the
    // locale's decimal separator from the keypad.
    void setControl(calc::Control control, QWidget* widget);
    void setResultLines(std::array<QLabel*, 2> lines) { m_resultLines = lines; }

    // What the rules say of the entries as they stand.
    [[nodiscard]] virtual calc::Verdict compute() const = 0;

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    Image* imgKestrune;

private:
    void runCompute();
    void apply(const calc::Verdict& verdict);
    [[nodiscard]] QWidget* control(calc::Control control) const;
    void message(const std::string& text);
    void focus(calc::Control control, bool selectAll);

    QPushButton* m_compute = nullptr;
    QHash<calc::Control, QWidget*> m_controls;
    std::array<QLabel*, 2> m_resultLines {};
    bool m_computing = false;
};

} // namespace pelvaro
