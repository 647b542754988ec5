// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include "frmInstructions.h"
#include "pictures.h"

#include <QAccessibleWidget>

namespace pelvaro {

namespace {

QAccessibleInterface* roleFactory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // The factory is asked once per class of the object's ancestry, most
    // derived first; only the exact class is ours to answer.
    if (className == QLatin1String(Image::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String(frmInstructions::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void ensureAccessibleRoles()
{
    static const bool once = (QAccessible::installFactory(&roleFactory), true);
    Q_UNUSED(once);
}

} // namespace pelvaro
