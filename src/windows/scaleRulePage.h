// SPDX-License-Identifier: MIT
// The scale rule on paper: one portrait page drawn from calc::scaleRule.
#pragma once

#include "calc/numbers.h"

#include <QPageSize>

class QLocale;
class QPagedPaintDevice;

namespace pelvaro {

// Letter where the locale measures in US inches, A4 elsewhere.
[[nodiscard]] QPageSize rulePageSize(const QLocale& locale);

// Portrait `size` with the rule's margins, for a device the user has not
// set up otherwise.
void setUpRulePage(QPagedPaintDevice* device, const QPageSize& size);

// Draws the rule for 1/`n` on the device's page, in real millimeters; false
// where the device cannot be painted on.
[[nodiscard]] bool paintScaleRule(QPagedPaintDevice* device, double n, const calc::NumberFormat& format);

} // namespace pelvaro
