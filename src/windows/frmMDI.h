// SPDX-License-Identifier: MIT
#pragma once

#include "childWindow.h"

#include <QHash>
#include <QMainWindow>
#include <QMenuBar>
#include <QMargins>
#include <QPointer>
#include <QPointF>
#include <QSizeF>

#include <optional>

class QMdiArea;

namespace pelvaro::platform {
enum class WindowManager;
}

namespace pelvaro {

struct ChildWindowEntry;

// The frame's menu bar, which F10 hands the keyboard to: a letter then opens
// its menu, and Escape gives the keyboard back.
class MenuBar final : public QMenuBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuBar)

public:
    explicit MenuBar(QWidget* parent);

    void takeKeyboard();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void giveKeyboardBack();

    QPointer<QWidget> m_returnTo;
};

// Where the frame's top-left corner goes so that it stands centred on the
// screen, in twips and single precision; no clamping on a small screen.
[[nodiscard]] QPointF centredOrigin(QSizeF screen, QSizeF frame);

// The main frame: the menu bar, and at most one child window at a time.
class frmMDI final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmMDI)

public:
    static constexpr int clientWidth = 6285;
    static constexpr int clientHeight = 3195;

    // Numbers as the system's locale writes them.
    explicit frmMDI(QWidget* parent = nullptr);
    // Numbers read and written with `format`'s decimal separator and digits.
    explicit frmMDI(const calc::NumberFormat& format, QWidget* parent = nullptr);

    [[nodiscard]] const WindowContext& context() const { return m_context; }
    [[nodiscard]] QMdiArea* mdiArea() const { return m_mdi; }

    // The first show waits, in the event loop, until the frame can be placed
    // centred by its outer size, so that it never moves once it is mapped.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildMenus();
    // Shows the child window of `entry`, creating it if it is not open,
    // then closes every other child window.
    void showChild(const ChildWindowEntry& entry);
    void exit();
    void showInstructions();
    void closeInstructions();
    // Centres the frame by what is known of its decorations, and shows it.
    void place(std::optional<QMargins> announced);
    // Centres the frame by its outer size: its size and `decorations`.
    void centre(QMargins decorations);
    [[nodiscard]] QMargins decorations() const;
    // Readies the first window once the frame is drawn and, with a window
    // manager, active.
    void prepareSoon();
    void prepareFirstChild();

    // Read first, before the captions are fitted, so that the display
    // answers the next question about the window manager meanwhile.
    platform::WindowManager m_windowManager;
    WindowContext m_context;
    QMdiArea* m_mdi;
    QHash<const ChildWindowEntry*, QPointer<ChildWindow>> m_children;
    QPointer<QWidget> m_instructions;
    enum class Placing { NotYet, Asking, Done } m_placing = Placing::NotYet;
    // Centred before the window manager told how wide its decorations are.
    bool m_awaitingDecorations = false;
    enum class Preparing { NotYet, AwaitingActivation, Done } m_preparing = Preparing::NotYet;
};

} // namespace pelvaro
