// SPDX-License-Identifier: MIT
// The Instructions window: its help text, its life beside the frame, and a
// text box that scrolls and selects but cannot be changed.
#include "guiSupport.h"

#include <QWindow>
#include "windows/frmInstructions.h"
#include "windows/pictures.h"

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// One non-empty line of the help text. The number counts from 1, as a reader counts lines, so the
// tests subtract 1 before indexing the list of lines. The text is kept without its line ending and
// is read as Latin-1 where it is compared.
struct HelpLine {
    int number;
    const char* text;
};

// Every line of the help text that holds text; the others are empty.
constexpr HelpLine helpLines[] = {
    {1, "Menu Bar:"},
    {3, "File"},
    {4, "-->Exit"},
    {5, "The EXIT menu selection is provided as an alternate means of closing the Pelvaro program. Clicking the 'X' in the upper right-hand corner will also close the program."},
    {7, "Calculate"},
    {9, "-->Model"},
    {10, "The MODEL menu item will display the Model Form."},
    {12, "-->Scale"},
    {13, "The SCALE menu item will display the Scale Form."},
    {15, "-->Subject"},
    {16, "The SUBJECT menu item will display the Subject Form."},
    {18, "-->Scale Conversion"},
    {19, "The SCALE CONVERSION menu item will display the Scale Conversion Form."},
    {21, "Forms:"},
    {23, "*MODEL*"},
    {24, "The Model Form is used to calculate the size of a model when the subject's actual size and the model scale are known."},
    {26, "In the Subject Size area, place the measurement of the subject in the text box. Choose an option from the list that represents the units the subject is measured in."},
    {28, "In the Model Scale area, place the number representing the scale of the model in the text box provided."},
    {30, "Once the required information has been entered, select the output measurement. A checkbox in the lower left corner of the form will, by default, cause the calculation to display metric results ('checked'). To display imperial measurements, simply 'uncheck' the box."},
    {32, "Press the Compute Model button and the calculation will be performed. The result will be computed to 2 decimal places. If the result is in metric, the answer will be reported in meters as well as the equivalent in centimeters. An imperial answer will report in feet and the equivalent in inches."},
    {34, "The Reset button will clear all entries on the form and set the form as it was when first started so new calculations can be performed."},
    {36, "In most cases, the model will be smaller than the actual size object, but there is a checkbox in the lower left corner of the form which, when 'checked', will perform the calculation based on the model being larger than the subject. (Ex. An Insect Model)."},
    {38, "-------"},
    {40, "*SCALE*"},
    {41, "The Scale Form is used to calculate the scale of a model when the size of the model as well as the actual size of the subject that the model depicts are known."},
    {43, "In the Model Size area, place the measurement of the model in the text box. Choose an option from the list that represents the units the model is measured in."},
    {45, "In the Subject Size area, place the measurement of the subject in the text box. Choose an option from the list that represents the units the subject is measured in."},
    {47, "By default, the scale is computed and rounded up to a whole number (Ex. 1/72). If more precision is desired, 'uncheck' the box in the lower left corner and the calculation will be calculated to 2 decimal places."},
    {49, "Once the required information has been entered, press Compute Scale and the model's scale will display."},
    {51, "The Reset button will clear all entries on the form and set the form as it was when first started so new calculations can be performed."},
    {53, "-------"},
    {55, "*SUBJECT*"},
    {56, "The Subject Form is used to calculate the actual size of a subject when the model's size and the model scale are known."},
    {58, "In the Model Size area, place the measurement of the model in the text box. Choose an option from the list that represents the units the model is measured in."},
    {60, "In the Model Scale area, place the number representing the scale of the model in the text box provided."},
    {62, "Once the required information has been entered, select the output measurement. A checkbox in the lower left corner of the form will, by default, cause the calculation to display in metric results ('checked'). To display imperial measurements, simply 'uncheck' the box."},
    {64, "Press the Compute Subject button and the calculation will be performed. The result will be computed to 2 decimal places. If the result is in metric, the answer will be reported in meters as well as the equivalent in centimeters. An imperial answer will report in feet and the equivalent in inches."},
    {66, "The Reset button will clear all entries on the form and set the form as it was when first started so new calculations can be performed."},
    {68, "In most cases, the model will be smaller than the actual size object, but there is a checkbox in the lower left corner of the form which, when 'checked', will perform the calculation based on the model being larger than the subject. (Ex. An Insect Model)."},
    {70, "-------"},
    {72, "*SCALE CONVERSION*"},
    {73, "The Scale Conversion Form is used to convert a value from one scale to another."},
    {75, "In the Current Value area, place the measurement of the measured value in the text box. Choose an option from the list that represents the units the value is measured in."},
    {77, "In the Current Scale area, place the scale of your measured value."},
    {79, "In the Desired Scale area, place the scale you wish to convert your measured value into."},
    {81, "Once the required information has been entered, select the output measurement. A checkbox in the lower left corner of the form will, by default, cause the calculation to display in metric results ('checked'). To display imperial measurements, simply 'uncheck' the box."},
    {83, "Once the required information has been entered, press Convert Value and the new value will display."},
    {85, "The Reset button will clear all entries on the form and set the form as it was when first started so new calculations can be performed."},
    {88, "*INSTRUCTIONS*"},
    {90, "These instructions are provided in a separate form so you can refer to them if need be while still using the Pelvaro Calculator. Drag the instructions to wherever they're needed so they're not obstructing the Pelvaro program."},
    {92, "-------"},
    {94, "-Hints-"},
    {96, "While using the Model or Subject Forms, you can use the form to perform measurement conversions between metric and imperial by setting the scale to '1'. A 1/1 scale indicates the model is the same size as the subject. Therefore any measurements performed at 1/1 Scale will simply be conversions between metric and their imperial equivalents."},
};

