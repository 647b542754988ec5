// SPDX-License-Identifier: MIT
#pragma once

#include <QMenuBar>

class QMainWindow;

namespace pelvaro {

// The frame's menu bar. F10 enters its keyboard mode as a lone Alt press
// does, even while a calculator holds Alt+C for itself: the first menu is
// highlighted, the arrows move, Down, Return or a letter opens, and Escape
// gives the keyboard back; with nowhere to give it back to, to the frame.
class MenuBar final : public QMenuBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuBar)

public:
    explicit MenuBar(QMainWindow* frame);

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void enterKeyboardMode();
};

} // namespace pelvaro
