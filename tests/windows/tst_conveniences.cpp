// SPDX-License-Identifier: MIT
// Two desktop habits the calculators keep without changing what they show:
// the keypad's decimal key types the locale's separator into every entry,
// and every result can be selected with the mouse and copied.
#include "guiSupport.h"
#include "windows/windowList.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include <memory>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// A calculator built for a locale whose decimal separator is `separator`,
// in a workspace of its own.
struct LocaleWindow {
    LocaleWindow(const QString& name, const QString& separator)
    {
        const WindowContext context {Twips(), calc::NumberFormat {separator.toStdString()}};
        const auto entry = std::ranges::find(childWindows(), name, [](const ChildWindowEntry& e) { return QStringView(e.window); });
        if (entry == childWindows().end())
            qFatal("no window named %s", qPrintable(name));
        window = entry->create(context);
        area->addSubWindow(window);
        area->show();
        if (!QTest::qWaitForWindowExposed(window))
            qWarning("%s was not exposed", qPrintable(name));
    }

    std::unique_ptr<QMdiArea> area = std::make_unique<QMdiArea>();
    QMdiSubWindow* window = nullptr;
};

// Every result line of every calculator, with its window, from the tables.
QList<std::pair<QString, QString>> resultLines()
{
    QList<std::pair<QString, QString>> lines;
    for (const CalculatorTable& table : calculatorTables())
        for (const QString& line : table.results)
            lines.append({table.window, line});
    return lines;
}

// What `label` looks like, and what a plain label of the same text, font,
// palette, size and alignment would look like in its place.
std::pair<QImage, QImage> drawnAndPlain(QLabel* label)
{
    QLabel plain(label->parentWidget());
    plain.setGeometry(label->geometry());
    plain.setFont(label->font());
    plain.setPalette(label->palette());
    plain.setAlignment(label->alignment());
    plain.setText(label->text());
    plain.show();
    return {label->grab().toImage(), plain.grab().toImage()};
}

// Drags the mouse across the whole line, as a user selecting it would.
void dragAcross(QLabel* label)
{
    const int y = label->height() / 2;
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(0, y));
    QTest::mouseMove(label, QPoint(label->width() / 2, y));
    QTest::mouseMove(label, QPoint(label->width() - 1, y));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 1, y));
}

// Where `label` shows the selection's colour.
QRect highlightBox(QLabel* label)
{
    const QImage image = label->grab().toImage();
    const QRgb highlight = label->palette().color(QPalette::Highlight).rgb();
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == highlight)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class tst_conveniences final : public GuiTest {
    Q_OBJECT

private slots:
    void keypad_decimal_key_types_the_locale_separator_data();
    void keypad_decimal_key_types_the_locale_separator();
    void keypad_separator_computes_in_a_comma_locale();
    void result_lines_are_selected_and_copied_data();
    void result_lines_are_selected_and_copied();
    void selection_is_drawn_data();
    void selection_is_drawn();
    void a_new_result_drops_the_selection();
};

void tst_conveniences::keypad_decimal_key_types_the_locale_separator_data()
{
    addColumns<QString, QString, QString, int, bool, QString>({"window", "entry", "separator", "key", "keypad", "typed"});

    struct Press {
        const char* name;
        Qt::Key key;
        bool keypad;
    };
    // A US layout's keypad sends a full stop, a German one a comma; the
    // main keyboard's keys are left as they are.
    const Press presses[] = {
        {"keypad full stop", Qt::Key_Period, true},
        {"keypad comma", Qt::Key_Comma, true},
        {"main full stop", Qt::Key_Period, false},
        {"main comma", Qt::Key_Comma, false},
    };
    for (const CalculatorTable& table : calculatorTables())
        for (const QString& entry : table.entries)
            for (const QString& separator : {u","_qs, u"."_qs})
                for (const Press& press : presses) {
                    const QString own = press.key == Qt::Key_Period ? u"."_qs : u","_qs;
                    QTest::addRow("%s %s, locale %s, %s", qPrintable(table.window), qPrintable(entry), qPrintable(separator), press.name)
                        << table.window << entry << separator << int(press.key) << press.keypad
                        << u"12"_qs + (press.keypad ? separator : own) + u"5"_qs;
                }
}

void tst_conveniences::keypad_decimal_key_types_the_locale_separator()
{
    QFETCH(QString, window);
    QFETCH(QString, entry);
    QFETCH(QString, separator);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, typed);

    LocaleWindow calculator(window, separator);
    if (entry == u"txtInvertScale")
        click(find<QCheckBox>(calculator.window, u"chkSmallSubject"_qs));
    auto* edit = find<QLineEdit>(calculator.window, entry);
    edit->setFocus();
    QTest::keyClicks(edit, u"12"_qs);
    QTest::keyClick(edit, Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QTest::keyClicks(edit, u"5"_qs);
    QCOMPARE(edit->text(), typed);

    // Like any key, it replaces a selection and is undone as one keystroke.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(edit->text(), typed.mid(2, 1));
    edit->undo();
    QCOMPARE(edit->text(), typed);
}