// Returns the raw bytes of the help text compiled into the program as a Qt resource, line endings
// included. The tests on the resource and shownHelpText() both start from these bytes.
QByteArray helpResource()
{
    // The file is opened without QIODevice::Text, which would turn CR LF into LF on reading and
    // leave the line ending test nothing to check.
    QFile file(QStringLiteral(":/help/instructions.txt"));
    // qFatal ends the whole run rather than failing one test, so a caller never mistakes a missing
    // resource for an empty text.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the help text is missing from the resources");
    return file.readAll();
}

// The resource's lines, each without its CR LF.
QList<QByteArray> helpResourceLines()
{
    // Splitting at LF leaves one piece more than there are line breaks: 96 breaks give 97 pieces,
    // the last one empty because the text ends with a break.
    QList<QByteArray> lines = helpResource().split('\n');
    // Dropping the last piece loses nothing only while the text ends with a line break; otherwise
    // it would drop a real line. help_text_is_96_crlf_lines() checks that ending.
    lines.removeLast(); // what follows the last line break
    // The last byte is cut without looking at it. It is the CR as long as the file uses CR LF
    // throughout; with a bare LF this would eat the last character of the line.
    for (QByteArray& line : lines)
        line.chop(1);
    return lines;
}

// A frame with the Instructions window opened by About > Instructions.
struct Instructions {
    // Must stay declared before window: members are initialized in order of declaration, and the
    // initializer of window calls open(), which uses the frame.
    Frame frame;
    // A QPointer does not own the window and turns null when the window is destroyed. The tests
    // rely on that to see when it has gone, and must not use it after that without opening again.
    QPointer<QWidget> window = open();

