// SPDX-License-Identifier: MIT
#include "frmMDI.h"

#include "frmInstructions.h"
#include "pictures.h"
#include "platform/platform.h"
#include "windowList.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLocale>
#include <QMdiArea>
#include <QMenuBar>
#include <QKeyEvent>
#include <QScreen>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <memory>
#include <utility>

namespace pelvaro {

namespace {

constexpr double twipsPerInch = 1440.0;

// How long the readying of the first window waits for a window manager to
// activate the frame, for one that does not activate new windows.
constexpr auto activationPatience = std::chrono::milliseconds(500);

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

} // namespace

MenuBar::MenuBar(QWidget* parent)
    : QMenuBar(parent)
{
    // A command chosen: the keyboard goes back, unless the command moved it.
    connect(this, &QMenuBar::triggered, this, [this] {
        if (m_returnTo)
            giveKeyboardBack();
    });
}

void MenuBar::takeKeyboard()
{
    m_returnTo = QApplication::focusWidget();
    setFocus(Qt::MenuBarFocusReason);
}

void MenuBar::keyPressEvent(QKeyEvent* event)
{
    QMenuBar::keyPressEvent(event);
    // Escape with no menu open gives the keyboard back where F10 took it.
    if (event->matches(QKeySequence::Cancel) && m_returnTo && !QApplication::activePopupWidget())
        giveKeyboardBack();
}

void MenuBar::focusOutEvent(QFocusEvent* event)
{
    // A menu it opens takes the keyboard for a while; anything else ends it.
    if (event->reason() != Qt::PopupFocusReason)
        m_returnTo = nullptr;
    QMenuBar::focusOutEvent(event);
}

void MenuBar::giveKeyboardBack()
{
    if (QWidget* back = m_returnTo.data(); back && back->isVisible())
        back->setFocus(Qt::OtherFocusReason);
    else
        clearFocus();
}

QPointF centredOrigin(QSizeF screen, QSizeF frame)
{
    const float top = (static_cast<float>(screen.height()) - static_cast<float>(frame.height())) / 2.0f;
    const float left = (static_cast<float>(screen.width()) - static_cast<float>(frame.width())) / 2.0f;
    return {left, top};
}

namespace {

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
    , m_windowManager(platform::windowManager())
    , m_context {Twips::fitting(everyControl()), format}
    , m_mdi(new Workspace(m_context.twips.size(clientWidth, clientHeight), this))
{
    setObjectName(QStringLiteral("frmMDI"));
    // The application's icon, which every window without one of its own
    // shows: the frame, its child windows, the Instructions window and the
    // message boxes. A child window given one of its own would have asked
    // the style for a menu icon just to drop it.
    QApplication::setWindowIcon(titleBarIcon());
    // A window manager is asked about its decorations as soon as the native
    // window exists, so that it answers while the frame is built.
    if (m_windowManager == platform::WindowManager::Present) {
        winId();
        platform::requestFrameMargins(windowHandle());
    }
    setWindowTitle(QStringLiteral("Pelvaro"));
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    setMenuBar(new MenuBar(this));
    setCentralWidget(m_mdi);
    buildMenus();

    // F10 reaches the menus even while a calculator holds Alt+C for itself:
    // it hands the keyboard to the menu bar, where a letter opens its menu
    // and the arrows move between them.
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(Qt::Key_F10);
    connect(menuKey, &QAction::triggered, this, [this] { static_cast<MenuBar*>(menuBar())->takeKeyboard(); });
    addAction(menuKey);

    // Ctrl+F4 closes the active child window, as in any frame of child
    // windows; the menus carry no shortcut keys, so it is the frame's own.
    auto* closeKey = new QAction(this);
    closeKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    connect(closeKey, &QAction::triggered, m_mdi, &QMdiArea::closeActiveSubWindow);
    addAction(closeKey);

    resize(sizeHint());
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

QMargins frmMDI::decorations() const
{
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

void frmMDI::centre(QMargins decorations)
{
    const QScreen* screen = this->screen();
    const double twipsPerPixel = twipsPerInch / screen->logicalDotsPerInch();
    const QSizeF screenTwips = QSizeF(screen->geometry().size()) * twipsPerPixel;
    const QSizeF frameTwips = QSizeF(size().grownBy(decorations)) * twipsPerPixel;
    const QPointF origin = centredOrigin(screenTwips, frameTwips) / twipsPerPixel;
    QPoint outer = screen->geometry().topLeft() + origin.toPoint();
    // A frame larger than the screen, or centred under a panel, would start
    // with its title bar or menus out of reach: it goes to the corner of what
    // the screen leaves to windows instead.
    const QRect available = screen->availableGeometry();
    if (outer.x() < available.left() || outer.y() < available.top())
        outer = available.topLeft();
    // Placed by its client area, which the window manager leaves where it
    // is asked to be and builds the decorations around.
    const QPoint client = outer + QPoint(decorations.left(), decorations.top());
    setGeometry(QRect(client, size()));
}

void frmMDI::setVisible(bool visible)
{
    // Where the window manager can say how wide its decorations will be, the
    // frame is centred once, before it appears; with no window manager at
    // all, before its native window exists, so that nothing moves it after.
    // Elsewhere it is centred by what is known, and again once they come.
    if (visible && m_placing == Placing::NotYet && m_windowManager == platform::WindowManager::Absent) {
        m_placing = Placing::Done;
        centre(QMargins());
    } else if (visible && m_placing == Placing::NotYet) {
        m_placing = Placing::Asking;
        winId();
        platform::askFrameMargins(windowHandle(), [self = QPointer(this)](std::optional<QMargins> announced) {
            if (!self || std::exchange(self->m_placing, Placing::Done) != Placing::Asking)
                return; // closed meanwhile
            self->place(announced);
        });
        return;
    }
    if (m_placing == Placing::Asking) {
        // Shown once the answer comes, unless hidden meanwhile.
        if (!visible)
            m_placing = Placing::Done;
        return;
    }
    QMainWindow::setVisible(visible);
}

void frmMDI::place(std::optional<QMargins> announced)
{
    const QMargins known = announced.value_or(decorations());
    m_awaitingDecorations = !announced && known.isNull();
    centre(known);
    QMainWindow::setVisible(true);
}

bool frmMDI::event(QEvent* event)
{
    // The type first: the members are not all there yet when the workspace,
    // built in the initialiser list, announces itself as a child.
    const bool handled = QMainWindow::event(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint && m_preparing == Preparing::NotYet) {
        // The activation that a window manager gives next repaints the
        // frame, which the readying would hold up by all it takes.
        if (m_windowManager == platform::WindowManager::Present && !isActiveWindow()) {
            m_preparing = Preparing::AwaitingActivation;
            QTimer::singleShot(activationPatience, this, &frmMDI::prepareSoon);
        } else {
            prepareSoon();
        }
    }
    if (type == QEvent::WindowActivate && m_preparing == Preparing::AwaitingActivation)
        prepareSoon();
    if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate) && m_awaitingDecorations) {
        if (const QMargins reported = decorations(); !reported.isNull()) {
            m_awaitingDecorations = false;
            centre(reported);
        }
    }
    return handled;
}

void frmMDI::prepareSoon()
{
    if (std::exchange(m_preparing, Preparing::Done) == Preparing::Done)
        return;
    // After the paint in hand, in the time before the user's first command:
    // plugins may load again, and the first window is readied.
    QTimer::singleShot(0, this, [this] {
        // What the frame still has to draw is drawn first.
        QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
        platform::releasePlugins();
        prepareFirstChild();
        platform::returnFreedMemory();
    });
}

void frmMDI::prepareFirstChild()
{
    // The first window of the list is built and drawn once out of sight, so
    // that the first time it opens costs no more than any later time: the
    // style has polished and drawn each kind of control, and the fonts, the
    // glyphs and the picture are in Qt's caches.
    const std::unique_ptr<ChildWindow> window(childWindows().front().create(m_context));
    QPixmap canvas(window->sizeHint() * devicePixelRatio());
    canvas.setDevicePixelRatio(devicePixelRatio());
    window->render(&canvas);
}

void frmMDI::closeEvent(QCloseEvent* event)
{
    m_mdi->closeAllSubWindows();
    closeInstructions();
    event->accept();
}

} // namespace pelvaro
