// SPDX-License-Identifier: MIT
#include "calculatorWindow.h"

#include "entries.h"
#include "messageBox.h"
#include "pictures.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOption>

#include <type_traits>

namespace pelvaro {

namespace {

// A selectable label draws its text through a text document, laid out anew
// four times for every new text: most of a click's time. This one draws as
// a plain label does, with the selection painted over it, and leaves the
// document to the mouse, which lays it out only when it selects.
class ResultLine final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        drawFrame(&painter);
        QStyleOption option;
        option.initFrom(this);
        const QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        const int flags = int(QStyle::visualAlignment(Qt::LeftToRight, alignment())) | Qt::TextForceLeftToRight;
        style()->drawItemText(&painter, box, flags, option.palette, isEnabled(), text(), foregroundRole());
        if (!hasSelectedText())
            return;
        const QFontMetrics metrics = fontMetrics();
        const QRect line = metrics.boundingRect(box, flags, text());
        const int start = selectionStart();
        const int left = line.left() + metrics.horizontalAdvance(text().left(start));
        const QRect selected(left, line.top(), metrics.horizontalAdvance(selectedText()), line.height());
        painter.fillRect(selected, option.palette.brush(QPalette::Highlight));
        painter.setClipRect(selected);
        style()->drawItemText(&painter, box, flags, option.palette, isEnabled(), text(), QPalette::HighlightedText);
    }
};

// A result wider than its line (fifteen digits and a long unit) would be cut
// at both ends, showing digits that are not the number: it shrinks instead.
void showFitted(QLabel* label, const std::string& text)
{
    // Only a line shrunk before goes back to the usual font.
    if (label->testAttribute(Qt::WA_SetFont))
        label->setFont(QFont());
    // The document keeps the old text until the mouse needs it, and with it
    // a selection that a new text must not show.
    if (label->hasSelectedText())
        label->setSelection(0, 0);
    label->setText(QString::fromStdString(text));
    // A selectable label's hint lays its text out as a document, most of a
    // click's time. A line well inside its label needs no exact measure: the
    // glyphs' own advances, summed without shaping, tell it cheaply.
    const QFontMetrics metrics = label->fontMetrics();
    int roughWidth = 2 * metrics.averageCharWidth() + 16;
    for (const QChar c : label->text())
        roughWidth += metrics.horizontalAdvance(c);
    if (roughWidth < label->width())
        return;
    QFont font = label->font();
    while (label->sizeHint().width() > label->width() && font.pointSizeF() > 4.0) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        label->setFont(font);
    }
}

bool isComputeKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_C && event->modifiers() == Qt::AltModifier;
}

} // namespace

CalculatorWindow::CalculatorWindow(const QString& name, const QString& caption, LayoutTable table, const WindowContext& context)
    : ChildWindow(name, caption, table, context)
    , imgKestrune(form().make<Image>(u"imgKestrune"))
{
    imgKestrune->setIcon(makerLogo());
    imgKestrune->setAccessibleName(QStringLiteral("Kestrune Software logo"));
    imgKestrune->hide();
}

void CalculatorWindow::setComputeButton(QPushButton* button)
{
    m_compute = button;
    connect(button, &QPushButton::clicked, this, &CalculatorWindow::runCompute);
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

QPushButton* CalculatorWindow::makeButton(std::u16string_view name)
{
    auto* button = form().make<QPushButton>(name);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QLabel* CalculatorWindow::makeResultLine(std::u16string_view name)
{
    QLabel* line = form().make<ResultLine>(name);
    line->setTextFormat(Qt::PlainText);
    line->setAlignment(Qt::AlignCenter);
    // Selection by the mouse alone gives it the focus only on a click, so
    // Tab still passes it by; Ctrl+C then copies what is selected.
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A selectable label offers no context menu of its own in Qt 6.4.
    auto* copy = new QAction(tr("&Copy"), line);
    copy->setObjectName(QStringLiteral("edit-copy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, line, [line] {
        const QString text = line->hasSelectedText() ? line->selectedText() : line->text();
        if (!text.isEmpty())
            QApplication::clipboard()->setText(text);
    });
    auto* selectAll = new QAction(tr("Select &All"), line);
    selectAll->setObjectName(QStringLiteral("select-all"));
    connect(selectAll, &QAction::triggered, line, [line] { line->setSelection(0, int(line->text().size())); });
    line->addActions({copy, selectAll});
    line->setContextMenuPolicy(Qt::ActionsContextMenu);
    return line;
}

std::array<QLabel*, 2> CalculatorWindow::makeResultLines(std::u16string_view line0, std::u16string_view line1)
{
    std::array lines {makeResultLine(line0), makeResultLine(line1)};
    lines[0]->setAccessibleDescription(QStringLiteral("Result in the larger unit"));
    lines[1]->setAccessibleDescription(QStringLiteral("Result in the smaller unit"));
    return lines;
}

void CalculatorWindow::setControl(calc::Control control, QWidget* widget)
{
    m_controls.insert(control, widget);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        typeSeparatorFromKeypad(edit, QString::fromStdString(context().format.decimalSeparator));
}

QWidget* CalculatorWindow::control(calc::Control control) const
{
    QWidget* widget = m_controls.value(control);
    Q_ASSERT_X(widget, "CalculatorWindow::control", "a verdict named a control this window lacks");
    return widget;
}

void CalculatorWindow::message(const std::string& text) { showMessage(this, QString::fromStdString(text)); }

void CalculatorWindow::focus(calc::Control which, bool selectAll)
{
    QWidget* widget = control(which);
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && selectAll) {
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
                        label->clear();
                }
                focus(v.focus, false);
            } else if constexpr (std::is_same_v<T, calc::FailedCheck>) {
                message(v.message);
                focus(v.focus, v.selectAll);
            } else if constexpr (std::is_same_v<T, calc::NegativeSize>) {
                message(v.message);
                reset();
            } else if constexpr (std::is_same_v<T, calc::Incomputable>) {
                message(v.message);
                focus(v.focus, true);
            } else if constexpr (std::is_same_v<T, calc::LengthResult>) {
                showFitted(m_resultLines[0], v.line0);
                showFitted(m_resultLines[1], v.line1);
            } else {
                static_assert(std::is_same_v<T, calc::ScaleResult>);
                showFitted(qobject_cast<QLabel*>(control(calc::Control::ScaleAnswer)), v.answer);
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
