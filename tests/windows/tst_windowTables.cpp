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

using namespace pelvaro;
using namespace pelvaro::test;

namespace {

bool isOfKind(const QWidget* widget, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Frame: return qobject_cast<const QGroupBox*>(widget);
    case ControlKind::TextBox: return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
    case ControlKind::Label: return qobject_cast<const QLabel*>(widget) && !qobject_cast<const Image*>(widget);
    case ControlKind::CheckBox: return qobject_cast<const QCheckBox*>(widget);
    case ControlKind::OptionButton: return qobject_cast<const QRadioButton*>(widget);
    case ControlKind::PushButton: return qobject_cast<const QPushButton*>(widget);
    case ControlKind::Image: return qobject_cast<const Image*>(widget);
    }
    return false;
}

bool takesTab(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::CheckBox || kind == ControlKind::OptionButton
        || kind == ControlKind::PushButton;
}

QString captionOf(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        return frame->title();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    return {};
}

// The window of every row of the list, and the Instructions window.
struct Built {
    QWidget* window;
    std::vector<ControlSpec> rows;
};

} // namespace

class tst_windowTables final : public QObject {
    Q_OBJECT

private slots:
    void every_row_is_built_as_it_says_data();
    void every_row_is_built_as_it_says();
};

void tst_windowTables::every_row_is_built_as_it_says_data()
{
    QTest::addColumn<QString>("window");
    for (const ChildWindowEntry& entry : childWindows())
        QTest::newRow(qPrintable(QStringView(entry.window).toString())) << QStringView(entry.window).toString();
    QTest::newRow("frmInstructions") << QStringLiteral("frmInstructions");
}

void tst_windowTables::every_row_is_built_as_it_says()
{
    QFETCH(QString, window);
    const Twips twips(1.0 / 10.0);
    const WindowContext context {twips, calc::NumberFormat {}};
    std::unique_ptr<QWidget> built;
    std::vector<ControlSpec> rows;
    if (window == u"frmInstructions") {
        built = std::make_unique<frmInstructions>(twips, nullptr);
        rows = specs(frmInstructions::rows());
    } else {
        const auto entry = std::ranges::find(childWindows(), window, [](const ChildWindowEntry& e) { return QStringView(e.window); });
        QVERIFY(entry != childWindows().end());
        built.reset(entry->create(context));
        rows = entry->controls();
    }
    QVERIFY(!rows.empty());

    QList<QWidget*> tabStops;
    for (const ControlSpec& row : rows) {
        const QString name = QStringView(row.name).toString();
        const QList<QWidget*> named = built->findChildren<QWidget*>(name);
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
        while (next != tabStops[i] && !tabStops.contains(next) && next != tabStops[i - 1])
            next = next->nextInFocusChain();
        QVERIFY2(next == tabStops[i], qPrintable(u"after %1 the tab order reaches %2, not %3"_qs.arg(
                                          tabStops[i - 1]->objectName(), next->objectName(), tabStops[i]->objectName())));
    }
}

QTEST_MAIN(tst_windowTables)
#include "tst_windowTables.moc"
