// SPDX-License-Identifier: MIT
// The program's command line, run as a user runs it: what it prints, where,
// and its exit status.
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

class tst_commandLine final : public QObject {
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
};

void tst_commandLine::arguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // a pattern for the whole of stdout
    QTest::addColumn<QString>("err"); // a pattern for the whole of stderr
    QTest::addColumn<bool>("display"); // false: no display and no Qt platform reachable

    const QString version = QStringLiteral("pelvaro %1\\n").arg(QRegularExpression::escape(QStringLiteral(PELVARO_VERSION)));
    const QString help = QStringLiteral("Usage: \\S*pelvaro \\[options\\]\\nScale Modeling Calculator\\n(.|\\n)*-v, --version(.|\\n)*");
    const QString nothing;
    const auto refusal = [](const QString& why) {
        return QStringLiteral("pelvaro: %1 Try 'pelvaro --help'\\.\\n").arg(why);
    };

    QTest::newRow("--version") << QStringList {u"--version"_qs} << 0 << version << nothing << true;
    QTest::newRow("-v") << QStringList {u"-v"_qs} << 0 << version << nothing << true;
    QTest::newRow("--help") << QStringList {u"--help"_qs} << 0 << help << nothing << true;
    QTest::newRow("-h") << QStringList {u"-h"_qs} << 0 << help << nothing << true;
    QTest::newRow("--version without a display") << QStringList {u"--version"_qs} << 0 << version << nothing << false;
    QTest::newRow("--help without a display") << QStringList {u"--help"_qs} << 0 << help << nothing << false;
    QTest::newRow("--help-all is not taken") << QStringList {u"--help-all"_qs} << 2 << nothing << refusal(u"Unknown option 'help-all'\\."_qs) << true;
    QTest::newRow("Qt's own option is taken first") << QStringList {u"-style"_qs, u"fusion"_qs, u"--version"_qs} << 0 << version << nothing << true;
    QTest::newRow("unknown long option") << QStringList {u"--frobnicate"_qs} << 2 << nothing << refusal(u"Unknown option 'frobnicate'\\."_qs) << true;
    QTest::newRow("unknown short option") << QStringList {u"-x"_qs} << 2 << nothing << refusal(u"Unknown option 'x'\\."_qs) << true;
    QTest::newRow("value for a flag") << QStringList {u"--version=2"_qs} << 2 << nothing << refusal(u"Unexpected value after '--version'\\."_qs) << true;
    QTest::newRow("file name") << QStringList {u"model.txt"_qs} << 2 << nothing << refusal(u"Unexpected argument 'model\\.txt'\\."_qs) << true;
    QTest::newRow("empty argument") << QStringList {QString()} << 2 << nothing << refusal(u"Unexpected argument ''\\."_qs) << true;
    QTest::newRow("extra after --version") << QStringList {u"--version"_qs, u"now"_qs} << 2 << nothing << refusal(u"Unexpected argument 'now'\\."_qs) << true;
}

void tst_commandLine::arguments()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(bool, display);

    QProcess program;
    if (!display) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        program.setProcessEnvironment(env);
    }
    program.start(QStringLiteral(PELVARO_PROGRAM), args);
    QVERIFY2(program.waitForFinished(30000), "the program did not end by itself");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);

    const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
    // Qt may warn about its runtime directory; the program's own line is what counts.
    const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError())
                               .remove(QRegularExpression(QStringLiteral("^QStandardPaths: .*\\n"),
                                                          QRegularExpression::MultilineOption));
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out)).match(stdOut).hasMatch(), qPrintable(stdOut));
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(stdErr).hasMatch(), qPrintable(stdErr));
    QCOMPARE(program.exitCode(), status);
}

QTEST_GUILESS_MAIN(tst_commandLine)
#include "tst_commandLine.moc"
