// SPDX-License-Identifier: MIT
#include "frmMDI.h"

#include "centring.h"
#include "frmInstructions.h"
#include "menuBar.h"
#include "pictures.h"
#include "platform/platform.h"
#include "warmUp.h"
#include "windowList.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLocale>
#include <QMdiArea>
#include <QWindow>

namespace pelvaro {

namespace {

// The frame's client area, which holds one child window.
constexpr int workspaceWidth = 6285;
constexpr int workspaceHeight = 3195;

// The client area asks for its size from the twips table; the frame sizes
// itself around it, menu bar and borders as its own layout measures them.
class Workspace final : public QMdiArea {
public:
    Workspace(QSize client, QWidget* parent)
        : QMdiArea(parent)
        , m_client(client)
    {
        // A frame made smaller than its child window still reaches all of it.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    [[nodiscard]] QSize sizeHint() const override { return m_client; }

private:
    QSize m_client;
};

// The separator and the digits of the user's locale.
calc::NumberFormat systemFormat()
{
    const QLocale locale = QLocale::system();
    return {locale.decimalPoint().toStdString(), locale.zeroDigit().toUcs4().value(0, U'0')};
}

} // namespace

frmMDI::frmMDI(QWidget* parent)
    : frmMDI(systemFormat(), parent)
{
}

frmMDI::frmMDI(const calc::NumberFormat& format, QWidget* parent)
    : QMainWindow(parent)
    , m_context {Twips::fitting(everyControl()), format}
    , m_mdi(new Workspace(m_context.twips.size(workspaceWidth, workspaceHeight), this))
{
    setObjectName(QStringLiteral("frmMDI"));
    // The application's icon, which every window without one of its own
    // shows: the frame, its child windows, the Instructions window and the
    // message boxes. A child window given one of its own would have asked
    // the style for a menu icon just to drop it.
    QApplication::setWindowIcon(titleBarIcon());
    m_centring = new Centring(this, platform::windowManager(), [this] { QMainWindow::setVisible(true); });
    new WarmUp(this, m_context);
    setWindowTitle(QStringLiteral("Pelvaro"));
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    setMenuBar(new MenuBar(this));
    setCentralWidget(m_mdi);
    buildMenus();

    // Ctrl+F4 closes the active child window, as in any frame of child
    // windows; the menus carry no shortcut keys, so it is the frame's own.
    auto* closeKey = new QAction(this);
    closeKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    connect(closeKey, &QAction::triggered, m_mdi, &QMdiArea::closeActiveSubWindow);
    addAction(closeKey);

    resize(sizeHint());
}

void frmMDI::setVisible(bool visible)
{
    if (!m_centring->holdsShow(visible))
        QMainWindow::setVisible(visible);
}

void frmMDI::buildMenus()
{
    const auto addMenu = [this](const QString& name, const QString& caption) {
        QMenu* menu = menuBar()->addMenu(caption);
        menu->setObjectName(name);
        return menu;
    };
    const auto addCommand = [this](QMenu* menu, const QString& name, const QString& caption, auto procedure) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, procedure);
    };
    QMenu* file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
    addCommand(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit"), [this] { exit(); });
    QMenu* calculate = addMenu(QStringLiteral("mnuCalculate"), QStringLiteral("&Calculate"));
    QMenu* about = addMenu(QStringLiteral("mnuAbout"), QStringLiteral("&About"));
    addCommand(about, QStringLiteral("mnuInstructions"), QStringLiteral("&Instructions"), [this] { showInstructions(); });
    for (const ChildWindowEntry& entry : childWindows()) {
        QMenu* menu = entry.menu == ChildWindowEntry::Menu::Calculate ? calculate : about;
        addCommand(menu, QStringView(entry.command).toString(), QStringView(entry.caption).toString(),
                   [this, &entry] { showChild(entry); });
    }
}

void frmMDI::showChild(const ChildWindowEntry& entry)
{
    QPointer<ChildWindow>& window = m_children[&entry];
    if (window && !window->isHidden()) {
        m_mdi->setActiveSubWindow(window);
    } else {
        window = entry.create(m_context);
        m_mdi->addSubWindow(window);
        window->show();
    }
    for (auto it = m_children.cbegin(); it != m_children.cend(); ++it)
        if (it.key() != &entry && it.value())
            it.value()->close();
    // Showing and closing child windows re-set the frame's title.
    platform::releaseRequests();
}

void frmMDI::exit()
{
    closeInstructions();
    close();
}

void frmMDI::showInstructions()
{
    if (!m_instructions || m_instructions->isHidden()) {
        // A window of its own, so no parent widget: the frame's keys and
        // menus stay out of it. Its window is the frame's, though, so the
        // window manager keeps it above the frame (a click on a maximised
        // frame never hides it) and gives it no task-bar button. It goes
        // when closed, and with the frame should the frame be destroyed
        // without closing.
        auto* window = new frmInstructions(m_context.twips, screen());
        m_instructions = window;
        connect(this, &QObject::destroyed, window, [window] { delete window; });
        winId();
        window->winId();
        window->windowHandle()->setTransientParent(windowHandle());
        window->show();
        platform::releaseRequests();
    } else {
        // Some window managers minimize it despite its hints, and without a
        // task-bar button this command is the only way back.
        m_instructions->setWindowState(m_instructions->windowState() & ~Qt::WindowMinimized);
    }
    // A window manager maps a new tool window without the keyboard, but the
    // user who asked for the help reads it next: it is activated every time.
    m_instructions->raise();
    m_instructions->activateWindow();
}

void frmMDI::closeInstructions()
{
    if (m_instructions)
        m_instructions->close();
}

void frmMDI::closeEvent(QCloseEvent* event)
{
    m_mdi->closeAllSubWindows();
    closeInstructions();
    event->accept();
}

} // namespace pelvaro
