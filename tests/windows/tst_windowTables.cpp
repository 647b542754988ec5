// SPDX-License-Identifier: MIT
// Every window of the list, built from its table: each row is one control of
// its kind, named, captioned and placed as the row says, and the rows' order
// is the tab order.
#include "guiSupport.h"
#include "windows/frmInstructions.h"
#include "windows/pictures.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <optional>

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

// The switch has no default, so a kind value outside the enum falls through to the final false.
// Each cast yields null for another class, and null converts to false.
bool isOfKind(const QWidget* widget, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Frame: return qobject_cast<const QGroupBox*>(widget);
    case ControlKind::TextBox: return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
    // A picture must not pass as a label, so Image is ruled out even where the QLabel cast
    // succeeds.
    case ControlKind::Label: return qobject_cast<const QLabel*>(widget) && !qobject_cast<const Image*>(widget);
    case ControlKind::CheckBox: return qobject_cast<const QCheckBox*>(widget);
    case ControlKind::OptionButton: return qobject_cast<const QRadioButton*>(widget);
    case ControlKind::PushButton: return qobject_cast<const QPushButton*>(widget);
    case ControlKind::Image: return qobject_cast<const Image*>(widget);
    }
    return false;
}

// Picks the rows whose controls join the tab order check; frames, labels and images are left out.
bool takesTab(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::CheckBox || kind == ControlKind::OptionButton
        || kind == ControlKind::PushButton;
}

QString captionOf(const QWidget* widget)
{
    // One cast to the common base covers check boxes, option buttons and push buttons.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        return frame->title();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    // Text boxes end here with an empty string, so their rows match only with an empty caption.
    return {};
}

// The window of every row of the list, and the Instructions window.
struct Built {
    // Owns the window and, through it, the controls; pointers to them are valid only while this
    // Built lives.
    std::unique_ptr<QWidget> window;
    std::vector<ControlSpec> rows;
};

// Gives the window together with the rows it is checked against. An unknown name gives a null
// window and no rows, which the tests catch with QVERIFY before using either.
Built build(const QString& window, const Twips& twips)
{
    // This window is not looked up in childWindows(); it is constructed directly and brings its
    // own rows.
    if (window == u"frmInstructions")
        return {std::make_unique<frmInstructions>(twips, nullptr), specs(frmInstructions::rows())};
    const WindowContext context {twips, calc::NumberFormat {}};
    const auto entry = std::ranges::find(childWindows(), window, [](const ChildWindowEntry& e) { return QStringView(e.window); });
    if (entry == childWindows().end())
        return {};
    return {std::unique_ptr<QWidget>(entry->create(context)), entry->controls()};
}

void addWindowRows()
{
    QTest::addColumn<QString>("window");
    for (const ChildWindowEntry& entry : childWindows())
        QTest::newRow(qPrintable(QStringView(entry.window).toString())) << QStringView(entry.window).toString();
    QTest::newRow("frmInstructions") << QStringLiteral("frmInstructions");
}

