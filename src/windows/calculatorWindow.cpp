// SPDX-License-Identifier: MIT
#include "calculatorWindow.h"

#include "messageBox.h"
#include "pictures.h"
#include "printScaleRule.h"
#include "textBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <type_traits>

namespace pelvaro {

namespace {

bool isComputeKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_C && event->modifiers() == Qt::AltModifier;
}

} // namespace

void CalculatorWindow::wire(const Wiring& wiring)
{
    lblScaleAns->setAlignment(Qt::AlignCenter);
    m_results = wiring.results;
    if (m_results.size() == 2) {
        // Line 0 in the larger unit.
        m_results[0]->describe(QStringLiteral("Result in the larger unit"), true);
        m_results[1]->describe(QStringLiteral("Result in the smaller unit"), true);
    } else {
        m_results.front()->describe(QStringLiteral("Scale answer"), false);
        offerPrintScaleRule(m_results.front(), context().format);
    }

    imgKestrune->setIcon(makerLogo());
    imgKestrune->setAccessibleName(QStringLiteral("Kestrune Software logo"));
    imgKestrune->hide();

    m_compute = wiring.compute;
    connect(m_compute, &QPushButton::clicked, this, &CalculatorWindow::runCompute);
    connect(wiring.reset, &QPushButton::clicked, this, &CalculatorWindow::reset);
    const QString separator = QString::fromStdString(context().format.decimalSeparator);
    for (const auto& [name, widget] : wiring.controls) {
        m_controls.emplace_back(name, widget);
        if (auto* box = qobject_cast<TextBox*>(widget))
            box->typeFromKeypadSeparator(separator);
    }

    reset();
    m_controls.front().second->setFocus();
}

void CalculatorWindow::runCompute()
{
    // A message box runs its own event loop: a click or key that reaches the
    // button meanwhile must not compute again and stack a second box.
    if (m_computing)
        return;
    const QScopedValueRollback guard(m_computing, true);
    apply(compute());
}

QWidget* CalculatorWindow::control(calc::Control which) const
{
    const auto found = std::ranges::find(m_controls, which, &std::pair<calc::Control, QWidget*>::first);
    return found == m_controls.end() ? nullptr : found->second;
}

void CalculatorWindow::message(const std::string& text) { showMessage(this, QString::fromStdString(text)); }

void CalculatorWindow::focus(calc::Control which, bool selectAll)
{
    // A verdict naming a control this window lacks still shows its message,
    // and leaves the focus where it is.
    QWidget* widget = control(which);
    if (!widget)
        return;
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && selectAll) {
        // A line edit activated without the focus queues the dropping of its
        // selection; a box shown and closed before that ran would leave it to
        // drop the selection made here.
        QCoreApplication::sendPostedEvents(edit, QEvent::MetaCall);
        // As Home and then Shift+End would: the next key typed replaces it all.
        edit->home(false);
        edit->end(true);
    }
}

void CalculatorWindow::apply(const calc::Verdict& verdict)
{
    std::visit(
        [this](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, calc::Credits>) {
                message(std::string(calc::message::credits));
                imgKestrune->show();
                for (calc::Control c : v.toEmpty) {
                    if (auto* edit = qobject_cast<QLineEdit*>(control(c)))
                        edit->clear();
                    else if (auto* line = qobject_cast<ResultLine*>(control(c)))
                        line->clearResult();
                }
                focus(v.focus, false);
            } else if constexpr (std::is_same_v<T, calc::FailedCheck>) {
                // The captions stay as they were, but their readouts no
                // longer speak for the entries as they stand.
                for (ResultLine* line : m_results)
                    line->showReadouts({});
                message(v.message);
                focus(v.focus, v.selectAll);
            } else if constexpr (std::is_same_v<T, calc::NegativeSize>) {
                message(v.message);
                reset();
            } else if constexpr (std::is_same_v<T, calc::Incomputable>) {
                message(v.message);
                focus(v.focus, true);
            } else if constexpr (std::is_same_v<T, calc::LengthResult>) {
                if (m_results.size() == 2) {
                    const LineReadouts readouts = readoutsOf(v, context().format);
                    m_results[0]->showResult(v.line0, readouts);
                    m_results[1]->showResult(v.line1, readouts);
                }
            } else {
                static_assert(std::is_same_v<T, calc::ScaleResult>);
                if (m_results.size() == 1) {
                    m_results[0]->showResult(v.answer, readoutsOf(v, context().format));
                }
            }
        },
        verdict);
}

bool CalculatorWindow::event(QEvent* event)
{
    // The menu bar's "&Calculate" shares the letter with the compute button;
    // while this window has the focus the button wins. The override travels
    // up from the focused control: claiming it keeps the menu shut, and the
    // key press follows on the same road.
    if (event->type() == QEvent::ShortcutOverride && m_compute && isComputeKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return ChildWindow::event(event);
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event)
{
    // Pressed at once, not animated: an animation's click would come from a
    // timer, maybe inside the box of a click made meanwhile.
    if (m_compute && isComputeKey(event)) {
        m_compute->click();
        return;
    }
    ChildWindow::keyPressEvent(event);
}

} // namespace pelvaro