    // Chooses the menu entry and returns the one Instructions window then open. It does not store
    // the result, so a test that reopens the window has to assign it to window itself.
    QWidget* open() const
    {
        frame.trigger(QStringLiteral("mnuInstructions"));
        const QList<QWidget*> windows = openInstructions();
        // Zero windows would make first() below invalid, and two would leave it unclear which one
        // is under test, so either ends the run.
        if (windows.size() != 1)
            qFatal("%d Instructions windows are open", int(windows.size()));
        // Waits for the window system to show the window, since geometry, focus and painting are
        // checked later. A timeout only warns, and the test goes on to its own checks.
        if (!QTest::qWaitForWindowExposed(windows.first()))
            qWarning("the Instructions window was not exposed");
        return windows.first();
    }
    // Looks the text box up anew on each call, so after a reopen it finds the box of the new
    // window. It needs window to be non-null.
    QPlainTextEdit* text() const { return find<QPlainTextEdit>(window, QStringLiteral("txtInstructions")); }
    QScrollBar* scrollBar() const { return text()->verticalScrollBar(); }
    // Takes the block under the top left corner of the viewport. A block is a whole line of the
    // help text, so the full text comes back even when the top row is a later part of a wrapped
    // line.
    QString firstVisibleLine() const { return text()->cursorForPosition(QPoint(0, 0)).block().text(); }
};

// The text as the box should return it: QPlainTextEdit separates lines with LF alone, so the CRs
// are taken out. The final line break stays and shows up as an empty last block.
QString shownHelpText() { return QString::fromLatin1(helpResource()).remove(QLatin1Char('\r')); }

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending. Tests that need a window build their own Instructions
// object, so no window is carried from one test to the next.
class tst_instructions final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and after each data row, when the locals of the
    // test, its frame among them, are already destroyed.
    void cleanup()
    {
        // Waits with the event loop running, so deletions still queued can finish. A window left
        // over here would be counted by openInstructions() in the next test.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
        // text_cannot_be_changed() fills the clipboard, which outlives the test, so it is emptied
        // here.
        QApplication::clipboard()->clear();
    }

    void help_text_is_96_crlf_lines();
    void help_text_lines_data();
    void help_text_lines();
    void help_text_unlisted_lines_are_empty();
    void opens_showing_the_text_from_its_first_line();
    void opens_once_however_often_asked_data();
    void opens_once_however_often_asked();
    void asking_again_keeps_position_and_scrolling();
    void asking_again_restores_it_when_minimized();
    void text_cannot_be_changed_data();
    void text_cannot_be_changed();
    void text_can_be_selected_and_scrolled();
    void closed_with_the_frame_data();
    void closed_with_the_frame();
    void closing_it_alone_leaves_the_frame_and_reopens_afresh();
    void window_kind_and_size();
    void text_box_appearance();
};

void tst_instructions::help_text_is_96_crlf_lines()
{
    const QByteArray text = helpResource();
    QVERIFY(text.endsWith("\r\n"));
    // The three counts work together. If there are 96 CR LF pairs, and also 96 LFs and 96 CRs in
    // total, every CR and LF belongs to a pair; one stray LF would make the LF count 97.
    QCOMPARE(text.count("\r\n"), 96);
    // No lone CR or LF anywhere.
    QCOMPARE(text.count('\n'), 96);
    QCOMPARE(text.count('\r'), 96);
    QCOMPARE(helpResourceLines().size(), 96);
}

void tst_instructions::help_text_lines_data()
{
    addColumns<int, QString>({"number", "text"});
    for (const HelpLine& line : helpLines)
        QTest::addRow("line %d", line.number) << line.number << QString::fromLatin1(line.text);
}

void tst_instructions::help_text_lines()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    const QList<QByteArray> lines = helpResourceLines();
    // Guards the at() below, which must not be given an index past the end. A help text that is
    // too short then fails the test instead of stopping the program.
    QVERIFY(number <= lines.size());
    QCOMPARE(QString::fromLatin1(lines.at(number - 1)), text);
}

