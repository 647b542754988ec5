// SPDX-License-Identifier: MIT
// The Model window driven as a user would: typing, clicks and access keys.
#include "guiSupport.h"
#include "windows/pictures.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// The Model window of a fresh frame, and its controls by name.
struct ModelWindow {
    Frame frame;
    QMdiSubWindow* window = frame.open(QStringLiteral("mnuModel"), QStringLiteral("frmModel"));

    template <class T = QWidget>
    T* get(const QString& name) const { return find<T>(window, name); }
    QLineEdit* edit(const QString& name) const { return get<QLineEdit>(name); }
    QLineEdit* size() const { return edit(QStringLiteral("txtSubjectSize")); }
    QLineEdit* scale() const { return edit(QStringLiteral("txtScale")); }
    QLineEdit* invertScale() const { return edit(QStringLiteral("txtInvertScale")); }
    QRadioButton* unit(int i) const { return get<QRadioButton>(QStringLiteral("optModelInput(%1)").arg(i)); }
    QCheckBox* metric() const { return get<QCheckBox>(QStringLiteral("chkMetric")); }
    QCheckBox* smallSubject() const { return get<QCheckBox>(QStringLiteral("chkSmallSubject")); }
    QPushButton* compute() const { return get<QPushButton>(QStringLiteral("cmdCalcModel")); }
    QPushButton* resetButton() const { return get<QPushButton>(QStringLiteral("cmdModelReset")); }
    QString line(int i) const { return get<QLabel>(QStringLiteral("lblModelResult(%1)").arg(i))->text(); }
    QWidget* logo() const { return get(QStringLiteral("imgKestrune")); }

    // Fills the window by mouse and keyboard and presses Compute.
    void enter(const QString& sizeText, int unitIndex, const QString& scaleText, bool inverted, bool metricDisplay) const
    {
        typeInto(size(), sizeText);
        click(unit(unitIndex));
        if (smallSubject()->isChecked() != inverted)
            click(smallSubject());
        typeInto(inverted ? invertScale() : scale(), scaleText);
        if (metric()->isChecked() != metricDisplay)
            click(metric());
        click(compute());
    }

    // Every control as Reset leaves it.
    void verifyStartingState() const
    {
        QVERIFY(size()->text().isEmpty());
        QVERIFY(scale()->text().isEmpty());
        QVERIFY(invertScale()->text().isEmpty());
        QVERIFY(unit(0)->isChecked());
        QVERIFY(line(0).isEmpty());
        QVERIFY(line(1).isEmpty());
        QVERIFY(metric()->isChecked());
        QVERIFY(!smallSubject()->isChecked());
        QVERIFY(!scale()->isHidden());
        QVERIFY(!get(QStringLiteral("lblOneTo"))->isHidden());
        QVERIFY(invertScale()->isHidden());
        QVERIFY(get(QStringLiteral("lblToOne"))->isHidden());
    }
};

} // namespace

class tst_model final : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void opens_in_its_starting_state();
    void computes_from_what_is_typed_data();
    void computes_from_what_is_typed();
    void failed_checks_message_focus_and_select_data();
    void failed_checks_message_focus_and_select();
    void failed_check_keeps_the_previous_result();
    void negative_size_resets_every_control();
    void credits_show_the_logo_and_empty_the_size();
    void scale_form_toggle_empties_the_hidden_box();
    void a_click_anywhere_on_an_option_button_selects_it();
    void changing_units_or_display_leaves_the_result();
    void selection_is_in_place_after_the_real_box_closes();
    void tab_order_follows_the_window_table();
    void tab_enters_the_unit_group_at_the_selected_button();
    void access_keys();
    void enter_and_escape_press_nothing();
    void window_is_fixed_in_the_corner();
    void accessible_names();
};

void tst_model::opens_in_its_starting_state()
{
    ModelWindow m;
    QCOMPARE(m.window->windowTitle(), QStringLiteral("Model"));
    QCOMPARE(m.window->pos(), QPoint(0, 0));
    m.verifyStartingState();
    QVERIFY(m.logo()->isHidden());
    QTRY_COMPARE(QApplication::focusWidget(), m.size());
}

