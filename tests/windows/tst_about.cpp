// SPDX-License-Identifier: MIT
// The About window: where it opens, what it shows and which clicks close it.
#include "guiSupport.h"
#include "windows/pictures.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QToolTip>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// The About window of a fresh frame.
struct AboutWindow {
    Frame frame;
    // Built from `frame`, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    QMdiSubWindow* window = frame.open(QStringLiteral("mnuPelvaro"), QStringLiteral("frmAbout"));

    // T defaults to QWidget, enough for tests that only click, hover or measure a control; a test
    // that reads text or alignment hints names QLabel.
    template <class T = QWidget>
    T* get(const QString& name) const { return find<T>(window, name); }
    QWidget* client() const { return window->widget(); }
};

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds, with
// GuiTest::cleanup() after each run. The tests keep their frames in local variables, so these are
// destroyed before cleanup() looks for windows left behind.
class tst_about final : public GuiTest {
    Q_OBJECT

private slots:
    void opens_at_the_top_left_and_closes_the_calculator();
    void click_on_the_surface_closes_it();
    void click_on_a_label_or_picture_keeps_it_open_data();
    void click_on_a_label_or_picture_keeps_it_open();
    void pictures_show_the_contact_address_data();
    void pictures_show_the_contact_address();
    void pictures_fill_their_box_data();
    void pictures_fill_their_box();
    void maker_name_is_bold_blue_12_point();
    void maker_name_fits_at_any_factor_data();
    void maker_name_fits_at_any_factor();
};

void tst_about::opens_at_the_top_left_and_closes_the_calculator()
{
    Frame frame;
    // A QPointer turns null when its object is deleted, which is how the last check tells a
    // deleted calculator from a hidden one. A plain pointer would dangle.
    QPointer<QMdiSubWindow> model = frame.open(QStringLiteral("mnuModel"), QStringLiteral("frmModel"));
    auto* about = frame.open(QStringLiteral("mnuPelvaro"), QStringLiteral("frmAbout"));
    QCOMPARE(about->windowTitle(), QStringLiteral("About...Pelvaro"));
    QCOMPARE(about->pos(), QPoint(0, 0));
    QCOMPARE(about->mdiArea(), frame.window->mdiArea());
    QVERIFY(!about->windowIcon().isNull());
    QCOMPARE(frame.openChildren(), QList<QMdiSubWindow*> {about});
    // Deletion may come only when the event loop runs again, so it is awaited here, while the list
    // of open children is compared at once.
    QTRY_VERIFY(!model);
}

void tst_about::click_on_the_surface_closes_it()
{
    AboutWindow a;
    QPointer<QMdiSubWindow> about = a.window;
    // Between the logo's column and the bottom corners nothing stands.
    const QPoint empty(a.client()->width() / 6, a.client()->height() / 4);
    // QTest sends the click to the client whatever lies at that point, so a control moved there
    // would go unnoticed without this check. A client of 600 by 400 pixels is clicked at (100,
    // 100).
    QVERIFY(!a.client()->childAt(empty));
    QTest::mouseClick(a.client(), Qt::LeftButton, {}, empty);
    QTRY_VERIFY(!about);
    QVERIFY(a.frame.openChildren().isEmpty());
    QVERIFY(a.frame.window->isVisible());
}

void tst_about::click_on_a_label_or_picture_keeps_it_open_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"imgKestrune", "lblBy", "lblKestrune", "imgPelvaro", "lblDate1", "lblApp", "lblDate2"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_about::click_on_a_label_or_picture_keeps_it_open()
{
    QFETCH(QString, name);

    AboutWindow a;
    QPointer<QMdiSubWindow> about = a.window;
    QWidget* control = a.get(name);
    click(control);
    // A press on the control and a release on the surface is no click on it either.
    QTest::mousePress(control, Qt::LeftButton, {}, control->rect().center());
    // QTest delivers the release straight to the client, which has seen no press of its own;
    // closing on a bare release would show here.
    QTest::mouseRelease(a.client(), Qt::LeftButton, {}, QPoint(1, 1));
    // Staying open cannot be awaited: QTRY_VERIFY(about) would pass at its first look, before a
    // delayed close could show. The checks therefore follow settle().
    settle();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QCOMPARE(a.frame.openChildren(), QList<QMdiSubWindow*> {a.window});
}

void tst_about::pictures_show_the_contact_address_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("maker's logo") << "imgKestrune";
    QTest::newRow("application icon") << "imgPelvaro";
}

void tst_about::pictures_show_the_contact_address()
{
    QFETCH(QString, name);

    AboutWindow a;
    QWidget* image = a.get(name);
    const QString address = QStringLiteral("corin.ashdale@kestrune.example");
    QCOMPARE(image->toolTip(), address);
    // What a hover brings up after its delay.
    const QPoint at = image->rect().center();
    // Sending the event by hand needs neither a moving pointer nor a wait. It carries the same
    // point twice, in the picture's coordinates and in the screen's.
    QHelpEvent hover(QEvent::ToolTip, at, image->mapToGlobal(at));
    QApplication::sendEvent(image, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), address);
    // The tip is a top-level widget of its own, and cleanup() waits until none of those is left.
    QToolTip::hideText();
}

