// SPDX-License-Identifier: MIT
// The modeller's words beside the calculators' own: the Common Scales menu of
// the scale boxes, and the readouts that follow each result in its tool-tip,
// its accessible description and its copy items.
#include "guiSupport.h"

#include "calc/calculators.h"
#include "calc/namedScales.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRadioButton>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// The two decimal marks under test. Rows carry a bool and pick one of these objects, so the window
// and the expected texts are built from the same format.
const calc::NumberFormat point {"."};
const calc::NumberFormat comma {","};

// A string_view need not end in a null, so the length is passed along with the pointer.
QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Separators get a "--" prefix, so a plain one reads "--" and a titled section reads "--Title".
// One list comparison then checks the order, the sections and the items together.
QStringList textsOf(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions)
        texts << (action->isSeparator() ? u"--"_qs + action->text() : action->text());
    return texts;
}

// What the Common Scales menu lists in `format`: a section title as
// "--title", then its items.
QStringList commonScaleTexts(const calc::NumberFormat& format)
{
    QStringList texts;
    for (const calc::NamedScaleSection& section : calc::namedScaleSections) {
        texts << u"--"_qs + fromView(section.title);
        for (const calc::NamedScale& scale : section.items)
            texts << QString::fromStdString(calc::scaleMenuText(scale, format));
    }
    return texts;
}

// The window and box together identify a case: frmConversion appears twice, once for each of its
// scale boxes, with the other box filled as an entry.
struct ScaleBoxCase {
    QString window;
    QString box;
    QList<std::pair<QString, QString>> entries; // the others, for a result
};

// The boxes that offer the common scales, with what makes a result beside.
const QList<ScaleBoxCase> scaleBoxes {
    {u"frmModel"_qs, u"txtScale"_qs, {{u"txtSubjectSize"_qs, u"20"_qs}}},
    {u"frmSubject"_qs, u"txtScale"_qs, {{u"txtModelSize"_qs, u"20"_qs}}},
    {u"frmConversion"_qs, u"txtScale"_qs, {{u"txtCurrent"_qs, u"20"_qs}, {u"txtScale2"_qs, u"48"_qs}}},
    {u"frmConversion"_qs, u"txtScale2"_qs, {{u"txtCurrent"_qs, u"20"_qs}, {u"txtScale"_qs, u"72"_qs}}},
};

// The rules' own verdict for the window's entries as they stand.
QStringList rulesSay(const OpenWindow& w, const QString& window, const calc::NumberFormat& format)
{
    // Reads the live text of the boxes, so the rules get exactly the characters the window holds,
    // decimal mark included.
    const auto text = [&](const char* name) { return w.edit(QString::fromLatin1(name))->text().toStdString(); };
    calc::Verdict verdict;
    if (window == u"frmConversion") {
        // No unit is read from the window. Metres are passed here, and the other branch keeps the
        // defaults of its entries, so this only fits callers that leave the unit buttons alone.
        verdict = calc::computeConversion({text("txtCurrent"), calc::LengthUnit::Meters, text("txtScale"), text("txtScale2"), true},
                                          format);
    } else {
        calc::ScaledLengthEntries e;
        // Model is computed from the subject's size and the other way round. A window that is
        // neither frmConversion nor frmModel is treated as frmSubject.
        e.size = text(window == u"frmModel" ? "txtSubjectSize" : "txtModelSize");
        e.scale.normal = text("txtScale");
        verdict = window == u"frmModel" ? calc::computeModel(e, format) : calc::computeSubject(e, format);
    }
    // get_if gives null when the verdict holds something other than lengths. The single "no
    // result" text can't equal the caller's list of two labels, so that comparison fails with a
    // readable word.
    const auto* lines = std::get_if<calc::LengthResult>(&verdict);
    if (!lines)
        return {u"no result"_qs};
    return {QString::fromStdString(lines->line0), QString::fromStdString(lines->line1)};
}

// What a result label tells by sight, by hover and to assistive tools. The defaulted comparison
// covers all three, so a change in one of them is enough to make two snapshots differ.
struct Shown {
    QString text;
    QString toolTip;
    QString description;
    bool operator==(const Shown&) const = default;
};

