// SPDX-License-Identifier: MIT
// What assistive technology is told of every window, read through the same
// interfaces that the desktop's accessibility bridge reads: the window's role,
// a name for each control that takes the focus, no two controls alike, the
// pictures as images, and a tree whose links agree both ways.
#include "guiSupport.h"
#include "windows/pictures.h"

#include <QAccessible>
#include <QAccessibleInterface>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

using Roles = QList<QAccessible::Role>;

// Any of these will do for a child window or a box; the frame and the instructions are held to
// Window alone.
const Roles windowRoles {QAccessible::Window, QAccessible::Dialog, QAccessible::AlertMessage};

// Describes a node in a breach message, by its object name, else its class name, else "?" when no
// QObject stands behind the interface. A logo reads: imgKestrune (role 40, "Kestrune Software
// logo").
QString label(QAccessibleInterface* node)
{
    const QObject* object = node->object();
    const QString name = object && !object->objectName().isEmpty() ? object->objectName()
                                                                    : (object ? QString::fromLatin1(object->metaObject()->className()) : u"?"_qs);
    return u"%1 (role %2, \"%3\")"_qs.arg(name).arg(int(node->role())).arg(node->text(QAccessible::Name));
}

// A node may have no object; qobject_cast passes the null on, and the answer is then false.
bool emptyLabel(QObject* object)
{
    const auto* label = qobject_cast<QLabel*>(object);
    return label && label->text().isEmpty();
}

// The tree under `node`, in order. A child window of the frame is a window
// of its own and is walked on its own.
void collect(QAccessibleInterface* node, QList<QAccessibleInterface*>& into, QStringList& breaches)
{
    // Depth first, each node added before its own children. The starting node is not added, and
    // since only children are tested for being a QMdiSubWindow, a walk may start at one.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        // Reported and then skipped, because a missing or invalid child cannot be asked for its
        // parent or its children.
        if (!child || !child->isValid()) {
            breaches << u"child %1 of %2 is missing"_qs.arg(i).arg(label(node));
            continue;
        }
        if (qobject_cast<QMdiSubWindow*>(child->object()))
            continue;
        const QAccessibleInterface* parent = child->parent();
        // The objects are compared, not the interface pointers, so the parent may answer through
        // another interface to the same object.
        if (!parent || parent->object() != node->object())
            breaches << u"%1 does not lead back to its parent %2"_qs.arg(label(child), label(node));
        // The way down and the way back must agree: what child(2) returns has to be found at index
        // 2. A child that the node does not recognise gives -1 and is reported too.
        if (node->indexOfChild(child) != i)
            breaches << u"%1 is child %2 of %3, which puts it at %4"_qs.arg(label(child)).arg(i).arg(label(node)).arg(node->indexOfChild(child));
        // A child with a wrong link is still collected and walked, so one fault does not hide
        // others below it.
        into << child;
        collect(child, into, breaches);
    }
}

// Everything wrong with what a screen reader would be told of `window`. A
// control is what the keyboard reaches: what takes the focus, and commands.
QStringList breachesOf(QObject* window, const Roles& roles)
{
    // Null when Qt has no interface for the object. Nothing else can be asked then, so this is the
    // one breach that ends the examination early; the others add up and are reported together.
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (!root)
        return {u"no accessible interface for %1"_qs.arg(window->objectName())};
    QStringList breaches;
    if (!roles.contains(root->role()))
        breaches << u"%1 does not have a window role"_qs.arg(label(root));
    if (root->text(QAccessible::Name).isEmpty())
        breaches << u"%1 has no name"_qs.arg(label(root));

    // The window itself is not among these nodes: its name is checked above, and a control may
    // share it without counting as a twin.
    QList<QAccessibleInterface*> nodes;
    collect(root, nodes, breaches);
    QHash<QPair<QString, QString>, QAccessibleInterface*> seen;
    for (QAccessibleInterface* node : nodes) {
        // A menu's commands are reached by the keyboard as well.
        if (!node->state().focusable && node->role() != QAccessible::MenuItem)
            continue;
        const QString name = node->text(QAccessible::Name);
        // A label is named by its caption: an empty result line, which takes
        // a click to select its text, has nothing to name yet.
        if (name.isEmpty() && node->role() == QAccessible::StaticText && emptyLabel(node->object()))
            continue;
        // A name of nothing but spaces counts as none. Such a control is left out of `seen`, so
        // two unnamed ones are reported for their missing names and not as twins as well.
        if (name.trimmed().isEmpty()) {
            breaches << u"%1 is a control without a name"_qs.arg(label(node));
            continue;
        }
        // Two controls may share a name if their descriptions differ. With the same name and the
        // same description, the later one is reported together with the earlier.
        const QPair<QString, QString> key {name, node->text(QAccessible::Description)};
        if (QAccessibleInterface* twin = seen.value(key))
            breaches << u"%1 and %2 share name and description"_qs.arg(label(twin), label(node));
        // Replaces an earlier control with the same key, so of three alike the second is reported
        // with the first and the third with the second.
        seen.insert(key, node);
    }
    return breaches;
}

// A macro because QVERIFY2 fails by returning from the function it stands in, which has to be the
// test itself. Braces do not protect a comma from the preprocessor, so a list of several roles
// must be passed by name, as windowRoles is.
#define VERIFY_ACCESSIBLE(window, roles)                                   \
    do {                                                                   \
        const QStringList breaches = breachesOf(window, roles);            \
        QVERIFY2(breaches.isEmpty(), qPrintable(breaches.join(u"; "_qs))); \
    } while (false)

} // namespace

