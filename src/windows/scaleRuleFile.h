// SPDX-License-Identifier: MIT
// The scale rule's page written as a PDF file, for the command line.
#pragma once

#include "calc/numbers.h"

#include <QString>

class QLocale;
class QSaveFile;

namespace pelvaro {

// Writes the page for 1/`n` into `file` (open for writing) and commits it
// whole, or leaves nothing there; why it could not, in `why`.
[[nodiscard]] bool writeScaleRule(QSaveFile* file, double n, const calc::NumberFormat& format, const QLocale& locale,
                                  QString* why);

} // namespace pelvaro
