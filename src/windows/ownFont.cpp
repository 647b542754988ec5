// SPDX-License-Identifier: MIT
#include "ownFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

namespace pelvaro {

void useOwnFontWhereNoneIsInstalled()
{
    // The box Qt draws with then has no family. Asking loads the font that
    // the first window's text would load anyway.
    if (QFontInfo(QApplication::font()).family().isEmpty())
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DejaVuSans-subset.ttf"));
}

} // namespace pelvaro