void tst_instructions::help_text_unlisted_lines_are_empty()
{
    const QList<QByteArray> lines = helpResourceLines();
    QCOMPARE(lines.size(), 96);
    int empty = 0;
    for (int number = 1; number <= lines.size(); ++number) {
        // Looks the number up in the table. A line found there is left to help_text_lines(), and
        // any other has to be empty, so the two tests together cover the whole text.
        const bool listed = std::ranges::any_of(helpLines, [number](const HelpLine& l) { return l.number == number; });
        if (!listed) {
            QVERIFY2(lines.at(number - 1).isEmpty(), qPrintable(QStringLiteral("line %1").arg(number)));
            ++empty;
        }
    }
    // The table lists 53 different numbers, and 96 - 53 = 43. The count also catches a number
    // entered twice or one above 96, since either would leave more than 43 lines unlisted. Adding
    // a line to the table means lowering this figure.
    QCOMPARE(empty, 43);
}

void tst_instructions::opens_showing_the_text_from_its_first_line()
{
    Instructions i;
    QCOMPARE(i.text()->toPlainText(), shownHelpText());
    QVERIFY(!i.text()->toPlainText().contains(QLatin1Char('\r')));
    // The text must be longer than the box, or the scroll bar could stand nowhere but at 0 and the
    // next check would prove nothing.
    QVERIFY(i.scrollBar()->maximum() > 0);
    QCOMPARE(i.scrollBar()->value(), 0);
    QCOMPARE(i.firstVisibleLine(), QStringLiteral("Menu Bar:"));
    QCOMPARE(i.text()->textCursor().position(), 0);
}

void tst_instructions::opens_once_however_often_asked_data()
{
    QTest::addColumn<int>("times");
    QTest::newRow("twice") << 2;
    QTest::newRow("five times") << 5;
}

void tst_instructions::opens_once_however_often_asked()
{
    QFETCH(int, times);
    Instructions i;
    // Starts at 1 because building the Instructions object has already asked once: with times at 2
    // the loop runs once, with 5 it runs four times.
    for (int n = 1; n < times; ++n) {
        i.frame.trigger(QStringLiteral("mnuInstructions"));
        // Compares the pointer as well as the count, so closing the window and opening a new one
        // in its place would fail too.
        QCOMPARE(openInstructions(), QList<QWidget*> {i.window.data()});
    }
    // Lets queued events run before the last check, in case a second window or a close is still
    // waiting in the queue.
    QApplication::processEvents();
    QCOMPARE(openInstructions(), QList<QWidget*> {i.window.data()});
}

void tst_instructions::asking_again_keeps_position_and_scrolling()
{
    Instructions i;
    auto* model = i.frame.open(QStringLiteral("mnuModel"), QStringLiteral("frmModel"));
    auto* size = find<QLineEdit>(model, QStringLiteral("txtSubjectSize"));
    typeInto(size, QStringLiteral("10"));

    const QPoint moved = i.window->pos() + QPoint(120, 80);
    i.window->move(moved);
    // A window system may carry out a move with a delay, so the position is waited for. Otherwise
    // the later check could compare against a move still under way.
    QTRY_COMPARE(i.window->pos(), moved);
    i.scrollBar()->setValue(i.scrollBar()->maximum() / 2);
    // Reads the value back rather than computing it again. Being above 0, it differs from where a
    // freshly opened window starts, so a reset would be noticed.
    const int scrolled = i.scrollBar()->value();
    QVERIFY(scrolled > 0);

    i.frame.trigger(QStringLiteral("mnuInstructions"));
    QApplication::processEvents();
    QCOMPARE(openInstructions(), QList<QWidget*> {i.window.data()});
    QCOMPARE(i.window->pos(), moved);
    QCOMPARE(i.scrollBar()->value(), scrolled);
    // It closes nothing in the frame.
    QCOMPARE(i.frame.openChildren(), QList<QMdiSubWindow*> {model});
    // The typed value shows that the Model window is still the same one with its contents, not one
    // that was cleared.
    QCOMPARE(size->text(), QStringLiteral("10"));
}

void tst_instructions::asking_again_restores_it_when_minimized()
{
    // With no task-bar button, the menu is the only way back.
    Instructions i;
    // Scrolls away from the top first, so that restoring the window can be told from opening a new
    // one, which starts at 0.
    i.scrollBar()->setValue(i.scrollBar()->maximum() / 3);
    const int scrolled = i.scrollBar()->value();
    i.window->setWindowState(Qt::WindowMinimized);
    QVERIFY(i.window->isMinimized());
    i.frame.trigger(QStringLiteral("mnuInstructions"));
    QVERIFY(!i.window->isMinimized());
    QCOMPARE(openInstructions(), QList<QWidget*> {i.window.data()});
    QCOMPARE(i.scrollBar()->value(), scrolled);
}

