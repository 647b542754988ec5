// SPDX-License-Identifier: MIT
// The builder that makes a window's controls from its layout table.
#include "windows/layout.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QTest>

#include <string_view>

using namespace pelvaro;

namespace {

constexpr ControlSpec table[] = {
    {u"lblFirst", ControlKind::Label, u"First", 120, 240, 1455, 255},
    {u"lblSecond", ControlKind::Label, u"Second", 0, 0, 6135, 2460},
};

// Run as a child process: asks for a control the table lacks.
constexpr std::string_view missingRow = "--ask-for-a-missing-row";

int askForAMissingRow()
{
    QWidget form;
    FormBuilder builder(&form, table, Twips());
    builder.make<QLabel>(u"lblNowhere");
    return 0;
}

} // namespace

class tst_formBuilder final : public QObject {
    Q_OBJECT

private slots:
    void each_control_takes_its_row_data();
    void each_control_takes_its_row();
    void a_name_missing_from_the_table_stops_the_program();
};

void tst_formBuilder::each_control_takes_its_row_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("first") << 0;
    QTest::newRow("second") << 1;
}

void tst_formBuilder::each_control_takes_its_row()
{
    QFETCH(int, row);
    const ControlSpec& control = table[row];
    QWidget form;
    const Twips twips(1.0 / 10.0);
    FormBuilder builder(&form, table, twips);
    auto* label = builder.make<QLabel>(control.name);
    QCOMPARE(label->parent(), &form);
    QCOMPARE(label->objectName(), QStringView(control.name).toString());
    QCOMPARE(label->text(), QStringView(control.caption).toString());
    // A tenth of a pixel per twip, to the nearest pixel.
    const auto pixels = [](int twips) { return qRound(twips / 10.0); };
    QCOMPARE(label->geometry(), QRect(pixels(control.left), pixels(control.top), pixels(control.width), pixels(control.height)));
}

void tst_formBuilder::a_name_missing_from_the_table_stops_the_program()
{
    // Not an end() read in a release build: the program stops and says why.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(missingRow)});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QString said = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(said.contains(u"lblNowhere is missing from the layout table"_qs), qPrintable(said));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 1 && argv[1] == missingRow)
        return askForAMissingRow();
    tst_formBuilder test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_formBuilder.moc"