class tst_accessibility final : public GuiTest {
    Q_OBJECT

private slots:
    void frame_is_an_accessible_window();
    void child_windows_are_accessible_data();
    void child_windows_are_accessible();
    void instructions_window_is_announced_as_a_window();
    void message_box_is_an_alert_with_its_text();
    void pictures_are_images_with_names_data();
    void pictures_are_images_with_names();
};

void tst_accessibility::frame_is_an_accessible_window()
{
    Frame frame;
    VERIFY_ACCESSIBLE(frame.window.get(), Roles {QAccessible::Window});
    QCOMPARE(QAccessible::queryAccessibleInterface(frame.window.get())->text(QAccessible::Name), u"Pelvaro"_qs);
}

void tst_accessibility::child_windows_are_accessible_data()
{
    addColumns<QString, QString, bool>({"command", "window", "withResult"});
    for (const ChildCommand& child : childCommands) {
        QTest::addRow("%s as opened", qPrintable(child.window)) << child.command << child.window << false;
        // The About window gets no second row, since it has nothing to compute.
        if (child.window != u"frmAbout")
            QTest::addRow("%s with a result", qPrintable(child.window)) << child.command << child.window << true;
    }
}

void tst_accessibility::child_windows_are_accessible()
{
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(bool, withResult);

    Frame frame;
    QMdiSubWindow* child = frame.open(command, window);
    // Result lines that now hold text no longer pass as empty labels in breachesOf(): those that
    // take the focus need a name, and no two may match in both name and description.
    if (withResult)
        compute(child);
    VERIFY_ACCESSIBLE(child, windowRoles);
    QCOMPARE(QAccessible::queryAccessibleInterface(child)->text(QAccessible::Name), child->windowTitle());
}

void tst_accessibility::instructions_window_is_announced_as_a_window()
{
    Frame frame;
    // The instructions open as a top-level window and not as a child of the frame's area, so the
    // window is looked up below among the application's visible top-level widgets.
    frame.trigger(u"mnuInstructions"_qs);
    QWidget* instructions = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == u"frmInstructions" && widget->isVisible())
            instructions = widget;
    // Ends the test here if no window was found, before the null pointer is used.
    QVERIFY(instructions);
    VERIFY_ACCESSIBLE(instructions, Roles {QAccessible::Window});

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(instructions);
    QCOMPARE(window->text(QAccessible::Name), u"Pelvaro - Instructions"_qs);
    // A screen reader finds the windows among the application's children.
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    // indexOfChild() gives -1 for a window that is not among the children.
    QVERIFY(application->indexOfChild(window) >= 0);
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(find(instructions, u"txtInstructions"_qs));
    QCOMPARE(text->text(QAccessible::Name), u"How to use Pelvaro"_qs);
    QVERIFY(text->state().readOnly);
    // cleanup() fails a test that leaves a top-level window, and the instructions are one; the
    // command is given while the frame still exists.
    frame.trigger(u"mnuExit"_qs);
}

void tst_accessibility::message_box_is_an_alert_with_its_text()
{
    Frame frame;
    QMdiSubWindow* model = frame.open(u"mnuModel"_qs, u"frmModel"_qs);
    // Starts with a breach that only the callback replaces, so the test fails if no box appears
    // instead of passing on an empty list.
    QStringList breaches {u"no box came up"_qs};
    QString name;
    QString value;
    // Set up before the click, because the box runs an event loop of its own and the click returns
    // only once it has closed. The callback copies what it reads into the outer variables, and the
    // checks wait until after the click: a failing QVERIFY inside would return from the callback
    // alone.
    whenModalShown([&](QWidget* box) {
        breaches = breachesOf(box, windowRoles);
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(box);
        // windowRoles also admits a plain window or dialog, so the stricter demand is made here.
        if (alert->role() != QAccessible::AlertMessage)
            breaches << u"the message box is not an alert"_qs;
        name = alert->text(QAccessible::Name);
        value = alert->text(QAccessible::Value);
    });
    // Nothing has been typed, so Compute finds no size and asks for one.
    click(find<QPushButton>(model, u"cmdCalcModel"_qs));
    QVERIFY2(breaches.isEmpty(), qPrintable(breaches.join(u"; "_qs)));
    QCOMPARE(name, u"Pelvaro"_qs);
    // The box's title is read as its name and its message as its value.
    QCOMPARE(value, u"Enter the Subject's Actual Size"_qs);
}

void tst_accessibility::pictures_are_images_with_names_data()
{
    addColumns<QString, QString, QString, QString>({"command", "window", "picture", "name"});
    const QString logo = u"Kestrune Software logo"_qs;
    for (const ChildCommand& child : childCommands)
        QTest::addRow("%s logo", qPrintable(child.window)) << child.command << child.window << u"imgKestrune"_qs << logo;
    // The About window shows a second picture beside the logo, so it needs a row of its own.
    QTest::newRow("frmAbout icon") << u"mnuPelvaro"_qs << u"frmAbout"_qs << u"imgPelvaro"_qs << u"Pelvaro icon"_qs;
}

void tst_accessibility::pictures_are_images_with_names()
{
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(QString, picture);
    QFETCH(QString, name);

    Frame frame;
    QMdiSubWindow* child = frame.open(command, window);
    // As a user meets it: a calculator's logo once the credits show it.
    QWidget* shown = find(child, picture);
    shown->show();
    QAccessibleInterface* image = QAccessible::queryAccessibleInterface(shown);
    QCOMPARE(image->role(), QAccessible::Graphic);
    QCOMPARE(image->text(QAccessible::Name), name);
    // With no length given, fromUtf16() reads up to a terminating zero, which the constant must
    // therefore have.
    QCOMPARE(image->text(QAccessible::Description), QString::fromUtf16(contactAddress));
}

QTEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