void tst_instructions::text_cannot_be_changed_data()
{
    // Each row fills one column and leaves the other empty; the test skips the empty one. A row is
    // therefore either typed text or a key combination.
    addColumns<QString, QKeySequence>({"typed", "keys"});

    QTest::newRow("typing") << "abc" << QKeySequence();
    QTest::newRow("enter") << "" << QKeySequence(Qt::Key_Return);
    QTest::newRow("paste") << "" << QKeySequence(QKeySequence::Paste);
    // A key sequence built from a standard key takes the first binding the platform lists for it,
    // so Shift+Insert gets its own row beside the standard paste.
    QTest::newRow("shift insert") << "" << QKeySequence(Qt::ShiftModifier | Qt::Key_Insert);
    QTest::newRow("cut") << "" << QKeySequence(QKeySequence::Cut);
    QTest::newRow("delete") << "" << QKeySequence(Qt::Key_Delete);
    QTest::newRow("backspace") << "" << QKeySequence(Qt::Key_Backspace);
    QTest::newRow("undo") << "" << QKeySequence(QKeySequence::Undo);
}

void tst_instructions::text_cannot_be_changed()
{
    QFETCH(QString, typed);
    QFETCH(QKeySequence, keys);

    Instructions i;
    // Gives the paste rows something to insert; with an empty clipboard they would pass even in a
    // box that can be edited.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QPlainTextEdit* text = i.text();
    const QString before = text->toPlainText();
    // The click gives the box the focus, and the test waits for it so that the keys are sent to
    // the widget a user would be typing into.
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    QTRY_COMPARE(QApplication::focusWidget(), text);
    // Select the first line, so a cut or a delete would have something to take.
    QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_End, Qt::ShiftModifier);
    QVERIFY(text->textCursor().hasSelection());
    if (!typed.isEmpty())
        QTest::keyClicks(text, typed);
    if (!keys.isEmpty())
        QTest::keySequence(text, keys);
    QCOMPARE(text->toPlainText(), before);
    // Also catches an edit that happens to leave the same text, which the comparison above cannot
    // see.
    QVERIFY(!text->document()->isModified());
}

void tst_instructions::text_can_be_selected_and_scrolled()
{
    Instructions i;
    QPlainTextEdit* text = i.text();
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    QTRY_COMPARE(QApplication::focusWidget(), text);

    // The caret moves and the keyboard selects.
    QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("Menu Bar:"));
    QTest::keyClick(text, Qt::Key_Down);
    QTest::keyClick(text, Qt::Key_Down);
    // Block numbers count from 0, so 2 is the third line of the help text, "File". The caret went
    // there from the first line through the empty second one, and moving without Shift dropped the
    // selection.
    QCOMPARE(text->textCursor().blockNumber(), 2);
    QVERIFY(!text->textCursor().hasSelection());

    // The mouse selects a word.
    const QRect start = text->cursorRect(QTextCursor(text->document()));
    // The caret rectangle at position 0 lies at the left edge of the first letter, in viewport
    // coordinates. Six pixels to the right falls inside the word "Menu", and a double click takes
    // the word without the space after it.
    QTest::mouseDClick(text->viewport(), Qt::LeftButton, {}, start.center() + QPoint(6, 0));
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("Menu"));

    // The keyboard scrolls to the end and back.
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(i.scrollBar()->value() > 0);
    QVERIFY(text->viewport()->rect().contains(text->cursorRect()));
    // characterCount() includes the separator that ends the last block, so the last place the
    // caret can stand is one less.
    QCOMPARE(text->textCursor().position(), text->document()->characterCount() - 1);
    QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(i.scrollBar()->value(), 0);
    // Starts from the top again, where the scroll bar was just seen at 0, so a value above 0 can
    // only come from Page Down.
    QTest::keyClick(text, Qt::Key_PageDown);
    QVERIFY(i.scrollBar()->value() > 0);
}

