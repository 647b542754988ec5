// SPDX-License-Identifier: MIT
// The program's command line, run as a user runs it: what it prints, where,
// and its exit status.
#include "../lib/dataTables.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using pelvaro::test::addColumns;

namespace {

// Where the program runs: Qt's offscreen platform, no display at all, or an
// X display nothing listens on.
enum class Display { offscreen, none, dead };

// An X display number with no server behind it on this machine.
QString deadDisplay()
{
    // Takes the first number from 4711 up that has no socket file: if X4711 exists and X4712 does
    // not, the answer is ":4712". The expected message and the program's environment each ask
    // separately, and agree as long as no X server starts or ends in between.
    for (int number = 4711;; ++number)
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            return QStringLiteral(":%1").arg(number);
}

} // namespace

// The macro specializes a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Display)

class tst_commandLine final : public QObject {
    Q_OBJECT

private slots:
    // QTest pairs the two by name: arguments() runs once for each row that arguments_data() adds.
    void arguments_data();
    void arguments();
};

void tst_commandLine::arguments_data()
{
    addColumns<QStringList, int>({"args", "status"});
    QTest::addColumn<QString>("out"); // a pattern for the whole of stdout
    QTest::addColumn<QString>("err"); // a pattern for the whole of stderr
    QTest::addColumn<Display>("display");

    // Escaped, because a bare dot in the version would match any character.
    const QString version = QStringLiteral("pelvaro %1\\n").arg(QRegularExpression::escape(QStringLiteral(PELVARO_VERSION)));
    // Pins the usage line, the heading and the presence of the version option, and leaves the rest
    // of the text free. (.|\n)* is there because a plain dot stops at a line's end; \S* lets a
    // path stand before the program's name.
    const QString help = QStringLiteral("Usage: \\S*pelvaro \\[options\\]\\nScale Modeling Calculator\\n(.|\\n)*-v, --version(.|\\n)*");
    // Once anchored in arguments(), an empty pattern matches only empty output, so these rows also
    // check that the other stream stays silent.
    const QString nothing;
    // `why` goes in as a pattern, so the rows escape their own full stops; noDisplay takes plain
    // text and escapes it itself.
    const auto refusal = [](const QString& why) {
        return QStringLiteral("pelvaro: %1 Try 'pelvaro --help'\\.\\n").arg(why);
    };
    const auto noDisplay = [](const QString& why) {
        return QStringLiteral("pelvaro: cannot open a display: %1\\n").arg(QRegularExpression::escape(why));
    };
    constexpr auto offscreen = Display::offscreen;

    QTest::newRow("--version") << QStringList {u"--version"_qs} << 0 << version << nothing << offscreen;
    QTest::newRow("-v") << QStringList {u"-v"_qs} << 0 << version << nothing << offscreen;
    QTest::newRow("--help") << QStringList {u"--help"_qs} << 0 << help << nothing << offscreen;
    QTest::newRow("-h") << QStringList {u"-h"_qs} << 0 << help << nothing << offscreen;
    // Status 0 here means that version and help are answered without a display to connect to.
    QTest::newRow("--version without a display") << QStringList {u"--version"_qs} << 0 << version << nothing << Display::none;
    QTest::newRow("--help without a display") << QStringList {u"--help"_qs} << 0 << help << nothing << Display::none;
    QTest::newRow("--help-all is not taken") << QStringList {u"--help-all"_qs} << 2 << nothing << refusal(u"Unknown option 'help-all'\\."_qs) << offscreen;
    QTest::newRow("Qt's own option is taken first") << QStringList {u"-style"_qs, u"fusion"_qs, u"--version"_qs} << 0 << version << nothing << offscreen;
    QTest::newRow("unknown long option") << QStringList {u"--frobnicate"_qs} << 2 << nothing << refusal(u"Unknown option 'frobnicate'\\."_qs) << offscreen;
    QTest::newRow("unknown short option") << QStringList {u"-x"_qs} << 2 << nothing << refusal(u"Unknown option 'x'\\."_qs) << offscreen;
    QTest::newRow("value for a flag") << QStringList {u"--version=2"_qs} << 2 << nothing << refusal(u"Unexpected value after '--version'\\."_qs) << offscreen;
    QTest::newRow("file name") << QStringList {u"model.txt"_qs} << 2 << nothing << refusal(u"Unexpected argument 'model\\.txt'\\."_qs) << offscreen;
    // The argument is passed with zero length, and has to be refused like a file name rather than
    // skipped.
    QTest::newRow("empty argument") << QStringList {QString()} << 2 << nothing << refusal(u"Unexpected argument ''\\."_qs) << offscreen;
    QTest::newRow("no display") << QStringList {} << 1 << nothing << noDisplay(u"DISPLAY is not set"_qs) << Display::none;
    QTest::newRow("a display nobody serves") << QStringList {} << 1 << nothing << noDisplay(u"cannot connect to "_qs + deadDisplay()) << Display::dead;
    // Display::none strips DISPLAY from the environment, so the dead number can reach the program
    // only through the option.
    QTest::newRow("-display naming a dead one") << QStringList {u"-display"_qs, deadDisplay()} << 1 << nothing << noDisplay(u"cannot connect to "_qs + deadDisplay()) << Display::none;
    QTest::newRow("a platform that is not there") << QStringList {u"-platform"_qs, u"nowhere"_qs} << 1 << nothing << noDisplay(u"there is no Qt platform \"nowhere\""_qs) << Display::none;
    // Status 2, not 1: with both faults present, the bad option is the one reported.
    QTest::newRow("bad option without a display") << QStringList {u"--bogus"_qs} << 2 << nothing << refusal(u"Unknown option 'bogus'\\."_qs) << Display::none;
    QTest::newRow("bad option on a dead display") << QStringList {u"--bogus"_qs} << 2 << nothing << refusal(u"Unknown option 'bogus'\\."_qs) << Display::dead;
    QTest::newRow("Qt's option, then a file name, without a display") << QStringList {u"-style"_qs, u"fusion"_qs, u"model.txt"_qs} << 2 << nothing << refusal(u"Unexpected argument 'model\\.txt'\\."_qs) << Display::none;
    QTest::newRow("Qt's option, then --version, without a display") << QStringList {u"-style"_qs, u"fusion"_qs, u"--version"_qs} << 0 << version << nothing << Display::none;
    // The stray argument wins over --version: status 2 and no version on stdout.
    QTest::newRow("extra after --version") << QStringList {u"--version"_qs, u"now"_qs} << 2 << nothing << refusal(u"Unexpected argument 'now'\\."_qs) << offscreen;
}

