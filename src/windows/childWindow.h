// SPDX-License-Identifier: MIT
#pragma once

#include "calc/numbers.h"
#include "layout.h"

#include <QMdiSubWindow>

namespace pelvaro {

// What the frame reads once and hands to every window it creates.
struct WindowContext {
    Twips twips;
    calc::NumberFormat format;
};

// The client area of every child window and of the Instructions window.
inline constexpr int clientWidth = 6135;
inline constexpr int clientHeight = 2460;

// A window inside the frame: a fixed client area at the frame's top-left
// corner, a close box, no minimize or maximize button, and it cannot be
// moved. Closing it discards it.
class ChildWindow : public QMdiSubWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChildWindow)

protected:
    ChildWindow(const QString& name, const QString& caption, const WindowContext& context);

    [[nodiscard]] QWidget* client() const { return m_client; }
    [[nodiscard]] const WindowContext& context() const { return m_context; }

    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    WindowContext m_context;
    QWidget* m_client;
};

} // namespace pelvaro
