// SPDX-License-Identifier: MIT
#pragma once

#include "childWindow.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

class QMdiArea;

namespace pelvaro {

class Centring;
struct ChildWindowEntry;

// The main frame: its menus, at most one child window at a time, and the
// Instructions window beside it.
class frmMDI final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmMDI)

public:
    // Numbers as the system's locale writes them.
    explicit frmMDI(QWidget* parent = nullptr);
    // Numbers read and written with `format`'s decimal separator and digits.
    explicit frmMDI(const calc::NumberFormat& format, QWidget* parent = nullptr);

    [[nodiscard]] const WindowContext& context() const { return m_context; }
    [[nodiscard]] QMdiArea* mdiArea() const { return m_mdi; }

    // The first show waits until the frame is placed (Centring).
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    // Shows the child window of `entry`, creating it if it is not open,
    // then closes every other child window.
    void showChild(const ChildWindowEntry& entry);
    void exit();
    void showInstructions();
    void closeInstructions();

    WindowContext m_context;
    QMdiArea* m_mdi;
    Centring* m_centring = nullptr;
    QHash<const ChildWindowEntry*, QPointer<ChildWindow>> m_children;
    QPointer<QWidget> m_instructions;
};

} // namespace pelvaro
