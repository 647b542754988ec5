// SPDX-License-Identifier: MIT
// Every entry box of every calculator, through the real clipboard: a text of
// any length.
#include "guiSupport.h"

#include <QClipboard>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// The ways a user pastes into a box.
enum class Paste { CtrlV };

void paste(QLineEdit* edit, Paste way, const QString& text)
{
    switch (way) {
    case Paste::CtrlV:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    }
}

// The editable boxes of an open window.
QList<QLineEdit*> entries(const QMdiSubWindow* window)
{
    QList<QLineEdit*> found;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        if (!edit->isReadOnly())
            found << edit;
    return found;
}

void addWindowColumns()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
}

// The calculator windows: the About window has no entry.
QList<ChildCommand> calculators()
{
    QList<ChildCommand> found;
    for (const ChildCommand& child : childCommands)
        if (child.window != u"frmAbout")
            found << child;
    return found;
}

} // namespace

class tst_entries final : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void every_entry_takes_a_text_of_any_length_data();
    void every_entry_takes_a_text_of_any_length();
};

void tst_entries::every_entry_takes_a_text_of_any_length_data()
{
    addWindowColumns();
    for (const ChildCommand& child : calculators())
        QTest::newRow(qPrintable(child.window)) << child.command << child.window;
}

void tst_entries::every_entry_takes_a_text_of_any_length()
{
    QFETCH(QString, command);
    QFETCH(QString, window);
    Frame frame;
    QMdiSubWindow* child = frame.open(command, window);
    const QList<QLineEdit*> boxes = entries(child);
    QVERIFY(!boxes.isEmpty());
    // Past Qt's default limit of 32,767 by a paste, then by a key.
    const QString long1 = QString(39'999, u'1');
    for (QLineEdit* box : boxes) {
        box->setFocus();
        paste(box, Paste::CtrlV, long1);
        QTest::keyClicks(box, u"2"_qs);
        QVERIFY2(box->text() == long1 + u'2', qPrintable(u"%1 holds %2 characters"_qs.arg(box->objectName()).arg(box->text().size())));
    }
}

QTEST_MAIN(tst_entries)
#include "tst_entries.moc"
