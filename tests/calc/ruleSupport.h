// SPDX-License-Identifier: MIT
// What the rule tests share: the two decimal separators they read and write
// with, and the rules' texts as QStrings, for QCOMPARE to show.
#pragma once

#include "../lib/dataTables.h"
#include "calc/numbers.h"

#include <QString>

#include <string>
#include <string_view>

namespace pelvaro::test {

inline const calc::NumberFormat english {"."};
inline const calc::NumberFormat german {","};

inline QString q(const std::string& s) { return QString::fromStdString(s); }
inline QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

} // namespace pelvaro::test