void tst_instructions::closed_with_the_frame_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("File > Exit") << "exit";
    QTest::newRow("the frame's close") << "close";
    QTest::newRow("the frame destroyed") << "destroy";
}

void tst_instructions::closed_with_the_frame()
{
    QFETCH(QString, how);

    Instructions i;
    i.frame.open(QStringLiteral("mnuModel"), QStringLiteral("frmModel"));
    // A QPointer, so the filter below can tell a destroyed frame from a hidden one without
    // touching freed memory.
    QPointer<frmMDI> frame = i.frame.window.get();
    // Whether the frame was still open when the Instructions window closed.
    bool frameOpenWhenClosed = false;
    // Listens to the Instructions window and notes, when its close event arrives, whether the
    // frame is still visible. It has no Q_OBJECT, which a class inside a function cannot have and
    // an event filter does not need.
    struct Watch final : QObject {
        QPointer<frmMDI> frame;
        bool* seen;
        Watch(QPointer<frmMDI> f, bool* s)
            : frame(std::move(f))
            , seen(s)
        {
        }
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Close)
                *seen = frame && frame->isVisible();
            // Returning false passes the event on; returning true would swallow the close and keep
            // the window open.
            return false;
        }
    } watch(frame, &frameOpenWhenClosed);
    i.window->installEventFilter(&watch);

    if (how == u"exit") {
        i.frame.trigger(QStringLiteral("mnuExit"));
        QVERIFY(frameOpenWhenClosed);
        // The frame may still be used here because closing it only hides it: the Frame object
        // keeps it until reset() or the end of the test.
        QVERIFY(!frame->isVisible());
    } else if (how == u"close") {
        QVERIFY(frame->close());
        QVERIFY(frameOpenWhenClosed);
        QVERIFY(!frame->isVisible());
    } else {
        // Destroys the frame without closing it first. The order of closing is not checked in this
        // case, and the local frame pointer is null from here on.
        i.frame.window.reset();
        // Gone at once, not at the next turn of the event loop.
        QVERIFY(!i.window);
    }
    QVERIFY(openInstructions().isEmpty());
    // After an exit or a close the window has left the list of open ones at once, but its object
    // may be deleted only when the event loop runs, so this waits.
    QTRY_VERIFY(!i.window);
}

void tst_instructions::closing_it_alone_leaves_the_frame_and_reopens_afresh()
{
    Instructions i;
    auto* model = i.frame.open(QStringLiteral("mnuModel"), QStringLiteral("frmModel"));
    auto* size = find<QLineEdit>(model, QStringLiteral("txtSubjectSize"));
    typeInto(size, QStringLiteral("10"));
    // Noted before the move, so that the reopened window can be seen to start from the first place
    // and not from where it was left.
    const QPoint origin = i.window->frameGeometry().topLeft();
    i.window->move(origin + QPoint(100, 50));
    i.scrollBar()->setValue(i.scrollBar()->maximum());

    QVERIFY(i.window->close());
    QVERIFY(openInstructions().isEmpty());
    QVERIFY(i.frame.window->isVisible());
    QCOMPARE(i.frame.openChildren(), QList<QMdiSubWindow*> {model});
    QCOMPARE(size->text(), QStringLiteral("10"));
    // The old object must be gone before reopening; the pointer turning null shows that what
    // follows is a new window.
    QTRY_VERIFY(!i.window);

    // The pointer became null with the old window, and the helpers on the Instructions object read
    // it, so the new window has to be stored before they are used.
    i.window = i.open();
    QCOMPARE(i.window->frameGeometry().topLeft(), origin);
    QCOMPARE(i.scrollBar()->value(), 0);
    QCOMPARE(i.firstVisibleLine(), QStringLiteral("Menu Bar:"));
    QCOMPARE(i.frame.openChildren(), QList<QMdiSubWindow*> {model});
}

