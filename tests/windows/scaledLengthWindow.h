// SPDX-License-Identifier: MIT
// The Model and Subject windows are one form, a size scaled one way or the
// other: one fixture drives both, told the names in which they differ.
#pragma once

#include "guiSupport.h"

#include <QCheckBox>
#include <QRadioButton>

namespace pelvaro::test {

// The names of the controls that differ between the two windows.
struct ScaledLengthNames {
    QString command;
    QString window;
    QString size;
    QString compute;
    QString reset;
    QString resultLine; // %1 is the line's index
};

struct ScaledLengthWindow : OpenWindow {
    explicit ScaledLengthWindow(const ScaledLengthNames& names)
        : OpenWindow(names.command, names.window)
        , m_names(names)
    {
    }
    ScaledLengthWindow(const ScaledLengthNames& names, const calc::NumberFormat& format)
        : OpenWindow(names.command, names.window, format)
        , m_names(names)
    {
    }

    QLineEdit* size() const { return edit(m_names.size); }
    QLineEdit* scale() const { return edit(QStringLiteral("txtScale")); }
    QLineEdit* invertScale() const { return edit(QStringLiteral("txtInvertScale")); }
    QRadioButton* unit(int i) const { return get<QRadioButton>(QStringLiteral("optModelInput(%1)").arg(i)); }
    QCheckBox* metric() const { return get<QCheckBox>(QStringLiteral("chkMetric")); }
    QCheckBox* smallSubject() const { return get<QCheckBox>(QStringLiteral("chkSmallSubject")); }
    QPushButton* compute() const { return get<QPushButton>(m_names.compute); }
    QPushButton* resetButton() const { return get<QPushButton>(m_names.reset); }
    QLabel* lineLabel(int i) const { return get<QLabel>(m_names.resultLine.arg(i)); }
    QString line(int i) const { return lineLabel(i)->text(); }

    // Fills the window by mouse and keyboard and presses Compute.
    void enter(const QString& sizeText, int unitIndex, const QString& scaleText, bool inverted, bool metricDisplay) const
    {
        typeInto(size(), sizeText);
        click(unit(unitIndex));
        clickTo(smallSubject(), inverted);
        typeInto(inverted ? invertScale() : scale(), scaleText);
        clickTo(metric(), metricDisplay);
        click(compute());
    }

    // Every control as Reset leaves it.
    void verifyStartingState() const
    {
        verifyEmpty({size(), scale(), invertScale()});
        verifyEmpty({lineLabel(0), lineLabel(1)});
        verifyChecked({unit(0), metric()});
        QVERIFY(!smallSubject()->isChecked());
        QVERIFY(!scale()->isHidden());
        QVERIFY(!get(QStringLiteral("lblOneTo"))->isHidden());
        QVERIFY(invertScale()->isHidden());
        QVERIFY(get(QStringLiteral("lblToOne"))->isHidden());
    }

    // Leaves every control away from its starting state.
    void disturb() const
    {
        typeInto(size(), QStringLiteral("10"));
        click(unit(2));
        click(smallSubject());
        typeInto(invertScale(), QStringLiteral("20"));
        click(metric());
    }

    // The columns of a table of entries and the result lines they give,
    // read back by verifyRowComputes().
    static void addComputeColumns()
    {
        addColumns<QString, int, QString, bool, bool, QString, QString>(
            {"size", "unit", "scale", "inverted", "metric", "line0", "line1"});
    }

    // Enters the current row of such a table: no message, and its two lines.
    void verifyRowComputes() const
    {
        QFETCH(QString, size);
        QFETCH(int, unit);
        QFETCH(QString, scale);
        QFETCH(bool, inverted);
        QFETCH(bool, metric);
        QFETCH(QString, line0);
        QFETCH(QString, line1);

        MessageRecorder recorder;
        enter(size, unit, scale, inverted, metric);
        QCOMPARE(recorder.messages, QStringList());
        QCOMPARE(line(0), line0);
        QCOMPARE(line(1), line1);
    }

    // From another control: the size's own letter, the scale's (twice, as
    // the form toggles between), the form toggle's and the display's.
    void verifyAccessKeysReachTheControls(char sizeKey, char smallSubjectKey) const
    {
        metric()->setFocus();
        altKey(window, sizeKey);
        QTRY_COMPARE(QApplication::focusWidget(), size());
        altKey(window, 'm');
        QTRY_COMPARE(QApplication::focusWidget(), scale());
        altKey(window, smallSubjectKey);
        QTRY_VERIFY(smallSubject()->isChecked());
        altKey(window, 'm');
        QTRY_COMPARE(QApplication::focusWidget(), invertScale());
        altKey(window, 'd');
        QTRY_VERIFY(!metric()->isChecked());
    }

    // Return, Enter and Escape after typing a size and a scale.
    void verifyEnterAndEscapePressNothing() const
    {
        test::verifyEnterAndEscapePressNothing({{size(), QStringLiteral("10")}, {scale(), QStringLiteral("72")}}, lineLabel(0),
                                               {compute(), resetButton()});
    }

private:
    ScaledLengthNames m_names;
};

} // namespace pelvaro::test
