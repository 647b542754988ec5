// SPDX-License-Identifier: MIT
#pragma once

#include "layout.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QScreen;

namespace pelvaro {

// The help text in a window of its own, beside the frame rather than in it,
// so it can stay open while a calculator is used. It has no owner: the frame
// closes it, and closing it discards it.
class frmInstructions final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmInstructions)

public:
    static constexpr int clientWidth = 6135;
    static constexpr int clientHeight = 2460;

    // Opens at the top-left corner of `screen`, its frame included.
    frmInstructions(const Twips& twips, QScreen* screen);

    static LayoutTable layout();

    // The help text as the text box shows it: its lines, without carriage returns.
    [[nodiscard]] static QString helpText();

private:
    QLabel* lblInstructions;
    QPlainTextEdit* txtInstructions;
};

} // namespace pelvaro
