// SPDX-License-Identifier: MIT
// The base of the GUI suites: each test closes what it opened.
#pragma once

#include <QApplication>
#include <QObject>
#include <QTest>

namespace pelvaro::test {

// After each test no top-level window is left; one that is fails the test
// that left it, not the next one.
class GuiTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }
};

} // namespace pelvaro::test
