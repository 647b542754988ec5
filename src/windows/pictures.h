// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QWidget>

namespace pelvaro {

// Shown as the tool-tip of every picture.
inline constexpr auto contactAddress = u"corin.ashdale@kestrune.example";

// Makes the compiled-in pictures and help text reachable under ":/".
void ensureResources();

[[nodiscard]] QIcon applicationIcon();
[[nodiscard]] QIcon makerLogo();

// An image control: the picture of its icon filling its square box, drawn
// from the PNG that suits that size and the screen's pixel ratio, with the
// contact address as its tool-tip. It takes no clicks of its own; they go to its parent.
class Image final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Image)

public:
    explicit Image(QWidget* parent);

    void setIcon(const QIcon& icon);
    [[nodiscard]] QIcon icon() const { return m_icon; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_icon;
};

} // namespace pelvaro
