// SPDX-License-Identifier: MIT
#include "textBox.h"

#include "calc/verdict.h"
#include "messageBox.h"
#include "platform/platform.h"
#include "rulesText.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <utility>

namespace pelvaro {

QString withoutEndLineBreaks(const QString& text)
{
    // Unicode's mandatory breaks: LF, CR, VT, FF, NEL, LS and PS.
    const auto isBreak = [](QChar c) {
        return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
    };
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBreak(text.at(first)))
        ++first;
    while (last > first && isBreak(text.at(last - 1)))
        --last;
    return text.sliced(first, last - first);
}

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
    // Keys and input methods stop at the limit here; Qt tells of the
    // character it dropped.
    setMaxLength(longestEntry);
    connect(this, &QLineEdit::inputRejected, this, &TextBox::refuseLater);
}

bool TextBox::takes(qsizetype pasted, qsizetype replaced) const
{
    return text().size() - replaced + pasted <= longestEntry;
}

void TextBox::refuse()
{
    // The refused text is freed by now, but once glibc has freed one mapped
    // block that large it keeps the next ones on its heap: each further paste
    // of it would keep its size (50 MiB by the third of 10 MiB).
    platform::returnFreedMemory();
    m_refusing = true;
    showMessage(this, fromRules(calc::message::numbersOnly));
    m_refusing = false;
    setFocus(Qt::OtherFocusReason);
}

void TextBox::refuseLater()
{
    // After the key or the drop is done with, and once however often a key
    // repeats meanwhile.
    if (!std::exchange(m_refusing, true))
        QMetaObject::invokeMethod(this, &TextBox::refuse, Qt::QueuedConnection);
}

void TextBox::pasteFrom(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const bool atCaret = mode == QClipboard::Selection;
    QString text = withoutEndLineBreaks(QGuiApplication::clipboard()->text(mode));
    if (!takes(text.size(), atCaret ? 0 : selectedText().size())) {
        text.clear();
        refuse();
        return;
    }
    if (atCaret)
        deselect();
    if (!text.isEmpty() || hasSelectedText())
        insert(text);
}

void TextBox::empty()
{
    // setText() drops the history that clear() would keep for an undo.
    setText(QString());
}

void TextBox::typeFromKeypadSeparator(const QString& separator) { m_keypadSeparator = separator; }

void TextBox::setMenuExtension(MenuExtension extend) { m_extendMenu = std::move(extend); }

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const bool decimalKey = (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma)
        && event->modifiers() == Qt::KeypadModifier;
    if (decimalKey && !m_keypadSeparator.isEmpty() && event->text() != m_keypadSeparator) {
        // Typed as that key with the separator's text, so the box treats it
        // as any other keystroke (selection, undo, signals).
        QKeyEvent typed(QEvent::KeyPress, event->key(), event->modifiers(), m_keypadSeparator, event->isAutoRepeat());
        QLineEdit::keyPressEvent(&typed);
        event->setAccepted(typed.isAccepted());
        return;
    }
    // Only the letter itself: where Alt composes another character (Option
    // on a Mac keyboard), that character is typed.
    const bool altOnly = (event->modifiers() & ~Qt::ShiftModifier) == Qt::AltModifier;
    const QString text = event->text();
    if (altOnly && text.size() == 1 && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z
        && text.at(0).toUpper() == QChar(event->key())) {
        event->ignore();
        return;
    }
    // The Menu key comes from the windowing system as a context-menu event;
    // Shift+F10, the other key for it, does not on X11.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        const QPoint at = cursorRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at), event->modifiers());
        contextMenuEvent(&menu);
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    // Its Paste command, captioned as QLineEdit captions it, pastes here
    // instead of through QLineEdit::paste.
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
            action->disconnect(this);
            connect(action, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
        }
    }
    if (m_extendMenu)
        m_extendMenu(menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection where the desktop keeps one.
    if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    const QString text = data->hasText() ? withoutEndLineBreaks(data->text()) : QString();
    // A move within the box adds nothing.
    const bool moved = event->source() == this && event->dropAction() == Qt::MoveAction;
    if (data->hasText() && !isReadOnly() && !takes(moved ? 0 : text.size(), 0)) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        // Not inside the drop: the dragging program waits for its answer.
        refuseLater();
        return;
    }
    if (!data->hasText() || text == data->text()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData trimmed;
    trimmed.setText(text);
    QDropEvent drop(event->position(), event->possibleActions(), &trimmed, event->buttons(), event->modifiers(), event->type());
    drop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

} // namespace pelvaro