void tst_commandLine::arguments()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(Display, display);

    QProcess program;
    // Offscreen rows inherit the test's own environment unchanged, so the platform has to be set
    // there, before the test starts.
    if (display != Display::offscreen) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Qt consults these when it picks a platform, so one left over from the test's own session
        // could give the program a display after all.
        for (const auto* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
        // Has to follow the removal above, which would otherwise take this DISPLAY out again.
        if (display == Display::dead)
            env.insert(u"DISPLAY"_qs, deadDisplay());
        program.setProcessEnvironment(env);
    }
    program.start(QStringLiteral(PELVARO_PROGRAM), args);
    // Also false when the program could not be started, so a wrong path fails here too.
    QVERIFY2(program.waitForFinished(30000), "the program did not end by itself");
    // Checked before the exit code, which means something only if the program did not crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);

    const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
    // Qt may warn about its runtime directory; the program's own line is what counts.
    const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError())
                               .remove(QRegularExpression(QStringLiteral("^QStandardPaths: .*\\n"),
                                                          QRegularExpression::MultilineOption));
    // anchoredPattern makes the pattern cover the whole output, so one extra line fails the row.
    // The output is compared before the status, so that a failure shows what the program really
    // said.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out)).match(stdOut).hasMatch(), qPrintable(stdOut));
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(stdErr).hasMatch(), qPrintable(stdErr));
    QCOMPARE(program.exitCode(), status);
}

// Without a GUI application the test itself needs no display; only the program it starts does.
QTEST_GUILESS_MAIN(tst_commandLine)
#include "tst_commandLine.moc"
