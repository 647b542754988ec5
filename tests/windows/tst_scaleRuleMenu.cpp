// SPDX-License-Identifier: MIT
// The Print Scale Rule item: right after Common Scales in every 1/N scale
// box's context menu and at the end of the Scale answer's, available only
// for a scale the calculators take, and opening Qt's print preview.
#include "guiSupport.h"
#include "windows/scaleRulePage.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// The rows pick one of these two for each window they open: "76,2" is a scale under `comma` and
// refused under `point`, and "76.2" the other way round.
const calc::NumberFormat point {"."};
const calc::NumberFormat comma {","};
// Compared with the action's whole text, so the ampersand that marks the access key and the single
// ellipsis character both count.
const QString caption = u"Print &Scale Rule\u2026"_qs;

// The context menu a right click on `box` brings up.
void setText(QLineEdit* box, const QString& text)
{
    // Empty text goes through clear() and not through typing, so the rows without text start from
    // an empty box.
    if (text.isEmpty()) {
        box->clear();
        return;
    }
    typeInto(box, text);
}

} // namespace

// Each `_data` slot supplies the rows for the slot of the same name, which runs once for each row;
// the preview test has none and runs once.
class tst_scaleRuleMenu final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every row. An open menu is itself a top-level widget, so menus
    // close first; the retrying check then gives windows time to go, and one left over fails the
    // row that left it.
    void cleanup()
    {
        closeMenus();
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void box_item_follows_common_scales_and_the_box_data();
    void box_item_follows_common_scales_and_the_box();
    void answer_item_follows_the_answer_data();
    void answer_item_follows_the_answer();
    void item_opens_the_print_preview_of_a_portrait_page();
    void page_is_letter_where_the_locale_measures_in_us_inches_data();
    void page_is_letter_where_the_locale_measures_in_us_inches();
};

void tst_scaleRuleMenu::box_item_follows_common_scales_and_the_box_data()
{
    // Values must be streamed into a row in this column order and with these exact types, or
    // QFETCH fails.
    addColumns<QString, QString, QString, bool, bool>({"window", "box", "text", "commaFormat", "enabled"});
    const QList<std::pair<QString, QString>> boxes {
        {u"frmModel"_qs, u"txtScale"_qs},
        {u"frmSubject"_qs, u"txtScale"_qs},
        {u"frmConversion"_qs, u"txtScale"_qs},
        {u"frmConversion"_qs, u"txtScale2"_qs},
    };
    // Text, comma format, item enabled. The box holds only the N of 1/N, so "1/72" is refused like
    // "abc", while zero and negative numbers are refused as scales. With four boxes and eleven
    // texts this makes 44 rows.
    const QList<std::tuple<QString, bool, bool>> texts {
        {QString(), false, false}, {u"abc"_qs, false, false}, {u"0"_qs, false, false},   {u"-3"_qs, false, false},
        {u"1/72"_qs, false, false}, {u"87"_qs, false, true},   {u"76,2"_qs, true, true},  {u"76,2"_qs, false, false},
        {u"76.2"_qs, false, true},  {u"76.2"_qs, true, false}, {u"87"_qs, true, true},
    };
    // The format is part of the row's name because "87", "76,2" and "76.2" each occur under both
    // formats.
    for (const auto& [window, box] : boxes)
        for (const auto& [text, commaFormat, enabled] : texts)
            QTest::addRow("%s %s '%s' %s", qPrintable(window), qPrintable(box), qPrintable(text), commaFormat ? "comma" : "point")
                << window << box << text << commaFormat << enabled;
}

void tst_scaleRuleMenu::box_item_follows_common_scales_and_the_box()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(bool, commaFormat);
    QFETCH(bool, enabled);

    OpenWindow w(commandOf(window), window, commaFormat ? comma : point);
    QLineEdit* edit = w.edit(box);
    setText(edit, text);
    QMenu* menu = openMenu(edit);
    // A failed QVERIFY returns from the test, so this and the size check below guard the pointer
    // and the at() calls that follow.
    QVERIFY(menu);
    const QList<QAction*> actions = menu->actions();
    QVERIFY(actions.size() > 2);
    QVERIFY(actions.at(0)->menu());
    QCOMPARE(actions.at(0)->text(), u"Co&mmon Scales"_qs);
    QCOMPARE(actions.at(1)->text(), caption);
    QCOMPARE(actions.at(1)->isEnabled(), enabled);
    QVERIFY(actions.at(2)->isSeparator());
    closeMenus();
    // Opening and closing the menu must leave the entry as typed, refused text included.
    QCOMPARE(edit->text(), text);
}

void tst_scaleRuleMenu::answer_item_follows_the_answer_data()
{
    addColumns<QString, QString, bool, QString, bool>({"modelSize", "subjectSize", "commaFormat", "answer", "enabled"});
    QTest::newRow("no answer") << QString() << QString() << false << QString() << false;
    QTest::newRow("1/87") << u"1"_qs << u"87"_qs << false << u"1/87"_qs << true;
    // 43,5 divided by 0,5 is 87, so the entries use the decimal comma while the answer reads the
    // same as in the row above.
    QTest::newRow("1/87 comma") << u"0,5"_qs << u"43,5"_qs << true << u"1/87"_qs << true;
    // 1/1 is the edge that still counts as a scale; in the next row the model is larger than the
    // subject and the item is disabled.
    QTest::newRow("1/1") << u"2"_qs << u"2"_qs << false << u"1/1"_qs << true;
    QTest::newRow("87/1") << u"87"_qs << u"1"_qs << false << u"87/1"_qs << false;
}

