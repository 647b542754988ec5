// SPDX-License-Identifier: MIT
#include "frmMDI.h"

#include "entries.h"
#include "frameExtents.h"
#include "frmAbout.h"
#include "frmConversion.h"
#include "frmInstructions.h"
#include "frmScale.h"
#include "frmScaledLength.h"
#include "pictures.h"
#include "xlibRequests.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace pelvaro {

namespace {

// A child window the frame can show: how it is created, and its layout
// table, measured with all the others before any window exists.
struct ChildWindowType {
    ChildWindow* (*create)(const WindowContext&) = nullptr;
    LayoutTable (*layout)() = nullptr;
};

template <class Window>
ChildWindow* create(const WindowContext& context)
{
    return new Window(context);
}

template <const ScaledLengthForm& form>
ChildWindow* createScaledLength(const WindowContext& context)
{
    return new frmScaledLength(form, context);
}

template <const ScaledLengthForm& form>
LayoutTable scaledLengthLayout()
{
    return form.layout;
}

template <class Window>
constexpr ChildWindowType childWindow {&create<Window>, &Window::layout};

template <const ScaledLengthForm& form>
constexpr ChildWindowType scaledLengthWindow {&createScaledLength<form>, &scaledLengthLayout<form>};

constexpr double twipsPerInch = 1440.0;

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

QPointF centredOrigin(QSizeF screen, QSizeF frame)
{
    const float top = (static_cast<float>(screen.height()) - static_cast<float>(frame.height())) / 2.0f;
    const float left = (static_cast<float>(screen.width()) - static_cast<float>(frame.width())) / 2.0f;
    return {left, top};
}

// A command of the menus: the child window it shows, or else the frame's
// own procedure that it runs.
struct frmMDI::Command {
    std::u16string_view name;
    std::u16string_view caption;
    ChildWindowType window {};
    void (frmMDI::*procedure)() = nullptr;
};

struct frmMDI::Menu {
    std::u16string_view name;
    std::u16string_view caption;
    std::span<const Command> commands;
};

std::span<const frmMDI::Menu> frmMDI::menus()
{
    // Adding a window or a command is one row here.
    static constexpr Command file[] {
        {u"mnuExit", u"E&xit", {}, &frmMDI::exit},
    };
    static constexpr Command calculate[] {
        {u"mnuModel", u"&Model", scaledLengthWindow<modelForm>},
        {u"mnuScale", u"&Scale", childWindow<frmScale>},
        {u"mnuSubject", u"S&ubject", scaledLengthWindow<subjectForm>},
        {u"mnuConversion", u"Scale C&onversion", childWindow<frmConversion>},
    };
    static constexpr Command about[] {
        {u"mnuInstructions", u"&Instructions", {}, &frmMDI::showInstructions},
        {u"mnuPelvaro", u"P&elvaro", childWindow<frmAbout>},
    };
    static constexpr Menu table[] {
        {u"mnuFile", u"&File", file},
        {u"mnuCalculate", u"&Calculate", calculate},
        {u"mnuAbout", u"&About", about},
    };
    return table;
}

std::vector<LayoutTable> frmMDI::layouts()
{
    std::vector<LayoutTable> tables {ModelScaleBox::layout(), frmInstructions::layout()};
    for (const Menu& menu : menus())
        for (const Command& command : menu.commands)
            if (command.window.layout)
                tables.push_back(command.window.layout());
    return tables;
}

frmMDI::frmMDI(QWidget* parent)
    : frmMDI(calc::NumberFormat {QLocale::system().decimalPoint().toStdString()}, parent)
{
}

frmMDI::frmMDI(const calc::NumberFormat& format, QWidget* parent)
    : QMainWindow(parent)
    , m_context {Twips::fitting(layouts()), format}
    , m_mdi(new Workspace(m_context.twips.size(clientWidth, clientHeight), this))
{
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(QStringLiteral("Pelvaro"));
    setWindowIcon(applicationIcon());
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdi);
    buildMenus();

    // F10 reaches the menus even while a calculator holds Alt+C for itself.
    // It plays a lone Alt to the focused control, once the F10 key has been
    // dealt with: the menu bar takes the keyboard and a letter opens a menu.
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(Qt::Key_F10);
    connect(menuKey, &QAction::triggered, this, [this] {
        QTimer::singleShot(0, this, [this] {
            QWidget* target = focusWidget() ? focusWidget() : this;
            QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
            override.ignore(); // unclaimed, so that it travels up to the frame
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
            for (QKeyEvent* event : {&override, &press, &release})
                QCoreApplication::sendEvent(target, event);
        });
    });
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
    for (const Menu& entry : menus()) {
        QMenu* menu = menuBar()->addMenu(QStringView(entry.caption).toString());
        menu->setObjectName(QStringView(entry.name).toString());
        for (const Command& command : entry.commands) {
            QAction* action = menu->addAction(QStringView(command.caption).toString());
            action->setObjectName(QStringView(command.name).toString());
            connect(action, &QAction::triggered, this, [this, &command] {
                if (command.window.create)
                    showChild(command);
                else
                    (this->*command.procedure)();
            });
        }
    }
}

void frmMDI::showChild(const Command& command)
{
    QPointer<ChildWindow>& window = m_children[&command];
    if (window && !window->isHidden()) {
        m_mdi->setActiveSubWindow(window);
    } else {
        window = command.window.create(m_context);
        m_mdi->addSubWindow(window);
        window->show();
    }
    for (auto it = m_children.cbegin(); it != m_children.cend(); ++it)
        if (it.key() != &command && it.value())
            it.value()->close();
    // Showing and closing child windows re-set the frame's title.
    releaseXlibRequests();
}

void frmMDI::exit()
{
    closeInstructions();
    close();
}

void frmMDI::showInstructions()
{
    if (!m_instructions || m_instructions->isHidden()) {
        // A window of its own, so no parent; it goes when closed, and goes
        // with the frame should the frame be destroyed without closing.
        auto* window = new frmInstructions(m_context.twips, screen());
        m_instructions = window;
        connect(this, &QObject::destroyed, window, [window] { delete window; });
        window->show();
        releaseXlibRequests();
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
    // Placed by its client area, which the window manager leaves where it
    // is asked to be and builds the decorations around.
    const QPoint client = screen->geometry().topLeft() + origin.toPoint() + QPoint(decorations.left(), decorations.top());
    setGeometry(QRect(client, size()));
}

void frmMDI::showEvent(QShowEvent* event)
{
    // Shown but not yet mapped: where the window manager can say how wide
    // its decorations will be, the frame is centred once, before it appears.
    // Elsewhere it is centred by what is known, and again once they come.
    QMainWindow::showEvent(event);
    if (!std::exchange(m_centred, true)) {
        const std::optional<QMargins> announced = announcedFrameMargins(windowHandle());
        const QMargins known = announced.value_or(decorations());
        m_awaitingDecorations = !announced && known.isNull();
        centre(known);
    }
}

bool frmMDI::event(QEvent* event)
{
    // The type first: the members are not all there yet when the workspace,
    // built in the initialiser list, announces itself as a child.
    const bool handled = QMainWindow::event(event);
    const QEvent::Type type = event->type();
    if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate) && m_awaitingDecorations) {
        if (const QMargins reported = decorations(); !reported.isNull()) {
            m_awaitingDecorations = false;
            centre(reported);
        }
    }
    return handled;
}

void frmMDI::closeEvent(QCloseEvent* event)
{
    m_mdi->closeAllSubWindows();
    closeInstructions();
    event->accept();
}

} // namespace pelvaro
