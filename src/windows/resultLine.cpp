// SPDX-License-Identifier: MIT
#include "resultLine.h"

#include "calc/readouts.h"
#include "platform/platform.h"
#include "rulesText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QMouseEvent>

namespace pelvaro {

namespace {

// How far a result too wide for its line (fifteen digits and a long unit)
// may shrink, and in what steps, rather than be cut at both ends.
constexpr double smallestResultPoints = 4.0;
constexpr double resultShrinkStep = 0.5;

void copyToClipboard(const QString& text)
{
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

} // namespace

LineReadouts readoutsOf(const calc::LengthResult& result, const calc::NumberFormat& format)
{
    const calc::ResultReadouts r = calc::readoutsOf(result, format);
    QString tip = fromRules(r.lengths);
    if (!r.enlargement.empty())
        tip += u'\n' + fromRules(r.enlargement);
    return {tip, fromRules(r.millimeters), fromRules(r.feetAndInches)};
}

LineReadouts readoutsOf(const calc::ScaleResult& result, const calc::NumberFormat& format)
{
    return {fromRules(calc::readoutOf(result, format)), {}, {}};
}

ResultLine::ResultLine(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    if (platform::benchOmits("selectable-on-press"))
        makeSelectable();
    // A selectable label offers no context menu of its own in Qt 6.4.
    auto* copy = new QAction(tr("&Copy"), this);
    copy->setObjectName(QStringLiteral("edit-copy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, [this] { copyToClipboard(hasSelectedText() ? selectedText() : text()); });
    auto* selectAll = new QAction(tr("Select &All"), this);
    selectAll->setObjectName(QStringLiteral("select-all"));
    connect(selectAll, &QAction::triggered, this, [this] {
        makeSelectable();
        setSelection(0, int(text().size()));
    });
    addActions({copy, selectAll});
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ResultLine::describe(const QString& fixedWords, bool lengthCopies)
{
    m_fixedWords = fixedWords;
    setAccessibleDescription(fixedWords);
    if (!lengthCopies)
        return;
    m_millimeters = copyItem(tr("Copy in &Millimeters"), QStringLiteral("copy-millimeters"));
    m_feetAndInches = copyItem(tr("Copy in &Feet and Inches"), QStringLiteral("copy-feet-and-inches"));
    // After the line's own Copy, before Select All.
    insertActions(actions().value(1), {m_millimeters, m_feetAndInches});
}

QAction* ResultLine::copyItem(const QString& caption, const QString& name)
{
    auto* item = new QAction(caption, this);
    item->setObjectName(name);
    item->setEnabled(false);
    connect(item, &QAction::triggered, item, [item] { copyToClipboard(item->data().toString()); });
    return item;
}

void ResultLine::showResult(const std::string& caption, const LineReadouts& readouts)
{
    showFitted(QString::fromStdString(caption));
    showReadouts(readouts);
    emit resultChanged();
}

void ResultLine::showReadouts(const LineReadouts& readouts)
{
    setToolTip(readouts.toolTip);
    QString words = m_fixedWords;
    if (!readouts.toolTip.isEmpty())
        words += QStringLiteral(": ") + QString(readouts.toolTip).replace(u'\n', QStringLiteral("; "));
    setAccessibleDescription(words);
    for (auto [item, text] : {std::pair {m_millimeters, readouts.millimeters}, std::pair {m_feetAndInches, readouts.feetAndInches}}) {
        if (item) {
            item->setData(text);
            item->setEnabled(!text.isEmpty());
        }
    }
}

void ResultLine::clearResult()
{
    clear();
    showReadouts({});
    emit resultChanged();
}

void ResultLine::showFitted(const QString& caption)
{
    // A selectable label keeps its text as a document, laid out anew
    // several times for every new text: most of a click's time. So a line
    // is selectable only from the mouse's first press on it (or Select
    // All), and a new result makes it a plain label again, dropping the old
    // selection.
    if (!platform::benchOmits("selectable-on-press"))
        setTextInteractionFlags(Qt::NoTextInteraction);
    // Measured by the font, not by the label's hint: a selectable label
    // lays its whole document out for a hint.
    const int room = contentsRect().width() - 2 * margin();
    QFont font;
    while (QFontMetrics(font).horizontalAdvance(caption) > room && font.pointSizeF() > smallestResultPoints)
        font.setPointSizeF(font.pointSizeF() - resultShrinkStep);
    // Only a line that shrinks, or shrank before, is given a font of its own.
    if (font != QFont() || testAttribute(Qt::WA_SetFont))
        setFont(font);
    setText(caption);
}

void ResultLine::makeSelectable()
{
    // By the mouse alone it takes the focus only on a click, so Tab still
    // passes it by; Ctrl+C then copies what is selected.
    if (textInteractionFlags() == Qt::NoTextInteraction)
        setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void ResultLine::takePress()
{
    if (textInteractionFlags() == Qt::NoTextInteraction) {
        makeSelectable();
        // The press chose no focus for a label that took none.
        setFocus(Qt::MouseFocusReason);
    }
}

void ResultLine::mousePressEvent(QMouseEvent* event)
{
    takePress();
    QLabel::mousePressEvent(event);
}

void ResultLine::mouseDoubleClickEvent(QMouseEvent* event)
{
    takePress();
    QLabel::mouseDoubleClickEvent(event);
}

} // namespace pelvaro
