// SPDX-License-Identifier: MIT
#include "scaleRuleFile.h"

#include "scaleRulePage.h"

#include <QLocale>
#include <QPdfWriter>
#include <QSaveFile>

namespace pelvaro {

namespace {

// Fine enough that no tick moves by more than a hundredth of a millimeter.
constexpr int pdfResolution = 1200;

} // namespace

bool writeScaleRule(QSaveFile* file, double n, const calc::NumberFormat& format, const QLocale& locale, QString* why)
{
    {
        QPdfWriter pdf(file);
        pdf.setResolution(pdfResolution);
        pdf.setCreator(QStringLiteral("Pelvaro"));
        setUpRulePage(&pdf, rulePageSize(locale));
        if (!paintScaleRule(&pdf, n, format)) {
            *why = QStringLiteral("the page could not be drawn");
            file->cancelWriting();
            return false;
        }
    }
    if (!file->commit()) {
        *why = file->errorString();
        return false;
    }
    return true;
}

} // namespace pelvaro
