// SPDX-License-Identifier: MIT
#pragma once

#include "appInfo.h"

#include <QIcon>
#include <QLabel>

namespace pelvaro {

// Shown as the tool-tip of every picture.
inline constexpr auto contactAddress = u"" PELVARO_CONTACT;

// Every size the program ships, 16 to 256 pixels, each read from its PNG
// only when drawn.
[[nodiscard]] QIcon applicationIcon();
[[nodiscard]] QIcon makerLogo();
// The application icon for title bars and task switchers, up to 128
// pixels: a native window hands every size of its icon to the window
// manager as it is shown, and none of them draws one larger.
[[nodiscard]] QIcon titleBarIcon();

// An image control: its icon filling its square box, from the PNG that suits
// that size and the screen's pixel ratio, with the contact address as its
// tool-tip. As a label showing a picture it is an image to assistive
// technology, and it leaves its clicks to its parent.
class Image final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Image)

public:
    explicit Image(QWidget* parent);

    void setIcon(const QIcon& icon);
    [[nodiscard]] QIcon icon() const { return m_icon; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showIcon();

    QIcon m_icon;
};

} // namespace pelvaro
