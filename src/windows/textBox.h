// SPDX-License-Identifier: MIT
// The single-line entry box of every calculator and the rules of what a
// paste or a drop puts into it.
#pragma once

#include <QClipboard>
#include <QLineEdit>

#include <functional>

class QMenu;

namespace pelvaro {

// It takes a text of any length (Qt cuts one at 32,767 characters without a
// word), and a paste reads as the box shows it: the line breaks at the ends
// of a pasted text, as a spreadsheet cell ends, are dropped; a line break
// inside it stays, and is no number. Alt and a letter is an access key, never
// text: the box leaves it to its window rather than typing the letter.
class TextBox final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextBox)

public:
    explicit TextBox(QWidget* parent);

    // What a paste of `mode`'s text does; every way of pasting comes here.
    void pasteFrom(QClipboard::Mode mode);

    // The keypad's decimal key types `separator`, whatever the keyboard
    // layout puts on that key.
    void typeFromKeypadSeparator(const QString& separator);

    // What the window adds to the box's context menu, by the mouse or the
    // keyboard, to the menu as Qt made it.
    using MenuExtension = std::function<void(QMenu* menu)>;
    void setMenuExtension(MenuExtension extend);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QString m_keypadSeparator;
    MenuExtension m_extendMenu;
};

// `text` without the line breaks at its start and its end.
[[nodiscard]] QString withoutEndLineBreaks(const QString& text);

} // namespace pelvaro
