// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

namespace pelvaro {

struct WindowContext;

// Readies the first window of the list once the frame is drawn, in the
// time before the user's first command: it is built and drawn once out of
// sight, so that its first open costs no more than a later one (the style
// has polished and drawn each kind of control; the fonts, the glyphs and
// the picture are in Qt's caches).
class WarmUp final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WarmUp)

public:
    WarmUp(QWidget* frame, const WindowContext& context);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readyFirstWindow();

    QWidget* m_frame;
    const WindowContext& m_context;
};

} // namespace pelvaro