void tst_about::pictures_fill_their_box_data()
{
    addColumns<QString, int>({"name", "pointSizeIncrease"});
    for (const char* name : {"imgKestrune", "imgPelvaro"}) {
        QTest::addRow("%s, default font", name) << QString::fromLatin1(name) << 0;
        QTest::addRow("%s, larger font", name) << QString::fromLatin1(name) << 6;
    }
}

void tst_about::pictures_fill_their_box()
{
    QFETCH(QString, name);
    QFETCH(int, pointSizeIncrease);
    // Declared before the window, so the window is both built and destroyed while `restore` is
    // still held.
    const auto restore = enlargedFont(pointSizeIncrease);

    AboutWindow a;
    QWidget* image = a.get(name);
    // At 1/15 pixel a twip, 480 twips make 32 pixels. A side above 32 therefore shows that the
    // larger font raised the factor; without that check the second row could pass while testing
    // the same layout as the first.
    const int side = a.frame.window->context().twips(480);
    // The widget's size does not prove that the picture grew with it, so the drawn pixels are
    // measured as well. For a side of 32 they must span at least 32 * 8 / 10 = 25 pixels each way.
    QCOMPARE(image->size(), QSize(side, side));
    if (pointSizeIncrease > 0)
        QVERIFY2(side > 32, "the larger font should have widened the layout");

    // Where the picture is drawn: every pixel unlike the corner's, which
    // both pictures leave transparent.
    const QRect extent = inkBox(image->grab().toImage());
    // Each picture has a margin of its own of about a sixteenth of its side.
    QVERIFY2(extent.width() >= side * 8 / 10 && extent.height() >= side * 8 / 10,
             qPrintable(QStringLiteral("%1x%2 drawn in a box of %3").arg(extent.width()).arg(extent.height()).arg(side)));
}

void tst_about::maker_name_is_bold_blue_12_point()
{
    AboutWindow a;
    auto* maker = a.get<QLabel>(QStringLiteral("lblKestrune"));
    QVERIFY(maker->font().bold());
    // pointSize() gives -1 for a font sized in pixels, so this also demands a size set in points.
    QCOMPARE(maker->font().pointSize(), 12);
    QCOMPARE(maker->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // The other labels keep the default font and colour.
    auto* by = a.get<QLabel>(QStringLiteral("lblBy"));
    QCOMPARE(by->font(), QApplication::font());
    QCOMPARE(by->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
}

void tst_about::maker_name_fits_at_any_factor_data()
{
    QTest::addColumn<double>("pixelsPerTwip");
    // A twip is 1/1440 of an inch, so this factor stands for 96 pixels an inch, and the 1/20 of
    // the next row for 72.
    QTest::newRow("the narrowest tables") << 1.0 / 15.0;
    QTest::newRow("narrower still") << 1.0 / 20.0;
    // The temporary frame lives until the end of this statement, and the row keeps only the
    // number.
    QTest::newRow("the frame's own") << Frame().window->context().twips.pixelsPerTwip();
}

// The start fits every caption but the maker's name, whose font it never
// reads; the About window makes room for that one when it is built.
void tst_about::maker_name_fits_at_any_factor()
{
    QFETCH(double, pixelsPerTwip);
    const Twips twips(pixelsPerTwip);
    // The search compares each entry's `window` member with the name. Its result is checked
    // against the end of a second childWindows() call, so both calls must refer to the same
    // container.
    const auto about = std::ranges::find(childWindows(), u"frmAbout", &ChildWindowEntry::window);
    QVERIFY(about != childWindows().end());
    // Created without a frame, so the factor comes from the row and not from the current font. The
    // window gets no parent here; the unique_ptr deletes it.
    const std::unique_ptr<QWidget> window(about->create({twips, calc::NumberFormat {}}));
    const auto* maker = find<QLabel>(window.get(), QStringLiteral("lblKestrune"));
    // Kept in a local variable because `row` points into it and is still used below.
    const std::vector<ControlSpec> rows = about->controls();
    const auto row = std::ranges::find(rows, u"lblKestrune", &ControlSpec::name);
    QVERIFY(row != rows.end());
    const QRect table = twips.rect(*row);
    // The factor shrinks the box but not a font set in points. A box of 3000 twips is 200 pixels
    // wide at 1/15 but 150 at 1/20, for the same text.
    QVERIFY2(maker->width() >= maker->sizeHint().width() && maker->height() >= maker->sizeHint().height(),
             qPrintable(u"%1x%2 for a name that needs %3x%4"_qs.arg(maker->width()).arg(maker->height())
                            .arg(maker->sizeHint().width()).arg(maker->sizeHint().height())));
    // A child is clipped to its parent, so a label widened past the edge would lose part of the
    // name.
    QVERIFY(maker->parentWidget()->rect().contains(maker->geometry()));
    // One pixel of slack, because whole pixels cannot always be shared evenly: a box widened from
    // 20 to 21 pixels has to put the odd one on one side.
    QVERIFY(qAbs(maker->geometry().center().x() - table.center().x()) <= 1);
    // The label may grow beyond its place in the table but must still cover all of it.
    QVERIFY(maker->geometry().contains(table) || maker->geometry() == table);
}

QTEST_MAIN(tst_about)
#include "tst_about.moc"