// What the control hints for its caption, as the fitting must foresee it;
// nothing for a control without one, or a text box of many lines.
std::optional<QSize> hintedNeed(const QWidget* control, const ControlSpec& row)
{
    switch (row.kind) {
    // The static_cast relies on the control being of the row's kind, which
    // every_row_is_built_as_it_says checks.
    case ControlKind::Frame: return static_cast<const QGroupBox*>(control)->minimumSizeHint();
    case ControlKind::TextBox:
        if (!qobject_cast<const QLineEdit*>(control))
            return std::nullopt;
        // Only the height is compared: the width is set to 0, so captionNeed must also give width
        // 0 for a text box of one line.
        return QSize(0, control->sizeHint().height());
    case ControlKind::Label:
        if (row.caption.empty())
            return std::nullopt;
        return control->sizeHint();
    case ControlKind::Image: return std::nullopt;
    default: return control->sizeHint();
    }
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with the suffix _data supplies the rows for
// the slot of the same name without it.
class tst_windowTables final : public QObject {
    Q_OBJECT

private slots:
    void every_row_is_built_as_it_says_data();
    void every_row_is_built_as_it_says();
    void every_caption_is_measured_as_its_control_hints_it_data();
    void every_caption_is_measured_as_its_control_hints_it();
};

void tst_windowTables::every_row_is_built_as_it_says_data() { addWindowRows(); }

void tst_windowTables::every_row_is_built_as_it_says()
{
    QFETCH(QString, window);
    // The same factor builds the window and computes the expected rectangles below, so the two can
    // be compared exactly.
    const Twips twips(1.0 / 10.0);
    const auto [built, rows] = build(window, twips);
    QVERIFY(built && !rows.empty());

    QList<QWidget*> tabStops;
    for (const ControlSpec& row : rows) {
        const QString name = QStringView(row.name).toString();
        const QList<QWidget*> named = built->findChildren<QWidget*>(name);
        // The search goes through nested children too, so exactly one match rules out both a
        // missing control and a duplicate name.
        QVERIFY2(named.size() == 1, qPrintable(u"%1 controls named %2"_qs.arg(named.size()).arg(name)));
        QWidget* control = named.first();
        QVERIFY2(isOfKind(control, row.kind), qPrintable(name));
        QCOMPARE(captionOf(control), QStringView(row.caption).toString());
        QCOMPARE(control->geometry(), twips.rect(row));
        if (takesTab(row.kind))
            tabStops << control;
    }
    // Tab order is the rows' order, whatever else sits between them.
    for (qsizetype i = 1; i < tabStops.size(); ++i) {
        QWidget* next = tabStops[i - 1]->nextInFocusChain();
        // The focus chain is a ring that also holds widgets outside the table, so the walk skips
        // those and stops at the expected control, at another tab stop, or back at its start. With
        // stops A, B, C and a chain A, label, C, B, the walk from A passes the label and halts at
        // C, which fails against B.
        while (next != tabStops[i] && !tabStops.contains(next) && next != tabStops[i - 1])
            next = next->nextInFocusChain();
        QVERIFY2(next == tabStops[i], qPrintable(u"after %1 the tab order reaches %2, not %3"_qs.arg(
                                          tabStops[i - 1]->objectName(), next->objectName(), tabStops[i]->objectName())));
    }
}

void tst_windowTables::every_caption_is_measured_as_its_control_hints_it_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("pointSizeIncrease");
    const auto windows = [] {
        QStringList names {QStringLiteral("frmInstructions")};
        for (const ChildWindowEntry& entry : childWindows())
            names << QStringView(entry.window).toString();
        return names;
    }();
    // Each window gets three rows, one per font increase, tagged for example "frmInstructions, +5
    // pt".
    for (const QString& window : windows)
        for (const int increase : {0, 5, 14})
            QTest::addRow("%s, %+d pt", qPrintable(window), increase) << window << increase;
}

// The factor is found by measuring each caption once, out of its window;
// each must come out as the built control, in its window, hints it, on
// every style.
void tst_windowTables::every_caption_is_measured_as_its_control_hints_it()
{
    QFETCH(QString, window);
    QFETCH(int, pointSizeIncrease);
    // Called before the window is built, so that hints and measurements are both taken after the
    // font change. As the earlier local, it is destroyed after the window.
    const auto restore = enlargedFont(pointSizeIncrease);

    const auto [built, rows] = build(window, Twips(1.0 / 10.0));
    QVERIFY(built);
    // Mismatches are gathered rather than failing at the first, so one run covers every row of the
    // window.
    QStringList differ;
    for (const ControlSpec& row : rows) {
        const auto* control = built->findChild<QWidget*>(QStringView(row.name).toString());
        QVERIFY(control);
        // Rows for which hintedNeed returns nothing are skipped; for the others width and height
        // must both match exactly.
        if (const std::optional<QSize> hinted = hintedNeed(control, row); hinted && *hinted != layout::captionNeed(row))
            differ << u"%1: hints %2x%3, measured %4x%5"_qs.arg(control->objectName())
                          .arg(hinted->width())
                          .arg(hinted->height())
                          .arg(layout::captionNeed(row).width())
                          .arg(layout::captionNeed(row).height());
    }
    QCOMPARE(differ, QStringList());
}

// Supplies main() with the application object that widgets need. The .moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(tst_windowTables)
#include "tst_windowTables.moc"
