// SPDX-License-Identifier: MIT
#pragma once

#include "calc/verdict.h"

#include <QLabel>

#include <string>

class QAction;

namespace pelvaro {

// What a result line tells beyond its caption, where a desktop user looks
// for more: a tool-tip, the accessible description after its fixed words,
// and for a length the items that copy it in millimeters or in feet and
// inches. They come and go with the caption.
struct LineReadouts {
    QString toolTip;       // each line of it follows the description's colon
    QString millimeters;   // what "Copy in &Millimeters" copies
    QString feetAndInches; // what "Copy in &Feet and Inches" copies
};

[[nodiscard]] LineReadouts readoutsOf(const calc::LengthResult& result, const calc::NumberFormat& format);
[[nodiscard]] LineReadouts readoutsOf(const calc::ScaleResult& result, const calc::NumberFormat& format);

// A centred line that shows a result, shrunk to fit rather than cut. The
// mouse selects it for copying, and Tab passes it by; its context menu
// copies it, and a length's in millimeters or in feet and inches too.
class ResultLine final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultLine)

public:
    explicit ResultLine(QWidget* parent);

    // `fixedWords` is the description the line has without a result; a
    // length line's context menu gains the two copy items, unavailable
    // until a result.
    void describe(const QString& fixedWords, bool lengthCopies);

    void showResult(const std::string& caption, const LineReadouts& readouts);
    // The caption stays; the readouts go or change.
    void showReadouts(const LineReadouts& readouts);
    // The caption emptied and, with it, the readouts.
    void clearResult();

signals:
    // A new caption, or none.
    void resultChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void makeSelectable();
    // A press on a line not yet selectable makes it so, as it lands.
    void takePress();
    void showFitted(const QString& caption);
    [[nodiscard]] QAction* copyItem(const QString& caption, const QString& name);

    QString m_fixedWords;
    QAction* m_millimeters = nullptr;
    QAction* m_feetAndInches = nullptr;
};

} // namespace pelvaro