void tst_model::computes_from_what_is_typed_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("line0");
    QTest::addColumn<QString>("line1");

    QTest::newRow("10 m at 1/72 metric") << "10" << 0 << "72" << false << true << "0.14 meters" << "13.89 centimeters";
    QTest::newRow("10 m at 1/72 imperial") << "10" << 0 << "72" << false << false << "0.46 feet" << "5.47 inches";
    QTest::newRow("900 cm at 1/72") << "900" << 1 << "72" << false << true << "0.12 meters" << "12.5 centimeters";
    QTest::newRow("40 ft at 1/48") << "40" << 2 << "48" << false << false << "0.83 feet" << "10 inches";
    QTest::newRow("inches metric") << "12" << 3 << "1" << false << true << "0.3 meters" << "30.48 centimeters";
    QTest::newRow("inverted 2 cm at 20/1") << "2" << 1 << "20" << true << true << "0.4 meters" << "40 centimeters";
    QTest::newRow("negative scale") << "10" << 0 << "-72" << false << true << "-0.14 meters" << "-13.89 centimeters";
}

void tst_model::computes_from_what_is_typed()
{
    QFETCH(QString, size);
    QFETCH(int, unit);
    QFETCH(QString, scale);
    QFETCH(bool, inverted);
    QFETCH(bool, metric);
    QFETCH(QString, line0);
    QFETCH(QString, line1);

    ModelWindow m;
    MessageRecorder recorder;
    m.enter(size, unit, scale, inverted, metric);
    QCOMPARE(recorder.messages, QStringList());
    QCOMPARE(m.line(0), line0);
    QCOMPARE(m.line(1), line1);
}

void tst_model::failed_checks_message_focus_and_select_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("selected");

    QTest::newRow("all empty") << "" << "" << false << "Enter the Subject's Actual Size" << "txtSubjectSize" << false;
    QTest::newRow("one blank") << " " << "72" << false << "Enter Numbers Only" << "txtSubjectSize" << true;
    QTest::newRow("12abc") << "12abc" << "72" << false << "Enter Numbers Only" << "txtSubjectSize" << true;
    QTest::newRow("empty scale") << "10" << "" << false << "Enter the Model's Scale" << "txtScale" << false;
    QTest::newRow("empty inverted scale") << "10" << "" << true << "Enter the Model's Scale" << "txtInvertScale" << false;
    QTest::newRow("credits phrase as scale") << "10" << "kestrune" << false << "Enter Numbers Only" << "txtScale" << true;
    QTest::newRow("x inverted") << "10" << "x" << true << "Enter Numbers Only" << "txtInvertScale" << true;
    QTest::newRow("zero scale") << "10" << "0" << false << "The scale cannot be zero" << "txtScale" << true;
    QTest::newRow("too large") << "1e308" << "1" << false << "The result is too large to compute" << "txtSubjectSize" << true;
}

void tst_model::failed_checks_message_focus_and_select()
{
    QFETCH(QString, size);
    QFETCH(QString, scale);
    QFETCH(bool, inverted);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(bool, selected);

    ModelWindow m;
    MessageRecorder recorder;
    m.enter(size, 0, scale, inverted, true);
    QCOMPARE(recorder.messages, QStringList {message});
    auto* focused = m.edit(focus);
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(wholeTextSelected(focused), selected);
    QCOMPARE(m.size()->text(), size);
}

void tst_model::failed_check_keeps_the_previous_result()
{
    ModelWindow m;
    MessageRecorder recorder;
    m.enter(QStringLiteral("10"), 0, QStringLiteral("72"), false, true);
    typeInto(m.scale(), QStringLiteral("abc"));
    click(m.compute());
    QCOMPARE(recorder.messages, QStringList {QStringLiteral("Enter Numbers Only")});
    QCOMPARE(m.line(0), QStringLiteral("0.14 meters"));
    QCOMPARE(m.line(1), QStringLiteral("13.89 centimeters"));
}

void tst_model::negative_size_resets_every_control()
{
    ModelWindow m;
    MessageRecorder recorder;
    m.enter(QStringLiteral("10"), 0, QStringLiteral("72"), false, true);
    QVERIFY(!m.line(0).isEmpty());
    // Leave every control away from its starting state, then a minus anywhere.
    m.enter(QStringLiteral("1e-3"), 2, QStringLiteral("72"), true, false);
    QCOMPARE(recorder.messages, QStringList {QStringLiteral("Cannot compute negative sizes")});
    m.verifyStartingState();
}

