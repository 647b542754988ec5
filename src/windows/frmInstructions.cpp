// SPDX-License-Identifier: MIT
#include "frmInstructions.h"

#include "childWindow.h"
#include "pictures.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>

namespace pelvaro {

std::span<const Row<frmInstructions>> frmInstructions::rows()
{
    using R = Row<frmInstructions>;
    // The object names are the form's own and are kept: tests and
    // accessibility tools find the controls by them.
    static constexpr std::array table {
        R::control<&frmInstructions::lblInstructions>(u"lblInstructions", u"How to use Pelvaro", {120, 120, 5895, 195}),
        R::control<&frmInstructions::txtInstructions>(u"txtInstructions", u"", {0, 480, clientWidth, 1935}),
    };
    return table;
}

QString frmInstructions::helpText()
{
    QFile file(QStringLiteral(":/help/instructions.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The file keeps its CR LF line ends; a text box breaks lines at LF alone.
    return QString::fromUtf8(file.readAll()).remove(QLatin1Char('\r'));
}

frmInstructions::frmInstructions(const Twips& twips, QScreen* screen)
    : QMainWindow(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    auto* client = new QWidget(this);
    setCentralWidget(client);
    build(*this, client, rows(), twips);

    setObjectName(QStringLiteral("frmInstructions"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Pelvaro - Instructions"));
    setFixedSize(twips.size(clientWidth, clientHeight));

    lblInstructions->setAlignment(Qt::AlignCenter);

    txtInstructions->setAccessibleName(lblInstructions->text());
    txtInstructions->setReadOnly(true);
    // Read-only alone would drop the caret and keyboard selection.
    txtInstructions->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtInstructions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtInstructions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtInstructions->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The grey goes on the surface the text is drawn on, not on the whole
    // box: a scroll bar with a palette of its own is a new key to the style's
    // pixmap cache each time the window opens, held until the program ends.
    QWidget* surface = txtInstructions->viewport();
    QPalette grey = surface->palette();
    grey.setColor(QPalette::Base, QColor(192, 192, 192));
    surface->setPalette(grey);
    txtInstructions->setPlainText(helpText());
    // The grey is fixed, so its text colour is too: black, as on a light
    // theme, rather than a dark theme's light text. It goes on the text
    // itself, for the same reason as the grey goes on the surface.
    QTextCharFormat black;
    black.setForeground(QColor(Qt::black));
    // As part of the text as loaded: no step to undo, nothing modified.
    QTextDocument* document = txtInstructions->document();
    document->setUndoRedoEnabled(false);
    QTextCursor all(document);
    all.select(QTextCursor::Document);
    all.mergeCharFormat(black);
    document->setUndoRedoEnabled(true);
    document->setModified(false);
    txtInstructions->moveCursor(QTextCursor::Start);

    // move() places a top-level window by its frame, title bar included;
    // where a panel holds the screen's corner, the title bar goes below it.
    if (screen) {
        setScreen(screen);
        move(screen->availableGeometry().topLeft());
    }
}

} // namespace pelvaro