// Returns the strings rather than the label, so a snapshot keeps its values when the label changes
// later.
Shown shownBy(const QLabel* line) { return {line->text(), line->toolTip(), line->accessibleDescription()}; }

// A step of filling a window: a text typed into a box, or a click on a
// button or check box when the text is empty.
using Step = std::pair<QString, QString>;

// Runs the steps in the order given. As an empty text means a click, a step can't be used to empty
// a box.
void perform(const OpenWindow& w, const QList<Step>& steps)
{
    for (const auto& [name, text] : steps) {
        if (text.isEmpty())
            click(w.get(name));
        else
            typeInto(w.edit(name), text);
    }
}

} // namespace

// Checks the scale boxes' context menus and the readouts against the calc rules, working through
// real windows with clicks and keys. Qt Test pairs each slot with the slot of the same name ending
// in _data and runs it once per row. Each row opens its own window as a local, which is gone
// before cleanup() runs.
class tst_vocabulary final : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        // An open menu is itself a top-level widget, so menus are closed before waiting for the
        // list to empty. A widget left behind fails the row that left it, instead of disturbing
        // the next one.
        closeMenus();
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void common_scales_on_exactly_the_scale_boxes_data();
    void common_scales_on_exactly_the_scale_boxes();
    void a_common_scale_fills_the_box_without_computing_data();
    void a_common_scale_fills_the_box_without_computing();
    void readouts_follow_each_result_data();
    void readouts_follow_each_result();
};

void tst_vocabulary::common_scales_on_exactly_the_scale_boxes_data()
{
    // The order of these columns must match the order of the values streamed into each row below.
    addColumns<QString, QString, bool, int, bool>({"window", "box", "offered", "opening", "commaFormat"});

    // The scale boxes offer them, in the 1/N form; sizes and N /1 do not.
    const QStringList offering {u"txtScale"_qs, u"txtScale2"_qs};
    // Rows come from the calculators' own table, crossed with each way of opening the menu and
    // both decimal marks. An entry box added to that table is therefore tested as not offering the
    // scales unless its name is in the list above.
    for (const CalculatorTable& table : calculatorTables())
        for (const QString& box : table.entries)
            for (const auto& [way, opening] : openings)
                for (bool commaFormat : {false, true})
                    QTest::addRow("%s %s, %s, '%s'", qPrintable(table.window), qPrintable(box), way, commaFormat ? "," : ".")
                        << table.window << box << offering.contains(box) << int(opening) << commaFormat;
}

void tst_vocabulary::common_scales_on_exactly_the_scale_boxes()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(bool, offered);
    QFETCH(int, opening);
    QFETCH(bool, commaFormat);

    const calc::NumberFormat& format = commaFormat ? comma : point;
    OpenWindow w(commandOf(window), window, format);
    // The N/1 entry is used with the small-subject box ticked, as in the N/1 row of the readouts
    // test.
    if (box == u"txtInvertScale")
        click(w.get(u"chkSmallSubject"_qs));
    QLineEdit* edit = w.edit(box);
    // The caller owns the menu that createStandardContextMenu() returns. Being declared after the
    // window, it is destroyed before it.
    const std::unique_ptr<QMenu> standard(edit->createStandardContextMenu());
    const QStringList own = textsOf(standard->actions());

    QMenu* menu = openMenu(edit, Opening(opening));
    QVERIFY(menu);
    const QList<QAction*> actions = menu->actions();
    if (!offered) {
        // Without the offer the menu must equal Qt's standard one, text for text, and hold no
        // submenu.
        QCOMPARE(textsOf(actions), own);
        QVERIFY(std::ranges::none_of(actions, [](const QAction* a) { return a->menu() != nullptr; }));
        return;
    }
    // The submenu first, the rule's item, then a separator and Qt's own items.
    QCOMPARE(textsOf(actions.mid(3)), own);
    QCOMPARE(actions.at(1)->text(), u"Print &Scale Rule\u2026"_qs);
    QVERIFY(actions.at(2)->isSeparator());
    QMenu* scales = actions.at(0)->menu();
    QVERIFY(scales);
    QCOMPARE(actions.at(0)->text(), u"Co&mmon Scales"_qs);
    // Section titles are compared too, and the numbers must be written with the window's decimal
    // mark.
    QCOMPARE(textsOf(scales->actions()), commonScaleTexts(format));
}

