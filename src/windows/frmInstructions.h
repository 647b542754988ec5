// SPDX-License-Identifier: MIT
#pragma once

#include "layout.h"

#include <QMainWindow>

class QLabel;
class QPlainTextEdit;
class QScreen;

namespace pelvaro {

// The help text in a window of its own, beside the frame rather than in it,
// so it can stay open while a calculator is used. No parent widget, so
// that none of the frame's keys reach into it; the frame owns its window
// (showInstructions) and closes it, and closing it discards it.
class frmInstructions final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmInstructions)

public:
    // Opens at the top-left corner of what `screen` leaves to windows, its
    // frame included.
    frmInstructions(const Twips& twips, QScreen* screen);

    [[nodiscard]] static std::span<const Row<frmInstructions>> rows();

    // The help text as the text box shows it: its lines, without carriage returns.
    [[nodiscard]] static QString helpText();

private:
    QLabel* lblInstructions = nullptr;
    QPlainTextEdit* txtInstructions = nullptr;
};

} // namespace pelvaro
