// SPDX-License-Identifier: MIT
// The single-line entry box of every calculator and the rules of what a
// paste or a drop puts into it.
#pragma once

#include <QClipboard>
#include <QLineEdit>

#include <functional>

class QMenu;

namespace pelvaro {

// The longest number worth reading, a double written out in full with no
// exponent, is some 340 characters (the smallest: 323 zeros after the
// separator, then 17 digits); the rest is room for the blanks a copied text
// brings. Beyond it a text is no number anyone means, and only costs each
// keystroke its length.
inline constexpr int longestEntry = 1024;

// It takes a text up to `longestEntry`, and a paste reads as the box shows
// it: the line breaks at the ends of a pasted text, as a spreadsheet cell
// ends, are dropped; a line break inside it stays, and is no number. A paste,
// a drop or a key that would make the text longer is refused whole with the
// message of a text that is no number, and the box keeps its text, selection
// and undo. Alt and a letter is an access key, never text: the box leaves it
// to its window rather than typing the letter.
class TextBox final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextBox)

public:
    explicit TextBox(QWidget* parent);

    // What a paste of `mode`'s text does; every way of pasting comes here.
    // The selection's text goes in at the caret, replacing nothing.
    void pasteFrom(QClipboard::Mode mode);

    // Empties the box as Reset does, its undo history with it.
    void empty();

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
    // Whether `pasted` in place of `replaced` characters stays within the limit.
    [[nodiscard]] bool takes(qsizetype pasted, qsizetype replaced) const;
    void refuse();
    void refuseLater();

    QString m_keypadSeparator;
    bool m_refusing = false;
    MenuExtension m_extendMenu;
};

// `text` without the line breaks at its start and its end.
[[nodiscard]] QString withoutEndLineBreaks(const QString& text);

} // namespace pelvaro