void tst_vocabulary::a_common_scale_fills_the_box_without_computing_data()
{
    addColumns<QString, QString, bool>({"window", "box", "commaFormat"});
    QTest::addColumn<int>("item"); // its place among the items, sections left out
    QTest::addColumn<QString>("filled");
    QTest::addColumn<QString>("before"); // what the box held

    // One row for each scale box, decimal mark and named scale.
    for (const ScaleBoxCase& c : scaleBoxes)
        for (bool commaFormat : {false, true}) {
            // Restarts for each box and mark but runs on across sections, because it becomes the
            // number of Down presses, and the keys pass over section titles.
            int item = 0;
            for (const calc::NamedScaleSection& section : calc::namedScaleSections)
                for (const calc::NamedScale& scale : section.items) {
                    // The text as a user would type it, not as the rules write it.
                    const QString typed = fromView(scale.denominator).replace(u'.', commaFormat ? u',' : u'.');
                    // The scale in the row's name is always written with a point; the quoted mark
                    // tells the two formats apart. Items 0, 5, 10 and so on start from an empty
                    // box, the others from "5".
                    QTest::addRow("%s %s, '%s', %s", qPrintable(c.window), qPrintable(c.box), commaFormat ? "," : ".",
                                  qPrintable(QString::fromStdString(calc::scaleMenuText(scale, point))))
                        << c.window << c.box << commaFormat << item << typed << (item % 5 == 0 ? QString() : u"5"_qs);
                    ++item;
                }
        }
}

void tst_vocabulary::a_common_scale_fills_the_box_without_computing()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(bool, commaFormat);
    QFETCH(int, item);
    QFETCH(QString, filled);
    QFETCH(QString, before);

    // The row carries only the window and box, so the other entries are looked up again here.
    const auto found = std::ranges::find_if(scaleBoxes, [&](const ScaleBoxCase& c) { return c.window == window && c.box == box; });
    QVERIFY(found != scaleBoxes.end());
    const calc::NumberFormat& format = commaFormat ? comma : point;
    const CalculatorTable table = calculatorTable(window);
    // Declared before the window, so it is still there while the window is being destroyed.
    MessageRecorder recorder;
    OpenWindow w(commandOf(window), window, format);
    for (const auto& [name, text] : found->entries)
        typeInto(w.edit(name), text);
    QLineEdit* edit = w.edit(box);
    // A result is computed from 5 first. With something on show, both a recalculation and a
    // clearing by the menu would be noticed.
    typeInto(edit, u"5"_qs);
    click(w.get(table.compute));
    // An empty box as a Reset leaves it; a text as the user typed it.
    if (before.isEmpty())
        edit->clear();
    else
        typeInto(edit, before);
    const std::array lines {w.get<QLabel>(table.results.at(0)), w.get<QLabel>(table.results.at(1))};
    // Taken after the box has been emptied or retyped, so the later comparison measures the menu
    // choice alone.
    const std::array shown {shownBy(lines[0]), shownBy(lines[1])};
    QVERIFY(!shown[0].text.isEmpty());
    QVERIFY(!shown[0].toolTip.isEmpty());

    // By keys alone: Shift+F10, the submenu's access key, Down to the item.
    QMenu* menu = openMenu(edit, Opening::ShiftF10);
    QVERIFY(menu);
    // M is the access key in "Co&mmon Scales".
    QTest::keyClick(menu, Qt::Key_M);
    QMenu* scales = nullptr;
    // The assignment sits inside the macro because QTRY_VERIFY evaluates its expression
    // repeatedly. The parent menu is a popup as well, so it has to be ruled out.
    QTRY_VERIFY((scales = qobject_cast<QMenu*>(QApplication::activePopupWidget())) && scales != menu);
    QTRY_VERIFY(scales->activeAction());
    // The first item is already active, so item 0 needs no Down and item 3 needs three.
    for (int i = 0; i < item; ++i)
        QTest::keyClick(scales, Qt::Key_Down);
    // Read before Return, which closes the menu.
    const QString chosen = scales->activeAction()->text();
    QTest::keyClick(scales, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    settle();

    // Only the part before the first double space is the scale itself; what follows it in the menu
    // text is not checked here.
    QCOMPARE(chosen.section(u"  "_qs, 0, 0), u"1/"_qs + filled);
    QCOMPARE(edit->text(), filled);
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(recorder.messages, QStringList());
    // The old result must stand although the scale beside it has changed: choosing a scale is an
    // edit, not a Compute.
    QCOMPARE(shownBy(lines[0]), shown[0]);
    QCOMPARE(shownBy(lines[1]), shown[1]);

    // One step of undo takes it back, and one of redo brings it again.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    // This holds only if the text was put in as an edit. QLineEdit::setText() would drop the undo
    // history and leave nothing to take back.
    QCOMPARE(edit->text(), before);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(edit->text(), filled);

    // What it put there computes as the rules compute it.
    click(w.get(table.compute));
    QCOMPARE(recorder.messages, QStringList());
    // rulesSay() reads the boxes as they are now, with the chosen scale in place. The outer
    // parentheses keep the macro from splitting the braced list at its comma.
    QCOMPARE((QStringList {lines[0]->text(), lines[1]->text()}), rulesSay(w, window, format));
}

