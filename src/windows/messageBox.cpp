// SPDX-License-Identifier: MIT
#include "messageBox.h"

#include "accessKeys.h"

#include <QMessageBox>
#include <QPushButton>

namespace pelvaro {

namespace {

// Shows messages through one replaceable function, held in a static that starts empty; while it is
// empty, showMessage() falls back to a modal box.
MessagePresenter& presenter()
{
    static MessagePresenter current;
    return current;
}

void execMessageBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Pelvaro"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    // Without this Qt would guess the format, and text resembling markup could be rendered as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    // Some themes put a picture on dialog buttons; this box shows none.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    pressAtOnce(box.button(QMessageBox::Ok));
    box.exec();
}

} // namespace

void showMessage(QWidget* parent, const QString& text)
{
    if (const auto& current = presenter())
        current(parent, text);
    else
        execMessageBox(parent, text);
}

MessagePresenter setMessagePresenter(MessagePresenter replacement)
{
    // The caller can pass the returned presenter back in to restore it, even an empty one.
    return std::exchange(presenter(), std::move(replacement));
}

} // namespace pelvaro
