// SPDX-License-Identifier: MIT
#include "commonScales.h"

#include "calc/namedScales.h"
#include "printScaleRule.h"
#include "rulesText.h"
#include "textBox.h"

#include <QMenu>

namespace pelvaro {

namespace {

void putScale(TextBox* box, const QString& text)
{
    // A selection replaced by insert() is one step of the box's undo; a
    // setText() would wipe the whole history.
    box->selectAll();
    box->insert(text);
    box->setFocus(Qt::PopupFocusReason);
}

} // namespace

QMenu* commonScalesMenu(TextBox* box, const calc::NumberFormat& format, QMenu* parent)
{
    auto* menu = new QMenu(fromRules(calc::commonScalesMenuTitle), parent);
    menu->setObjectName(QStringLiteral("commonScales"));
    for (const calc::NamedScaleSection& section : calc::namedScaleSections) {
        menu->addSection(fromRules(section.title));
        for (const calc::NamedScale& scale : section.items) {
            QAction* item = menu->addAction(QString::fromStdString(calc::scaleMenuText(scale, format)));
            const QString text = QString::fromStdString(calc::scaleBoxText(scale, format));
            // The box is the connection's context object, so destroying it drops the connection
            // and the captured pointer is never used after that. The text is already formatted
            // here, so the handler needs neither the scale nor the format.
            QObject::connect(item, &QAction::triggered, box, [box, text] { putScale(box, text); });
        }
    }
    return menu;
}

void offerCommonScales(TextBox* box, const calc::NumberFormat& format)
{
    // The format is captured by copy, because the caller's reference may be gone by the time a
    // menu is extended.
    box->setMenuExtension([box, format](QMenu* menu) {
        // Each insertion goes before this same action, so the call order is the order shown:
        // submenu, print rule item, separator, then the existing entries. In an empty menu it is
        // null, and inserting before null appends.
        QAction* first = menu->actions().value(0);
        menu->insertMenu(first, commonScalesMenu(box, format, menu));
        menu->insertAction(first, printScaleRuleItem(box, format, menu));
        menu->insertSeparator(first);
    });
}

} // namespace pelvaro