void tst_model::credits_show_the_logo_and_empty_the_size()
{
    ModelWindow m;
    MessageRecorder recorder;
    m.enter(QStringLiteral("10"), 0, QStringLiteral("72"), false, true);
    bool logoHiddenDuringMessage = false;
    recorder.onMessage = [&](const QString&) { logoHiddenDuringMessage = m.logo()->isHidden(); };

    typeInto(m.size(), QStringLiteral("CORIN ASHDALE"));
    typeInto(m.scale(), QStringLiteral("not a number"));
    click(m.compute());

    QCOMPARE(recorder.messages, QStringList {QStringLiteral("Application designed and built by Corin Ashdale, BA, AIT")});
    QVERIFY(logoHiddenDuringMessage);
    QVERIFY(!m.logo()->isHidden());
    QCOMPARE(m.logo()->toolTip(), QString::fromUtf16(contactAddress));
    QVERIFY(m.size()->text().isEmpty());
    QCOMPARE(m.scale()->text(), QStringLiteral("not a number"));
    QCOMPARE(m.line(0), QStringLiteral("0.14 meters"));
    QTRY_COMPARE(QApplication::focusWidget(), m.size());

    // The logo outlives Reset, but not the window.
    click(m.resetButton());
    QVERIFY(!m.logo()->isHidden());
    m.window->close();
    auto* reopened = m.frame.open(QStringLiteral("mnuModel"), QStringLiteral("frmModel"));
    QTRY_VERIFY(reopened != m.window || m.frame.openChildren().size() == 1);
    QVERIFY(find(m.frame.openChildren().value(0), QStringLiteral("imgKestrune"))->isHidden());
}

void tst_model::scale_form_toggle_empties_the_hidden_box()
{
    ModelWindow m;
    typeInto(m.scale(), QStringLiteral("72"));
    click(m.smallSubject());
    QVERIFY(m.scale()->isHidden());
    QVERIFY(m.scale()->text().isEmpty());
    QVERIFY(!m.invertScale()->isHidden());
    QVERIFY(m.invertScale()->text().isEmpty());

    typeInto(m.invertScale(), QStringLiteral("20"));
    click(m.resetButton());
    m.verifyStartingState();

    // Set from code too, the toggle follows.
    m.smallSubject()->setChecked(true);
    QVERIFY(!m.invertScale()->isHidden());
    QVERIFY(!m.get(QStringLiteral("lblToOne"))->isHidden());
}

void tst_model::a_click_anywhere_on_an_option_button_selects_it()
{
    ModelWindow m;
    QRadioButton* feet = m.unit(2);
    QTest::mouseClick(feet, Qt::LeftButton, {}, QPoint(feet->width() - 2, feet->height() / 2));
    QVERIFY(feet->isChecked());
}

void tst_model::changing_units_or_display_leaves_the_result()
{
    ModelWindow m;
    MessageRecorder recorder;
    m.enter(QStringLiteral("10"), 0, QStringLiteral("72"), false, true);
    click(m.unit(2));
    click(m.metric());
    click(m.smallSubject());
    QCOMPARE(m.line(0), QStringLiteral("0.14 meters"));
    QCOMPARE(m.line(1), QStringLiteral("13.89 centimeters"));

    m.enter(QStringLiteral("10"), 0, QStringLiteral("72"), false, false);
    QCOMPARE(m.line(0), QStringLiteral("0.46 feet"));
    QCOMPARE(recorder.messages, QStringList());
}

void tst_model::selection_is_in_place_after_the_real_box_closes()
{
    ModelWindow m;
    typeInto(m.size(), QStringLiteral("12abc"));
    QString title;
    QString text;
    bool hasIcon = true;
    QList<QAbstractButton*> buttons;
    // The real box, closed by OK once it is up.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        hasIcon = !box->iconPixmap().isNull() || box->icon() != QMessageBox::NoIcon;
        buttons = box->buttons();
        hasIcon = hasIcon || !buttons.value(0)->icon().isNull();
        QTest::keyClick(box, Qt::Key_Return);
    });
    click(m.compute());
    QCOMPARE(title, QStringLiteral("Pelvaro"));
    QCOMPARE(text, QStringLiteral("Enter Numbers Only"));
    QVERIFY(!hasIcon);
    QCOMPARE(buttons.size(), 1);
    m.frame.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m.frame.window.get()));
    QTRY_COMPARE(QApplication::focusWidget(), m.size());
    QVERIFY(wholeTextSelected(m.size()));
    // The next key typed replaces the whole entry.
    QTest::keyClicks(m.size(), QStringLiteral("7"));
    QCOMPARE(m.size()->text(), QStringLiteral("7"));
}

