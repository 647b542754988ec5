// SPDX-License-Identifier: MIT
// What the rule tests share: the two decimal separators they read and write
// with, a locale's format as the frame reads it, and the rules' texts as
// QStrings, for QCOMPARE to show.
#pragma once

#include "../lib/dataTables.h"
#include "calc/numbers.h"

#include <QLocale>
#include <QString>

#include <string>
#include <string_view>

namespace pelvaro::test {

inline const calc::NumberFormat english {"."};
inline const calc::NumberFormat german {","};

// As the frame reads the user's locale.
inline calc::NumberFormat formatOf(const QString& locale)
{
    const QLocale l(locale);
    return {l.decimalPoint().toStdString(), l.zeroDigit().toUcs4().value(0, U'0')};
}

inline QString q(const std::string& s) { return QString::fromStdString(s); }
inline QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

} // namespace pelvaro::test
