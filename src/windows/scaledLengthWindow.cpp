// SPDX-License-Identifier: MIT
#include "scaledLengthWindow.h"

#include "commonScales.h"
#include "textBox.h"

#include <QCheckBox>
#include <QLabel>

namespace pelvaro {

// Only stores the compute function. The size box and results stay null until the derived window
// has built its controls and calls wireScaledLength, so neither reset nor compute may run before
// that.
ScaledLengthWindow::ScaledLengthWindow(const QString& name, const QString& caption, const WindowContext& context,
                                       Calculate calculate)
    : CalculatorWindow(name, caption, context)
    , m_calculate(calculate)
{
}

void ScaledLengthWindow::wireScaledLength(const Parts& parts)
{
    m_size = parts.size;
    // Copied, since Parts only refers to the caller's array.
    m_units = parts.units;
    m_results = parts.results;
    joinSizeEntry(parts.sizeFrame, parts.size, parts.units);
    joinModelScaleBox(chkSmallSubject);
    offerCommonScales(txtScale, context().format);
    wire({.compute = parts.compute,
          .reset = parts.reset,
          .controls = {{parts.sizeControl, parts.size}, {calc::Control::Scale, txtScale}, {calc::Control::InvertScale, txtInvertScale}},
          .results = {m_results.begin(), m_results.end()}});
}

void ScaledLengthWindow::reset()
{
    m_size->empty();
    txtScale->empty();
    txtInvertScale->empty();
    // Checking one button unchecks the others, through the exclusive group joinSizeEntry made.
    selectUnit(m_units, calc::LengthUnit::Meters);
    m_results[0]->clearResult();
    m_results[1]->clearResult();
    chkMetric->setChecked(true);
    chkSmallSubject->setChecked(false);
}

// Changes no control: the texts go as typed to the window's own function, whose verdict is
// returned. selectedUnit counts on one unit being checked.
calc::Verdict ScaledLengthWindow::compute() const
{
    const calc::ScaledLengthEntries entries {m_size->text().toStdString(), selectedUnit(m_units), scaleEntries(),
                                             chkMetric->isChecked()};
    return m_calculate(entries, context().format);
}

} // namespace pelvaro