void tst_model::tab_order_follows_the_window_table()
{
    ModelWindow m;
    QTRY_COMPARE(QApplication::focusWidget(), m.size());
    const QStringList normal {u"optModelInput(0)"_qs, u"txtScale"_qs, u"chkMetric"_qs, u"chkSmallSubject"_qs,
                              u"cmdCalcModel"_qs, u"cmdModelReset"_qs, u"txtSubjectSize"_qs};
    for (const QString& next : normal) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    m.smallSubject()->setChecked(true);
    m.size()->setFocus();
    QTest::keyClick(m.size(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m.invertScale());
}

void tst_model::tab_enters_the_unit_group_at_the_selected_button()
{
    ModelWindow m;
    m.unit(3)->setFocus();
    click(m.unit(3));
    click(m.resetButton()); // selects meters while inches had the focus last
    m.size()->setFocus();
    QTest::keyClick(m.size(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m.unit(0));
    QTest::keyClick(m.unit(0), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m.scale());
    QTest::keyClick(m.scale(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), m.unit(0));
}

void tst_model::access_keys()
{
    ModelWindow m;
    MessageRecorder recorder;
    m.metric()->setFocus();
    altKey(m.window, 's');
    QTRY_COMPARE(QApplication::focusWidget(), m.size());
    altKey(m.window, 'm');
    QTRY_COMPARE(QApplication::focusWidget(), m.scale());
    altKey(m.window, 'b');
    QTRY_VERIFY(m.smallSubject()->isChecked());
    altKey(m.window, 'm');
    QTRY_COMPARE(QApplication::focusWidget(), m.invertScale());
    altKey(m.window, 'd');
    QTRY_VERIFY(!m.metric()->isChecked());

    typeInto(m.size(), QStringLiteral("10"));
    typeInto(m.invertScale(), QStringLiteral("20"));
    altKey(m.window, 'c');
    QTRY_COMPARE(m.line(0), QStringLiteral("656.17 feet"));
    QCOMPARE(m.invertScale()->text(), QStringLiteral("20")); // no "c" typed
    QVERIFY(!m.frame.window->menuBar()->activeAction());
    altKey(m.window, 'e');
    QTRY_VERIFY(m.line(0).isEmpty());
    QCOMPARE(recorder.messages, QStringList());
}

void tst_model::enter_and_escape_press_nothing()
{
    ModelWindow m;
    MessageRecorder recorder;
    typeInto(m.size(), QStringLiteral("10"));
    typeInto(m.scale(), QStringLiteral("72"));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(m.scale(), key);
    QTest::qWait(50);
    QVERIFY(m.line(0).isEmpty());
    QCOMPARE(m.scale()->text(), QStringLiteral("72"));
    QCOMPARE(recorder.messages, QStringList());
    QVERIFY(!m.compute()->isDefault() && !m.compute()->autoDefault());
    QVERIFY(!m.resetButton()->isDefault() && !m.resetButton()->autoDefault());
}

void tst_model::window_is_fixed_in_the_corner()
{
    ModelWindow m;
    const Qt::WindowFlags flags = m.window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(m.window->minimumSize(), m.window->maximumSize());
    QCOMPARE(m.window->widget()->size(), m.frame.window->context().twips.size(6135, 2460));

    // A drag on the title bar leaves it where it is.
    const QPoint title(m.window->width() / 2, m.window->widget()->y() / 2);
    QTest::mousePress(m.window, Qt::LeftButton, {}, title);
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(m.window, title + QPoint(step * 10, step * 8));
    QTest::mouseRelease(m.window, Qt::LeftButton, {}, title + QPoint(50, 40));
    QCOMPARE(m.window->pos(), QPoint(0, 0));
    m.window->move(30, 30);
    QCOMPARE(m.window->pos(), QPoint(0, 0));
}

void tst_model::accessible_names()
{
    ModelWindow m;
    QCOMPARE(m.size()->accessibleName(), QStringLiteral("Subject Size"));
    QCOMPARE(m.scale()->accessibleName(), QStringLiteral("Model Scale"));
    QCOMPARE(m.scale()->accessibleDescription(), QStringLiteral("Scale as 1/N"));
    QCOMPARE(m.invertScale()->accessibleName(), QStringLiteral("Model Scale"));
    QCOMPARE(m.invertScale()->accessibleDescription(), QStringLiteral("Scale as N/1"));
    QCOMPARE(m.get(QStringLiteral("lblModelResult(0)"))->accessibleDescription(), QStringLiteral("Result in the larger unit"));
    QCOMPARE(m.get(QStringLiteral("lblModelResult(1)"))->accessibleDescription(), QStringLiteral("Result in the smaller unit"));
    QVERIFY(m.get(QStringLiteral("lblScaleAns"))->accessibleName().isEmpty());
    QCOMPARE(m.logo()->accessibleName(), QStringLiteral("Kestrune Software logo"));
}

QTEST_MAIN(tst_model)
#include "tst_model.moc"
