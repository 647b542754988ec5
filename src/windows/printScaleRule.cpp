// SPDX-License-Identifier: MIT
#include "printScaleRule.h"

#include "calc/scaleRule.h"
#include "resultLine.h"
#include "scaleRulePage.h"

#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include <optional>

namespace pelvaro {

namespace {

// After the menu has closed, so the preview is not opened from inside it.
void previewLater(QWidget* from, double n, const calc::NumberFormat& format)
{
    // Bound to `from`, so the call is dropped if that widget is destroyed first; the scale and
    // format travel as copies, because the caller has returned by the time it runs.
    QMetaObject::invokeMethod(from, [from, n, format] { previewScaleRule(from, n, format); }, Qt::QueuedConnection);
}

// Available while the answer is a 1/N scale.
class AnswerItem final : public QObject {
    Q_OBJECT

public:
    // Parented to the answer line, which deletes it together with its menu item.
    AnswerItem(ResultLine* answer, const calc::NumberFormat& format)
        : QObject(answer)
        , m_answer(answer)
        , m_format(format)
        , m_item(new QAction(printScaleRuleCaption(), answer))
    {
        m_item->setObjectName(QStringLiteral("print-scale-rule"));
        auto* separator = new QAction(answer);
        separator->setSeparator(true);
        answer->addActions({separator, m_item});
        // The line may already hold an answer, and no signal has come for it yet.
        update();
        // The answer is read again at the click, so the preview is for the text shown at that
        // moment.
        connect(m_item, &QAction::triggered, this, [this] {
            if (const std::optional<double> n = scale())
                previewLater(m_answer, *n, m_format);
        });
        // Sent by showResult and by clearResult, both after the text has changed, so an emptied
        // line greys the item as well.
        connect(answer, &ResultLine::resultChanged, this, &AnswerItem::update);
    }

private:
    [[nodiscard]] std::optional<double> scale() const
    {
        return calc::ruleScaleOfAnswer(m_answer->text().toStdString(), m_format);
    }
    void update() { m_item->setEnabled(scale().has_value()); }

    ResultLine* m_answer;
    calc::NumberFormat m_format;
    QAction* m_item;
};

} // namespace

QString printScaleRuleCaption() { return QObject::tr("Print &Scale Rule\u2026"); }

// The box is read once, here: the item keeps that scale and does not follow later typing in the
// box.
QAction* printScaleRuleItem(QLineEdit* box, const calc::NumberFormat& format, QMenu* menu)
{
    auto* item = new QAction(printScaleRuleCaption(), menu);
    item->setObjectName(QStringLiteral("print-scale-rule"));
    const std::optional<double> n = calc::ruleScaleOfBox(box->text().toStdString(), format);
    item->setEnabled(n.has_value());
    if (n)
        QObject::connect(item, &QAction::triggered, box, [box, n, format] { previewLater(box, *n, format); });
    return item;
}

// Not leaked: the object makes itself a child of the answer.
void offerPrintScaleRule(ResultLine* answer, const calc::NumberFormat& format) { new AnswerItem(answer, format); }

void previewScaleRule(QWidget* parent, double n, const calc::NumberFormat& format)
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog exists, so its first page already has the rule's paper and margins.
    setUpRulePage(&printer, rulePageSize(QLocale::system()));
    QPrintPreviewDialog preview(&printer, parent->window());
    preview.setObjectName(QStringLiteral("scaleRulePreview"));
    preview.setWindowTitle(QObject::tr("Print Scale Rule"));
    // Qt caps a dialog's first size at two thirds of the screen, which on a
    // small one hides the toolbar's Print button behind its extension.
    const QSize screen = preview.screen()->availableGeometry().size();
    // The zero leaves the width to the hint. With 1366 by 728 pixels available, the height becomes
    // at least 546 and neither side passes the screen.
    preview.resize(preview.sizeHint().expandedTo({0, screen.height() * 3 / 4}).boundedTo(screen));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [n, format](QPrinter* device) { (void)paintScaleRule(device, n, format); });
    // Blocks until the dialog closes, so the printer and dialog on this stack outlive every paint
    // request.
    preview.exec();
}

} // namespace pelvaro

#include "printScaleRule.moc"
