// SPDX-License-Identifier: MIT
// What every platform shares.
#include "platform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace pelvaro::platform {

namespace {

// Restores the plugin paths once the window it watches has been painted.
class PluginHold final : public QObject {
public:
    PluginHold(QWidget* window, QStringList paths)
        : QObject(window)
        , m_paths(std::move(paths))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint) {
            // After the paint in hand, not inside it.
            QTimer::singleShot(0, this, [this] {
                QCoreApplication::setLibraryPaths(m_paths);
                deleteLater();
            });
            parent()->removeEventFilter(this);
        }
        return false;
    }

private:
    QStringList m_paths;
};

} // namespace

void holdPluginsUntilPainted(QWidget* window)
{
    // On X11 the platform, its theme, the input method and the style are
    // loaded by now, and nothing the frame shows needs a plugin: every picture
    // is a compiled-in PNG. Without the hold, the first picture Qt reads (its
    // own menu-bar icon) loads every image plugin installed to ask each
    // whether it reads PNG. Other platforms (Wayland) load their shell and
    // decorations with the first window.
    if (QGuiApplication::platformName() != u"xcb")
        return;
    QApplication::style();
    const QStringList paths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    new PluginHold(window, paths);
}

} // namespace pelvaro::platform
