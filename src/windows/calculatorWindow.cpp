// SPDX-License-Identifier: MIT
#include "calculatorWindow.h"

#include "messageBox.h"
#include "platform/platform.h"
#include "pictures.h"
#include "readoutTips.h"
#include "textBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <type_traits>

namespace pelvaro {

namespace {

// How far a result too wide for its line (fifteen digits and a long unit)
// may shrink, and in what steps, rather than be cut at both ends.
constexpr double smallestResultPoints = 4.0;
constexpr double resultShrinkStep = 0.5;

// A selectable label keeps its text as a document, laid out anew several
// times for every new text: most of a click's time. A result line becomes
// selectable when the mouse first presses on it (or Select All asks), and a
// new result makes it a plain label again, dropping the old selection.
void makeSelectable(QLabel* label)
{
    if (label->textInteractionFlags() == Qt::NoTextInteraction)
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

class SelectableOnPress final : public QObject {
public:
    explicit SelectableOnPress(QLabel* label)
        : QObject(label)
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            auto* label = static_cast<QLabel*>(watched);
            if (label->textInteractionFlags() == Qt::NoTextInteraction) {
                makeSelectable(label);
                // The press chose no focus for a label that took none.
                label->setFocus(Qt::MouseFocusReason);
            }
        }
        return false;
    }
};

void showFitted(QLabel* label, const std::string& text)
{
    if (!platform::benchOmits("selectable-on-press"))
        label->setTextInteractionFlags(Qt::NoTextInteraction);
    // Measured by the font, not by the label's hint: a selectable label
    // lays its whole document out for a hint, most of a click's time.
    const QString caption = QString::fromStdString(text);
    const int room = label->contentsRect().width() - 2 * label->margin();
    QFont font;
    while (QFontMetrics(font).horizontalAdvance(caption) > room && font.pointSizeF() > smallestResultPoints)
        font.setPointSizeF(font.pointSizeF() - resultShrinkStep);
    // Only a line that shrinks, or shrank before, is given a font of its own.
    if (font != QFont() || label->testAttribute(Qt::WA_SetFont))
        label->setFont(font);
    label->setText(caption);
}

bool isComputeKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_C && event->modifiers() == Qt::AltModifier;
}

// A centred line that shows a result; the mouse selects it for copying, and
// Tab passes it by. Its readouts (readoutTips.h) follow each result; a
// length's also offer to copy it in millimeters or in feet and inches.
void makeResultLine(QLabel* line, const QString& description, bool lengthCopies = false)
{
    line->setTextFormat(Qt::PlainText);
    line->setAlignment(Qt::AlignCenter);
    // Selection by the mouse alone gives it the focus only on a click, so
    // Tab still passes it by; Ctrl+C then copies what is selected.
    new SelectableOnPress(line);
    if (platform::benchOmits("selectable-on-press"))
        makeSelectable(line);
    // A selectable label offers no context menu of its own in Qt 6.4.
    auto* copy = new QAction(CalculatorWindow::tr("&Copy"), line);
    copy->setObjectName(QStringLiteral("edit-copy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QAction::triggered, line, [line] {
        const QString text = line->hasSelectedText() ? line->selectedText() : line->text();
        if (!text.isEmpty())
            QApplication::clipboard()->setText(text);
    });
    auto* selectAll = new QAction(CalculatorWindow::tr("Select &All"), line);
    selectAll->setObjectName(QStringLiteral("select-all"));
    QObject::connect(selectAll, &QAction::triggered, line, [line] {
        makeSelectable(line);
        line->setSelection(0, int(line->text().size()));
    });
    line->addActions({copy, selectAll});
    line->setContextMenuPolicy(Qt::ActionsContextMenu);
    makeReadoutLine(line, description, lengthCopies);
}

} // namespace

void CalculatorWindow::wire(const Wiring& wiring)
{
    lblScaleAns->setAlignment(Qt::AlignCenter);
    m_results = wiring.results;
    if (m_results.size() == 2) {
        // Line 0 in the larger unit.
        makeResultLine(m_results[0], QStringLiteral("Result in the larger unit"), true);
        makeResultLine(m_results[1], QStringLiteral("Result in the smaller unit"), true);
    } else {
        makeResultLine(m_results.front(), QStringLiteral("Scale answer"));
    }

    imgKestrune->setIcon(makerLogo());
    imgKestrune->setAccessibleName(QStringLiteral("Kestrune Software logo"));
    imgKestrune->hide();

    m_compute = wiring.compute;
    connect(m_compute, &QPushButton::clicked, this, &CalculatorWindow::runCompute);
    connect(wiring.reset, &QPushButton::clicked, this, &CalculatorWindow::reset);
    for (QPushButton* button : {wiring.compute, wiring.reset}) {
        // Neither Enter nor Escape presses a button of a calculator.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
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
                    else if (auto* label = qobject_cast<QLabel*>(control(c)))
                        clearResult(label);
                }
                focus(v.focus, false);
            } else if constexpr (std::is_same_v<T, calc::FailedCheck>) {
                // The captions stay as they were, but their readouts no
                // longer speak for the entries as they stand.
                for (QLabel* line : m_results)
                    showReadouts(line, {});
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
                    showFitted(m_results[0], v.line0);
                    showFitted(m_results[1], v.line1);
                    const LineReadouts readouts = readoutsOf(v, context().format);
                    showReadouts(m_results[0], readouts);
                    showReadouts(m_results[1], readouts);
                }
            } else {
                static_assert(std::is_same_v<T, calc::ScaleResult>);
                if (m_results.size() == 1) {
                    showFitted(m_results[0], v.answer);
                    showReadouts(m_results[0], readoutsOf(v, context().format));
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