void tst_vocabulary::readouts_follow_each_result_data()
{
    // toolTip holds the whole readout, with a line break between its parts. The last two columns
    // are the texts the copy items must yield; they stay empty for frmScale, whose label has no
    // such items.
    addColumns<QString, bool, QList<Step>, QString, QString, QString>(
        {"window", "commaFormat", "steps", "toolTip", "millimeters", "feetAndInches"});

    // 10 m / 72 = 0.13889 m, which is 138.89 mm or 5.468 in, and 15/32 is 0.46875.
    QTest::newRow("Model, 10 m at 1/72") << u"frmModel"_qs << false << QList<Step> {{u"txtSubjectSize"_qs, u"10"_qs}, {u"txtScale"_qs, u"72"_qs}}
        << u"138.89 mm, 5 15/32 in"_qs << u"138.89 mm"_qs << u"5 15/32 in"_qs;
    // 0.1875 in / 48 = 0.0039 in, below 1/64 (0.0156), so the inches are given in words while the
    // millimetres keep more decimals.
    QTest::newRow("Model, a 3/16 in rivet at 1/48") << u"frmModel"_qs << false << QList<Step> {{u"txtSubjectSize"_qs, u"0.1875"_qs}, {u"optModelInput(3)"_qs, {}}, {u"txtScale"_qs, u"48"_qs}}
        << u"0.0992 mm, less than 1/64 in"_qs << u"0.0992 mm"_qs << u"less than 1/64 in"_qs;
    // 0.5 m times 2.5 is 1250 mm, or 49.21 in: 4 ft, 1 in and about 7/32.
    QTest::newRow("Model, N/1, comma") << u"frmModel"_qs << true << QList<Step> {{u"txtSubjectSize"_qs, u"0,5"_qs}, {u"chkSmallSubject"_qs, {}}, {u"txtInvertScale"_qs, u"2,5"_qs}}
        << u"1250 mm, 4 ft 1 7/32 in"_qs << u"1250 mm"_qs << u"4 ft 1 7/32 in"_qs;
    // 11.999 in rounds up to 12 in, which must carry over into "1 ft".
    QTest::newRow("Subject, 11.999 in at 1/1") << u"frmSubject"_qs << false << QList<Step> {{u"txtModelSize"_qs, u"11.999"_qs}, {u"optModelInput(3)"_qs, {}}, {u"txtScale"_qs, u"1"_qs}}
        << u"304.77 mm, 1 ft"_qs << u"304.77 mm"_qs << u"1 ft"_qs;
    // The factor is 72 / 48 = 1.5, so 10 cm becomes 150 mm.
    QTest::newRow("Conversion, 1/72 to 1/48") << u"frmConversion"_qs << false << QList<Step> {{u"txtCurrent"_qs, u"10"_qs}, {u"optCurrentUnits(1)"_qs, {}}, {u"txtScale"_qs, u"72"_qs}, {u"txtScale2"_qs, u"48"_qs}}
        << u"150 mm, 5 29/32 in\nEnlarge to 150%"_qs << u"150 mm"_qs << u"5 29/32 in"_qs;
    // The factor is 48 / 72, so 1 ft becomes 8 in, at 66.67%.
    QTest::newRow("Conversion, 1/48 to 1/72, comma") << u"frmConversion"_qs << true << QList<Step> {{u"txtCurrent"_qs, u"1"_qs}, {u"optCurrentUnits(2)"_qs, {}}, {u"txtScale"_qs, u"48"_qs}, {u"txtScale2"_qs, u"72"_qs}}
        << u"203,2 mm, 8 in\nReduce to 66,67%"_qs << u"203,2 mm"_qs << u"8 in"_qs;
    // 20 cm for 18 m is 1/90. The percentage compares the denominators: (90 - 87) / 90 = 3.33%.
    QTest::newRow("Scale, 1/90") << u"frmScale"_qs << false << QList<Step> {{u"txtModelSize"_qs, u"20"_qs}, {u"optModelInput(1)"_qs, {}}, {u"txtSubjectSize"_qs, u"18"_qs}}
        << u"Nearest common scale: 1/87 HO, 3.33% smaller"_qs << QString() << QString();
    // The answer reads 1/76, rounded; its nearest scale is judged on that.
    QTest::newRow("Scale, 1/76.2 shown whole, comma") << u"frmScale"_qs << true << QList<Step> {{u"txtModelSize"_qs, u"1"_qs}, {u"optModelInput(1)"_qs, {}}, {u"txtSubjectSize"_qs, u"0,762"_qs}}
        << u"Nearest common scale: 1/76,2 OO, 0,26% larger"_qs << QString() << QString();
    // A model larger than its subject, for which no common scale is named.
    QTest::newRow("Scale, 72/1") << u"frmScale"_qs << false << QList<Step> {{u"txtModelSize"_qs, u"72"_qs}, {u"txtSubjectSize"_qs, u"1"_qs}}
        << u"No common scale is near"_qs << QString() << QString();
}

