// SPDX-License-Identifier: MIT
// What the tests' data tables share.
#pragma once

#include <QTest>

#include <cstddef>

namespace pelvaro::test {

// Adds a table's columns at once, their types in the order of their names:
// addColumns<QString, bool>({"text", "accepted"}).
template <class... Columns>
void addColumns(const char* const (&names)[sizeof...(Columns)])
{
    std::size_t column = 0;
    (QTest::addColumn<Columns>(names[column++]), ...);
}

} // namespace pelvaro::test
