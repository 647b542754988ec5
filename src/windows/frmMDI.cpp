// SPDX-License-Identifier: MIT
#include "frmMDI.h"

#include "entries.h"
#include "frmAbout.h"
#include "frmConversion.h"
#include "frmInstructions.h"
#include "frmScale.h"
#include "frmScaledLength.h"
#include "pictures.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <array>

namespace pelvaro {

namespace {

// The child windows of the frame, each with the command that shows it.
// Registering a window is one line here.
struct ChildWindowType {
    std::u16string_view command;
    ChildWindow* (*create)(const WindowContext&);
    LayoutTable (*layout)();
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

constexpr std::array childWindowTypes {
    ChildWindowType {u"mnuModel", &createScaledLength<modelForm>, &scaledLengthLayout<modelForm>},
    ChildWindowType {u"mnuSubject", &createScaledLength<subjectForm>, &scaledLengthLayout<subjectForm>},
    ChildWindowType {u"mnuScale", &create<frmScale>, &frmScale::layout},
    ChildWindowType {u"mnuConversion", &create<frmConversion>, &frmConversion::layout},
    ChildWindowType {u"mnuPelvaro", &create<frmAbout>, &frmAbout::layout},
};

const ChildWindowType* childWindowType(const QString& command)
{
    for (const ChildWindowType& type : childWindowTypes)
        if (QStringView(type.command) == command)
            return &type;
    return nullptr;
}

struct Command {
    std::u16string_view name;
    std::u16string_view caption;
};

struct Menu {
    std::u16string_view name;
    std::u16string_view caption;
    std::initializer_list<Command> commands;
};

constexpr double twipsPerInch = 1440.0;

// The client area asks for its size from the twips table; the frame sizes
// itself around it, menu bar and borders as its own layout measures them.
class Workspace final : public QMdiArea {
public:
    Workspace(QSize client, QWidget* parent)
        : QMdiArea(parent)
        , m_client(client)
    {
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

std::vector<LayoutTable> frmMDI::layouts()
{
    std::vector<LayoutTable> tables {ModelScaleBox::layout(), frmInstructions::layout()};
    for (const ChildWindowType& type : childWindowTypes)
        tables.push_back(type.layout());
    return tables;
}

frmMDI::frmMDI(QWidget* parent)
    : QMainWindow(parent)
    , m_context {Twips::fitting(layouts(), QApplication::font(), style()),
                 calc::NumberFormat {QLocale::system().decimalPoint().toStdString()}}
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

    resize(sizeHint());
}

void frmMDI::buildMenus()
{
    const std::initializer_list<Menu> menus {
        {u"mnuFile", u"&File", {{u"mnuExit", u"E&xit"}}},
        {u"mnuCalculate",
         u"&Calculate",
         {{u"mnuModel", u"&Model"}, {u"mnuScale", u"&Scale"}, {u"mnuSubject", u"S&ubject"}, {u"mnuConversion", u"Scale C&onversion"}}},
        {u"mnuAbout", u"&About", {{u"mnuInstructions", u"&Instructions"}, {u"mnuPelvaro", u"P&elvaro"}}},
    };
    for (const Menu& entry : menus) {
        QMenu* menu = menuBar()->addMenu(QStringView(entry.caption).toString());
        menu->setObjectName(QStringView(entry.name).toString());
        for (const Command& command : entry.commands) {
            const QString name = QStringView(command.name).toString();
            QAction* action = menu->addAction(QStringView(command.caption).toString());
            action->setObjectName(name);
            if (name == u"mnuExit") {
                connect(action, &QAction::triggered, this, [this] {
                    closeInstructions();
                    close();
                });
            } else if (name == u"mnuInstructions") {
                connect(action, &QAction::triggered, this, &frmMDI::showInstructions);
            } else {
                connect(action, &QAction::triggered, this, [this, name] { showChild(name); });
            }
        }
    }
}

void frmMDI::showChild(const QString& command)
{
    const ChildWindowType* type = childWindowType(command);
    if (!type)
        return;

    QPointer<ChildWindow>& window = m_children[command];
    if (window && !window->isHidden()) {
        m_mdi->setActiveSubWindow(window);
    } else {
        window = type->create(m_context);
        m_mdi->addSubWindow(window);
        window->show();
    }
    for (auto it = m_children.cbegin(); it != m_children.cend(); ++it)
        if (it.key() != command && it.value())
            it.value()->close();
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
        return;
    }
    // Some window managers minimize it despite its hints, and without a
    // task-bar button this command is the only way back.
    m_instructions->setWindowState(m_instructions->windowState() & ~Qt::WindowMinimized);
    m_instructions->raise();
    m_instructions->activateWindow();
}

void frmMDI::closeInstructions()
{
    if (m_instructions)
        m_instructions->close();
}

void frmMDI::centre()
{
    const QScreen* screen = this->screen();
    const double twipsPerPixel = twipsPerInch / screen->logicalDotsPerInch();
    const QSizeF screenTwips = QSizeF(screen->geometry().size()) * twipsPerPixel;
    const QSizeF frameTwips = QSizeF(frameGeometry().size()) * twipsPerPixel;
    const QPointF origin = centredOrigin(screenTwips, frameTwips) / twipsPerPixel;
    move(screen->geometry().topLeft() + origin.toPoint());
}

void frmMDI::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!std::exchange(m_centred, true))
        centre();
}

void frmMDI::closeEvent(QCloseEvent* event)
{
    m_mdi->closeAllSubWindows();
    closeInstructions();
    event->accept();
}

} // namespace pelvaro
