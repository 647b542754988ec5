// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QObject>
#include <QPointF>
#include <QSizeF>

#include <functional>
#include <optional>

namespace pelvaro {

namespace platform {
enum class WindowManager;
}

// Where the frame's top-left corner goes so that it stands centred on the
// screen, in twips and single precision; no clamping on a small screen.
[[nodiscard]] QPointF centredOrigin(QSizeF screen, QSizeF frame);

// Puts a frame centred on its screen by its outer size, decorations
// included, so that it never moves once it is mapped: the first show waits,
// in the event loop, until the window manager has said how wide its
// decorations will be. Where it cannot say, the frame is centred by what is
// known and again once they come.
class Centring final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Centring)

public:
    // `show` shows the frame for good, past its own setVisible().
    Centring(QWidget* frame, platform::WindowManager manager, std::function<void()> show);

    // Whether a setVisible(`visible`) of the frame is held back, to be
    // carried out once the frame is placed.
    [[nodiscard]] bool holdsShow(bool visible);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(std::optional<QMargins> announced);
    void centre(QMargins decorations);
    [[nodiscard]] QMargins decorations() const;

    QWidget* m_frame;
    platform::WindowManager m_manager;
    std::function<void()> m_show;
    enum class Step { NotYet, Asking, Done } m_step = Step::NotYet;
};

} // namespace pelvaro