void tst_scaleRuleMenu::answer_item_follows_the_answer()
{
    QFETCH(QString, modelSize);
    QFETCH(QString, subjectSize);
    QFETCH(bool, commaFormat);
    QFETCH(QString, answer);
    QFETCH(bool, enabled);

    OpenWindow w(commandOf(u"frmScale"_qs), u"frmScale"_qs, commaFormat ? comma : point);
    // The "no answer" row skips Compute, so the menu is first opened over an answer line that is
    // still empty.
    if (!modelSize.isEmpty()) {
        typeInto(w.edit(u"txtModelSize"_qs), modelSize);
        typeInto(w.edit(u"txtSubjectSize"_qs), subjectSize);
        click(w.get(u"cmdCalcScale"_qs));
    }
    auto* line = w.get<QLabel>(u"lblScaleAnswer"_qs);
    QCOMPARE(line->text(), answer);

    // Opened twice: after a result and again once the answer is gone.
    for (const bool afterReset : {false, true}) {
        if (afterReset)
            click(w.get(u"cmdScaleReset"_qs));
        // Empty until the menu has been seen, which keeps "not shown yet" apart from "shown but
        // disabled". It is set after `texts` is filled, so once it has a value the list is
        // complete too.
        std::optional<bool> shownEnabled;
        QStringList texts;
        // Registered before the event is sent, so it is already waiting when the menu comes up.
        whenUp(&QApplication::activePopupWidget, [&](QWidget* popup) {
            const QList<QAction*> actions = popup->actions();
            for (const QAction* action : actions)
                texts << (action->isSeparator() ? u"--"_qs : action->text());
            shownEnabled = !actions.isEmpty() && actions.last()->isEnabled();
        });
        const QPoint at = line->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, line->mapToGlobal(at));
        QApplication::sendEvent(line, &event);
        QTRY_VERIFY(shownEnabled.has_value());
        // The extra parentheses keep the preprocessor from splitting the braced list into several
        // macro arguments at its commas.
        QCOMPARE(texts, (QStringList {u"&Copy"_qs, u"Select &All"_qs, u"--"_qs, caption}));
        // After the Reset the item must be disabled in every row, even where the answer had
        // enabled it.
        QCOMPARE(*shownEnabled, enabled && !afterReset);
    }
}

void tst_scaleRuleMenu::item_opens_the_print_preview_of_a_portrait_page()
{
    OpenWindow w(commandOf(u"frmModel"_qs), u"frmModel"_qs, point);
    QLineEdit* edit = w.edit(u"txtScale"_qs);
    typeInto(edit, u"87"_qs);
    QMenu* menu = openMenu(edit);
    QVERIFY(menu);
    QString seen;
    // In place before the action is triggered, since that brings up the modal window. Both paths
    // set `seen`, so the wait below ends even for a wrong window, and the comparison then fails
    // showing that window's class name.
    whenModalShown([&](QWidget* modal) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
        if (!preview) {
            seen = QString::fromLatin1(modal->metaObject()->className());
            return;
        }
        const QPageLayout layout = preview->printer()->pageLayout();
        seen = u"%1 %2"_qs.arg(layout.pageSize().id() == QPageSize::A4 ? u"A4"_qs : layout.pageSize().name(),
                               layout.orientation() == QPageLayout::Portrait ? u"portrait"_qs : u"landscape"_qs);
    });
    // Index 1 is the place right after Common Scales, which the box test above checks.
    menu->actions().at(1)->trigger();
    QTRY_VERIFY(!seen.isEmpty());
    QCOMPARE(seen, u"A4 portrait"_qs);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(edit->text(), u"87"_qs);
}

void tst_scaleRuleMenu::page_is_letter_where_the_locale_measures_in_us_inches_data()
{
    // The page travels as an int, so the rows and the final comparison both cast the page size's
    // id.
    addColumns<QString, int>({"locale", "page"});
    QTest::newRow("en_US") << u"en_US"_qs << int(QPageSize::Letter);
    // Spanish with the US region still gives Letter, and British English below gives A4: the
    // language alone does not decide.
    QTest::newRow("es_US") << u"es_US"_qs << int(QPageSize::Letter);
    QTest::newRow("en_GB") << u"en_GB"_qs << int(QPageSize::A4);
    QTest::newRow("de_DE") << u"de_DE"_qs << int(QPageSize::A4);
    QTest::newRow("ar_EG") << u"ar_EG"_qs << int(QPageSize::A4);
    QTest::newRow("C") << u"C"_qs << int(QPageSize::A4);
}

void tst_scaleRuleMenu::page_is_letter_where_the_locale_measures_in_us_inches()
{
    QFETCH(QString, locale);
    QFETCH(int, page);
    QCOMPARE(int(rulePageSize(QLocale(locale)).id()), page);
}

QTEST_MAIN(tst_scaleRuleMenu)
#include "tst_scaleRuleMenu.moc"