void tst_vocabulary::readouts_follow_each_result()
{
    QFETCH(QString, window);
    QFETCH(bool, commaFormat);
    QFETCH(QList<Step>, steps);
    QFETCH(QString, toolTip);
    QFETCH(QString, millimeters);
    QFETCH(QString, feetAndInches);

    const bool scale = window == u"frmScale";
    const CalculatorTable table = calculatorTable(window);
    // This box is spoiled later on to provoke the failing checks. The references point into the
    // local table, which lives to the end of the test.
    const QString& fill = table.entries.constFirst();
    const QString& compute = table.compute;
    const QString& resetName = table.reset;
    MessageRecorder recorder;
    OpenWindow w(commandOf(window), window, commaFormat ? comma : point);
    QList<QLabel*> lines;
    for (const QString& name : table.results)
        lines << w.get<QLabel>(name);
    // Indexed alongside the result labels, so there must be one text for each: one in frmScale,
    // two in the other windows.
    const QStringList fixedWords = scale ? QStringList {u"Scale answer"_qs}
                                         : QStringList {u"Result in the larger unit"_qs, u"Result in the smaller unit"_qs};
    // Empty means no caption and no tool-tip, but the description keeps its fixed words. The
    // message spells out all three texts of the label that failed.
    const auto verifyEmpty = [&](const char* when) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2((shownBy(lines[i]) == Shown {{}, {}, fixedWords[i]}),
                     qPrintable(u"%1 %2: %3 | %4 | %5"_qs.arg(QString::fromLatin1(when), lines[i]->objectName(), lines[i]->text(),
                                                               lines[i]->toolTip(), lines[i]->accessibleDescription())));
    };
    const auto verifyShown = [&] {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY(!lines[i]->text().isEmpty());
            QCOMPARE(lines[i]->toolTip(), toolTip);
            // The description is a single line, such as "Result in the larger unit: 150 mm, 5
            // 29/32 in; Enlarge to 150%".
            QCOMPARE(lines[i]->accessibleDescription(), fixedWords[i] + u": "_qs + QString(toolTip).replace(u'\n', u"; "_qs));
        }
    };
    // A length line's menu: the line's Copy, the two readouts, Select All;
    // the readouts' items only once there is a result.
    const auto copyItems = [&](const QLabel* line) {
        // Picks the readouts' items by object name rather than by caption. The label's plain Copy
        // must not carry the prefix, since exactly two items are expected below.
        const QList<QAction*> actions = line->actions();
        QList<QAction*> copies;
        for (QAction* action : actions)
            if (action->objectName().startsWith(u"copy-"))
                copies << action;
        return copies;
    };
    const auto verifyCopyItems = [&](bool available) {
        for (const QLabel* line : lines) {
            if (scale) {
                // The Scale window's menu is the same with or without a result, so `available`
                // plays no part here.
                QCOMPARE(textsOf(line->actions()), (QStringList {u"&Copy"_qs, u"Select &All"_qs, u"--"_qs, u"Print &Scale Rule\u2026"_qs}));
                continue;
            }
            QCOMPARE(textsOf(line->actions()),
                     (QStringList {u"&Copy"_qs, u"Copy in &Millimeters"_qs, u"Copy in &Feet and Inches"_qs, u"Select &All"_qs}));
            for (const QAction* item : copyItems(line))
                QCOMPARE(item->isEnabled(), available);
        }
    };
    verifyEmpty("opened");
    verifyCopyItems(false);

    perform(w, steps);
    click(w.get(compute));
    // No message means the steps were accepted, so what is checked next comes from this
    // calculation.
    QCOMPARE(recorder.messages, QStringList());
    verifyShown();
    verifyCopyItems(true);
    for (const QLabel* line : lines) {
        const QList<QAction*> copies = copyItems(line);
        if (scale)
            break;
        QCOMPARE(copies.size(), 2);
        // Relies on the menu order: millimetres first, then feet and inches.
        for (const auto& [item, text] : {std::pair {copies[0], millimeters}, std::pair {copies[1], feetAndInches}}) {
            // Both labels yield the same texts, so without this reset an item that copies nothing
            // could pass on what an earlier one left in the clipboard.
            QApplication::clipboard()->setText(u"before"_qs);
            item->trigger();
            QCOMPARE(QApplication::clipboard()->text(), text);
        }
    }

    // A check that fails keeps the captions but clears their readouts.
    typeInto(w.edit(fill), u"abc"_qs);
    click(w.get(compute));
    // The whole list is compared, so a second message would fail as well.
    QCOMPARE(recorder.messages, QStringList {u"Enter Numbers Only"_qs});
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QVERIFY(!lines[i]->text().isEmpty());
        QVERIFY(lines[i]->toolTip().isEmpty());
        QCOMPARE(lines[i]->accessibleDescription(), fixedWords[i]);
    }
    verifyCopyItems(false);

    // The Reset button clears them with the captions.
    click(w.get(resetName));
    verifyEmpty("after Reset");
    verifyCopyItems(false);

    // So does a check that ends in a Reset (a negative size) or, in the
    // Scale window, the credits that empty the answer.
    perform(w, steps);
    click(w.get(compute));
    verifyShown();
    // The message from the "abc" check is still recorded; dropping it lets the count below stand
    // for the last click alone.
    recorder.messages.clear();
    typeInto(w.edit(fill), scale ? u"kestrune"_qs : u"-1"_qs);
    click(w.get(compute));
    // Exactly one message is expected; its wording is not checked.
    QCOMPARE(recorder.messages.size(), 1);
    verifyEmpty(scale ? "after the credits" : "after a negative size");
}

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_MAIN(tst_vocabulary)
#include "tst_vocabulary.moc"
