// SPDX-License-Identifier: MIT
#include "readoutTips.h"

#include "calc/readouts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>

namespace pelvaro {

namespace {

// Keeps a result label's tool-tip, accessible description and copy items in step with the result
// it shows. The two readoutsOf overloads turn a calculation's result into LineReadouts.
// makeReadoutLine attaches a Readouts object to the label as its child, and showReadouts looks
// that child up again and hands it the strings. No other pointer to the object is kept, so
// showReadouts does nothing to a label without one, and clearResult then only empties its caption.
QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// Kept on the line, so that whoever empties its caption reaches them.
class Readouts final : public QObject {
    Q_OBJECT

public:
    // Without lengthCopies both item pointers stay null; setCopy tests for that, so show() serves
    // either kind of line.
    Readouts(QLabel* line, const QString& fixedWords, bool lengthCopies)
        : QObject(line)
        , m_line(line)
        , m_fixedWords(fixedWords)
    {
        line->setAccessibleDescription(fixedWords);
        if (!lengthCopies)
            return;
        m_millimeters = copyItem(QObject::tr("Copy in &Millimeters"), QStringLiteral("copy-millimeters"));
        m_feetAndInches = copyItem(QObject::tr("Copy in &Feet and Inches"), QStringLiteral("copy-feet-and-inches"));
        // After the line's own Copy, before Select All.
        const QList<QAction*> actions = line->actions();
        // insertActions appends when `before` is null, so a line with fewer than two actions gets
        // the items at its end.
        QAction* before = actions.size() > 1 ? actions.at(1) : nullptr;
        line->insertActions(before, {m_millimeters, m_feetAndInches});
    }

    void show(const LineReadouts& readouts)
    {
        m_line->setToolTip(readouts.toolTip);
        // Starts from the fixed words each time, so earlier results do not pile up: "Result" with
        // the tool-tip "a\nb" becomes "Result: a; b".
        QString words = m_fixedWords;
        if (!readouts.toolTip.isEmpty())
            words += QStringLiteral(": ") + QString(readouts.toolTip).replace(u'\n', QStringLiteral("; "));
        m_line->setAccessibleDescription(words);
        setCopy(m_millimeters, readouts.millimeters);
        setCopy(m_feetAndInches, readouts.feetAndInches);
    }

private:
    QAction* copyItem(const QString& caption, const QString& name)
    {
        auto* item = new QAction(caption, m_line);
        item->setObjectName(name);
        item->setEnabled(false);
        // The text is read when the item is triggered, so it is the one setCopy stored last.
        connect(item, &QAction::triggered, item, [item] {
            const QString text = item->data().toString();
            if (!text.isEmpty())
                QApplication::clipboard()->setText(text);
        });
        return item;
    }

    static void setCopy(QAction* item, const QString& text)
    {
        if (!item)
            return;
        item->setData(text);
        item->setEnabled(!text.isEmpty());
    }

    QLabel* m_line;
    QString m_fixedWords;
    QAction* m_millimeters = nullptr;
    QAction* m_feetAndInches = nullptr;
};

Readouts* readoutsOfLine(QLabel* line) { return line->findChild<Readouts*>(QString(), Qt::FindDirectChildrenOnly); }

} // namespace

LineReadouts readoutsOf(const calc::LengthResult& result, const calc::NumberFormat& format)
{
    const calc::ResultReadouts r = calc::readoutsOf(result, format);
    QString tip = fromStd(r.lengths);
    if (!r.enlargement.empty())
        tip += u'\n' + fromStd(r.enlargement);
    return {tip, fromStd(r.millimeters), fromStd(r.feetAndInches)};
}

LineReadouts readoutsOf(const calc::ScaleResult& result, const calc::NumberFormat& format)
{
    return {fromStd(calc::readoutOf(result, format)), {}, {}};
}

void makeReadoutLine(QLabel* line, const QString& fixedWords, bool lengthCopies)
{
    new Readouts(line, fixedWords, lengthCopies);
}

void showReadouts(QLabel* line, const LineReadouts& readouts)
{
    if (Readouts* own = readoutsOfLine(line))
        own->show(readouts);
}

void clearResult(QLabel* line)
{
    line->clear();
    // Empty readouts remove the tool-tip, bring back the bare fixed words and disable the copy
    // items.
    showReadouts(line, {});
}

} // namespace pelvaro

#include "readoutTips.moc"