void tst_conveniences::keypad_separator_computes_in_a_comma_locale()
{
    MessageRecorder recorder;
    LocaleWindow calculator(u"frmModel"_qs, u","_qs);
    auto* size = find<QLineEdit>(calculator.window, u"txtSubjectSize"_qs);
    size->setFocus();
    QTest::keyClicks(size, u"1"_qs);
    QTest::keyClick(size, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClicks(size, u"5"_qs);
    typeInto(find<QLineEdit>(calculator.window, u"txtScale"_qs), u"1"_qs);
    click(find<QPushButton>(calculator.window, u"cmdCalcModel"_qs));
    QCOMPARE(recorder.messages, QStringList());
    QCOMPARE(find<QLabel>(calculator.window, u"lblModelResult(0)"_qs)->text(), u"1,5 meters"_qs);
    QCOMPARE(find<QLabel>(calculator.window, u"lblModelResult(1)"_qs)->text(), u"150 centimeters"_qs);
}

void tst_conveniences::result_lines_are_selected_and_copied_data()
{
    addColumns<QString, QString, bool>({"window", "line", "byMenu"});
    for (const auto& [window, line] : resultLines()) {
        QTest::addRow("%s by Ctrl+C", qPrintable(line)) << window << line << false;
        QTest::addRow("%s by the context menu", qPrintable(line)) << window << line << true;
    }
}

void tst_conveniences::result_lines_are_selected_and_copied()
{
    QFETCH(QString, window);
    QFETCH(QString, line);
    QFETCH(bool, byMenu);

    OpenWindow calculator(commandOf(window), window);
    compute(calculator.window);
    auto* label = calculator.get<QLabel>(line);
    const QString shown = label->text();
    QVERIFY(!shown.isEmpty());

    // It draws the same glyphs as a plain label, in the same place but for
    // the rounding of the vertical centre (selectable text is laid out as a
    // document), and Tab passes it by.
    const auto [drawn, plain] = drawnAndPlain(label);
    const QRect ink = inkBox(drawn);
    const QRect plainInk = inkBox(plain);
    QVERIFY(!ink.isEmpty());
    QCOMPARE(drawn.copy(ink), plain.copy(plainInk));
    QCOMPARE(ink.x(), plainInk.x());
    QVERIFY2(qAbs(ink.y() - plainInk.y()) <= 1, qPrintable(u"drawn at y %1, a plain label at %2"_qs.arg(ink.y()).arg(plainInk.y())));
    QVERIFY(!(label->focusPolicy() & Qt::TabFocus));
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != label);
    }

    QApplication::clipboard()->clear();
    dragAcross(label);
    QCOMPARE(label->selectedText(), shown);
    if (byMenu) {
        QString copied;
        whenUp(&QApplication::activePopupWidget, [&copied](QWidget* popup) {
            for (QAction* action : popup->actions())
                if (action->objectName() == u"edit-copy" && action->isEnabled())
                    action->trigger();
            copied = QApplication::clipboard()->text();
        });
        const QPoint at = label->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, label->mapToGlobal(at));
        QApplication::sendEvent(label, &event);
        QCOMPARE(copied, shown);
    } else {
        QCOMPARE(QApplication::focusWidget(), label);
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), shown);
    }
    QCOMPARE(label->text(), shown);
}

void tst_conveniences::selection_is_drawn_data()
{
    addColumns<QString, QString>({"window", "line"});
    for (const auto& [window, line] : resultLines())
        QTest::addRow("%s", qPrintable(line)) << window << line;
}

void tst_conveniences::selection_is_drawn()
{
    QFETCH(QString, window);
    QFETCH(QString, line);

    OpenWindow calculator(commandOf(window), window);
    compute(calculator.window);
    auto* label = calculator.get<QLabel>(line);
    const QRect plainInk = inkBox(drawnAndPlain(label).second);
    QVERIFY(highlightBox(label).isEmpty());

    // The whole line selected shows the whole text in the selection's colour.
    dragAcross(label);
    QCOMPARE(label->selectedText(), label->text());
    const QRect whole = highlightBox(label);
    QVERIFY(!whole.isEmpty());
    QVERIFY2(whole.left() <= plainInk.left() + 1 && whole.right() >= plainInk.right() - 1,
             qPrintable(u"selection drawn over x %1 to %2, the text spans %3 to %4"_qs.arg(whole.left())
                            .arg(whole.right()).arg(plainInk.left()).arg(plainInk.right())));

    // Its first character alone: only the start of the text.
    label->setSelection(0, 1);
    const QRect first = highlightBox(label);
    QVERIFY(!first.isEmpty());
    QVERIFY(first.left() <= plainInk.left() + 1);
    QVERIFY(first.right() < plainInk.center().x());
}

void tst_conveniences::a_new_result_drops_the_selection()
{
    OpenWindow calculator(u"mnuModel"_qs, u"frmModel"_qs);
    compute(calculator.window);
    auto* label = calculator.get<QLabel>(u"lblModelResult(0)"_qs);
    const QString before = label->text();
    dragAcross(label);
    QCOMPARE(label->selectedText(), before);
    QCOMPARE(QApplication::focusWidget(), label);

    // Computed again by the keyboard while the line keeps the focus.
    auto* metric = calculator.get<QCheckBox>(u"chkMetric"_qs);
    metric->setChecked(!metric->isChecked());
    altKey(calculator.window, 'c');
    QVERIFY(label->text() != before);
    QVERIFY(!label->hasSelectedText());
    QVERIFY(highlightBox(label).isEmpty());
}

QTEST_MAIN(tst_conveniences)
#include "tst_conveniences.moc"