void tst_instructions::window_kind_and_size()
{
    Instructions i;
    QWidget* window = i.window;
    QCOMPARE(window->windowTitle(), QStringLiteral("Pelvaro - Instructions"));
    QVERIFY(window->isWindow());
    // Neither a child of the frame nor one of its MDI windows, so it can be dragged outside the
    // frame. The tie between the two is the transient parent checked below.
    QVERIFY(!window->parent());
    QVERIFY(!i.frame.window->mdiArea()->subWindowList().contains(window));
    QVERIFY(!i.frame.window->isAncestorOf(window));
    // Owned by the frame's window: kept above it, no task-bar button.
    QVERIFY(window->windowHandle());
    QCOMPARE(window->windowHandle()->transientParent(), i.frame.window->windowHandle());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowTitleHint);

    // The size is given in twips, 1440 to the inch, and converted with the frame's own scale, so
    // the test holds at other resolutions. At 96 dots per inch it would come to 409 by 164 pixels.
    const QSize client = i.frame.window->context().twips.size(6135, 2460);
    QCOMPARE(window->size(), client);
    // A minimum and a maximum equal to the size mean that the user cannot resize the window.
    QCOMPARE(window->minimumSize(), client);
    QCOMPARE(window->maximumSize(), client);

    // The outer frame, title bar included, starts at the corner of the whole screen, not of the
    // area left free by a task bar.
    QCOMPARE(window->frameGeometry().topLeft(), window->screen()->geometry().topLeft());
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    // Icons have no comparison by content, so both are drawn at 32 pixels and compared as images.
    QCOMPARE(window->windowIcon().pixmap(32).toImage(), applicationIcon().pixmap(32).toImage());
}

void tst_instructions::text_box_appearance()
{
    Instructions i;
    const Twips& twips = i.frame.window->context().twips;
    auto* label = find<QLabel>(i.window, QStringLiteral("lblInstructions"));
    QCOMPARE(label->text(), QStringLiteral("How to use Pelvaro"));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    // In twips, 120 on the left plus 5895 leaves 120 on the right of the 6135 wide window, so the
    // label is centred in it.
    QCOMPARE(label->geometry(), QRect(twips(120), twips(120), twips(5895), twips(195)));

    QPlainTextEdit* text = i.text();
    // The box spans the full width of 6135 twips. Its lower edge is at 480 + 1935 = 2415, which
    // leaves 45 of the 2460 below it.
    QCOMPARE(text->geometry(), QRect(twips(0), twips(480), twips(6135), twips(1935)));
    QVERIFY(text->isReadOnly());
    QVERIFY(text->verticalScrollBar()->isVisible());
    QVERIFY(!text->horizontalScrollBar()->isVisible());
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Line 5 is longer than the box is wide: it wraps onto more lines.
    const QTextBlock fifth = text->document()->findBlockByNumber(4);
    // The rows are counted after layout, so this sees the wrapping as shown. The width check below
    // makes sure that no row runs past the visible area, where there is no scroll bar to reach it.
    QVERIFY(fifth.layout()->lineCount() > 1);
    QVERIFY(fifth.layout()->boundingRect().width() <= text->viewport()->width());

    const QColor grey(192, 192, 192);
    QCOMPARE(text->viewport()->palette().color(QPalette::Base), grey);
    // The palette tells what was asked for, and the grabbed image what was painted. The pixel is
    // taken close to the lower right corner and measured from the image's own size, which can
    // differ from the widget's on a scaled screen.
    const QImage shown = text->viewport()->grab().toImage();
    QCOMPARE(shown.pixelColor(shown.width() - 2, shown.height() - 2), grey);
}

// Supplies main() with a QApplication, which widgets need. The moc output has to be included after
// it because the class with Q_OBJECT is defined in a source file rather than a header.
QTEST_MAIN(tst_instructions)
#include "tst_instructions.moc"
