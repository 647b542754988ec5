// SPDX-License-Identifier: MIT
// The program's command line, run as a user runs it: what it prints, where,
// and its exit status.
#include "../lib/dataTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using pelvaro::test::addColumns;

namespace {

// Where the program runs: Qt's offscreen platform, no display at all, or an
// X display nothing listens on.
enum class Display { offscreen, none, dead };

// An X display number with no server behind it on this machine.
QString deadDisplay()
{
    // A server on display N keeps a socket named XN in this folder, so the first number without
    // one is free: if X4711 exists, the result is ":4712". The search runs anew at each call. A
    // row's expected message and the environment its test sets agree only while no server starts
    // or stops in between.
    for (int number = 4711;; ++number)
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            return QStringLiteral(":%1").arg(number);
}

} // namespace

// Lets a Display travel through a test table, from addColumn to QFETCH. The macro has to stand at
// global scope.
Q_DECLARE_METATYPE(Display)

class tst_commandLine final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: the one ending in _data fills a table, and its partner then
    // runs once for each row.
    void arguments_data();
    void arguments();
    void scale_rule_is_written_whole_or_not_at_all_data();
    void scale_rule_is_written_whole_or_not_at_all();
    void scale_rule_page_follows_the_locale_data();
    void scale_rule_page_follows_the_locale();
};

// The exit status tells three outcomes apart: 0 when the program printed what was asked, 1 when it
// could not open a display, 2 when it refused its command line.
void tst_commandLine::arguments_data()
{
    addColumns<QStringList, int>({"args", "status"});
    QTest::addColumn<QString>("out"); // a pattern for the whole of stdout
    QTest::addColumn<QString>("err"); // a pattern for the whole of stderr
    QTest::addColumn<Display>("display");

    // Escaped because the version stands inside a pattern: an unescaped point in 1.2 would also
    // accept 1x2.
    const QString version = QStringLiteral("pelvaro %1\\n").arg(QRegularExpression::escape(QStringLiteral(PELVARO_VERSION)));
    // The \S* admits a path before the program's name. A plain point does not match a line break,
    // hence (.|\n)* wherever the text may run over several lines.
    const QString help = QStringLiteral("Usage: \\S*pelvaro \\[options\\]\\nScale Modeling Calculator\\n(.|\\n)*-v, --version(.|\\n)*");
    // As the whole of an anchored pattern, this matches only a stream that stayed silent.
    const QString nothing;
    // `why` goes in as a pattern, so the rows escape its points themselves. noDisplay below
    // escapes its argument instead, and its rows pass plain text; mixing the two up makes a row
    // match the wrong thing.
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
    // Version and help have to be answered before a display is looked for, or these two rows would
    // end with status 1.
    QTest::newRow("--version without a display") << QStringList {u"--version"_qs} << 0 << version << nothing << Display::none;
    QTest::newRow("--help without a display") << QStringList {u"--help"_qs} << 0 << help << nothing << Display::none;
    QTest::newRow("--help-all is not taken") << QStringList {u"--help-all"_qs} << 2 << nothing << refusal(u"Unknown option 'help-all'\\."_qs) << offscreen;
    // Qt takes -style with its value, so only --version is left for the program to judge.
    QTest::newRow("Qt's own option is taken first") << QStringList {u"-style"_qs, u"fusion"_qs, u"--version"_qs} << 0 << version << nothing << offscreen;
    QTest::newRow("unknown long option") << QStringList {u"--frobnicate"_qs} << 2 << nothing << refusal(u"Unknown option 'frobnicate'\\."_qs) << offscreen;
    QTest::newRow("unknown short option") << QStringList {u"-x"_qs} << 2 << nothing << refusal(u"Unknown option 'x'\\."_qs) << offscreen;
    QTest::newRow("value for a flag") << QStringList {u"--version=2"_qs} << 2 << nothing << refusal(u"Unexpected value after '--version'\\."_qs) << offscreen;
    QTest::newRow("file name") << QStringList {u"model.txt"_qs} << 2 << nothing << refusal(u"Unexpected argument 'model\\.txt'\\."_qs) << offscreen;
    // A list holding one empty string passes one empty argument, which is not the same as passing
    // none: the refusal quotes it as ''.
    QTest::newRow("empty argument") << QStringList {QString()} << 2 << nothing << refusal(u"Unexpected argument ''\\."_qs) << offscreen;
    QTest::newRow("no display") << QStringList {} << 1 << nothing << noDisplay(u"DISPLAY is not set"_qs) << Display::none;
    QTest::newRow("a display nobody serves") << QStringList {} << 1 << nothing << noDisplay(u"cannot connect to "_qs + deadDisplay()) << Display::dead;
    // DISPLAY is unset here, so the dead display can only come from the argument. The message must
    // name it rather than complain of the variable.
    QTest::newRow("-display naming a dead one") << QStringList {u"-display"_qs, deadDisplay()} << 1 << nothing << noDisplay(u"cannot connect to "_qs + deadDisplay()) << Display::none;
    QTest::newRow("a platform that is not there") << QStringList {u"-platform"_qs, u"nowhere"_qs} << 1 << nothing << noDisplay(u"there is no Qt platform \"nowhere\""_qs) << Display::none;
    // Two things are wrong at once, and the command line wins: status 2 with the refusal, not
    // status 1 with the display message.
    QTest::newRow("bad option without a display") << QStringList {u"--bogus"_qs} << 2 << nothing << refusal(u"Unknown option 'bogus'\\."_qs) << Display::none;
    QTest::newRow("bad option on a dead display") << QStringList {u"--bogus"_qs} << 2 << nothing << refusal(u"Unknown option 'bogus'\\."_qs) << Display::dead;
    // The value fusion belongs to -style and must not be reported as a stray argument; the first
    // one refused is model.txt.
    QTest::newRow("Qt's option, then a file name, without a display") << QStringList {u"-style"_qs, u"fusion"_qs, u"model.txt"_qs} << 2 << nothing << refusal(u"Unexpected argument 'model\\.txt'\\."_qs) << Display::none;
    QTest::newRow("Qt's option, then --version, without a display") << QStringList {u"-style"_qs, u"fusion"_qs, u"--version"_qs} << 0 << version << nothing << Display::none;
    // The spaces before each description are matched with " +", so the width of the help's columns
    // may change. The order may not: --scale-rule has to come before --output.
    QTest::newRow("--help describes the scale rule") << QStringList {u"--help"_qs} << 0
        << u"(.|\\n)*--scale-rule <N> +Writes a scale rule for 1/N to a PDF file\\.\\n(.|\\n)*--output <file> +The PDF file that --scale-rule writes\\.(.|\\n)*"_qs
        << nothing << offscreen;
    // Off the common path: the double-dash form of Qt's options, a platform
    // named with its options or in capitals, Qt's switches and valued options.
    QTest::newRow("--display naming a dead one") << QStringList {u"--display"_qs, deadDisplay()} << 1 << nothing << noDisplay(u"cannot connect to "_qs + deadDisplay()) << Display::none;
    QTest::newRow("--platform xcb without a display") << QStringList {u"--platform"_qs, u"xcb"_qs} << 1 << nothing << noDisplay(u"DISPLAY is not set"_qs) << Display::none;
    QTest::newRow("xcb with its options, without a display") << QStringList {u"-platform"_qs, u"xcb:nograb"_qs} << 1 << nothing << noDisplay(u"DISPLAY is not set"_qs) << Display::none;
    // The fallback after the semicolon does not rescue the run: with no display, xcb being named
    // first is enough for status 1.
    QTest::newRow("xcb then a fallback, without a display") << QStringList {u"-platform"_qs, u"xcb;offscreen"_qs} << 1 << nothing << noDisplay(u"DISPLAY is not set"_qs) << Display::none;
    QTest::newRow("XCB in capitals, without a display") << QStringList {u"-platform"_qs, u"XCB"_qs} << 1 << nothing << noDisplay(u"DISPLAY is not set"_qs) << Display::none;
    QTest::newRow("Qt's switch -reverse, then --version") << QStringList {u"-reverse"_qs, u"--version"_qs} << 0 << version << nothing << Display::none;
    QTest::newRow("Qt's switch -nograb, then --version") << QStringList {u"-nograb"_qs, u"--version"_qs} << 0 << version << nothing << Display::none;
    // Were the value not skipped along with its option, 100x100 would be refused as an unexpected
    // argument.
    QTest::newRow("Qt's -qwindowgeometry and its value, then --version") << QStringList {u"-qwindowgeometry"_qs, u"100x100"_qs, u"--version"_qs} << 0 << version << nothing << Display::none;
    QTest::newRow("Qt's -display and its value, then --version") << QStringList {u"-display"_qs, deadDisplay(), u"--version"_qs} << 0 << version << nothing << Display::none;
    // Either option alone is refused, and with no display set, which shows that the pairing is
    // checked before a display is needed.
    QTest::newRow("--scale-rule without --output") << QStringList {u"--scale-rule"_qs, u"87"_qs} << 2 << nothing << refusal(u"--scale-rule and --output go together\\."_qs) << Display::none;
    QTest::newRow("--output without --scale-rule") << QStringList {u"--output"_qs, u"rule.pdf"_qs} << 2 << nothing << refusal(u"--scale-rule and --output go together\\."_qs) << Display::none;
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
    // Offscreen rows inherit the environment the test itself was started in, so the choice of Qt's
    // offscreen platform has to come from there.
    if (display != Display::offscreen) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Each of these can steer Qt to a platform or a display of the machine running the test,
        // and one left in place would hide the missing display.
        for (const auto* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
        if (display == Display::dead)
            env.insert(u"DISPLAY"_qs, deadDisplay());
        program.setProcessEnvironment(env);
    }
    program.start(QStringLiteral(PELVARO_PROGRAM), args);
    // A program that opened its window instead of ending would wait for a user, so the 30 seconds
    // turn that into a failure.
    QVERIFY2(program.waitForFinished(30000), "the program did not end by itself");
    // After a crash the exit code means nothing, so this comes before the code is compared.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);

    const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
    // Qt may warn about its runtime directory; the program's own line is what counts.
    const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError())
                               .remove(QRegularExpression(QStringLiteral("^QStandardPaths: .*\\n"),
                                                          QRegularExpression::MultilineOption));
    // Anchored, the pattern has to cover the whole stream, so an extra line fails too. The text
    // itself is the failure message.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out)).match(stdOut).hasMatch(), qPrintable(stdOut));
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(stdErr).hasMatch(), qPrintable(stdErr));
    // Compared last, so that a run that printed the wrong thing fails above with its text and not
    // here with a bare number.
    QCOMPARE(program.exitCode(), status);
}

void tst_commandLine::scale_rule_is_written_whole_or_not_at_all_data()
{
    // output: the file's name in a fresh folder; before: what the file held
    // before the run, if it was there.
    addColumns<QString, QString, QString, QString, int, QString>({"locale", "scale", "output", "before", "status", "err"});
    QTest::addColumn<Display>("display");
    // Both helpers escape their argument, so the rows pass the scale and the reason as plain text.
    const auto badScale = [](const QString& scale) {
        return QStringLiteral("pelvaro: '%1' is not a scale above 0\\. Try 'pelvaro --help'\\.\\n").arg(QRegularExpression::escape(scale));
    };
    // The path is left open as [^']* because the temporary folder has another name on each run.
    const auto unwritable = [](const QString& why) {
        return QStringLiteral("pelvaro: cannot write '[^']*': %1\\n").arg(QRegularExpression::escape(why));
    };
    const QString c = u"C.UTF-8"_qs;
    const QString pdf = u"rule.pdf"_qs;
    constexpr auto offscreen = Display::offscreen;
    QTest::newRow("1/87") << c << u"87"_qs << pdf << QString() << 0 << QString() << offscreen;
    // Writing the PDF needs no display: this row and the next expect the same success as the
    // offscreen one.
    QTest::newRow("1/87 without a display") << c << u"87"_qs << pdf << QString() << 0 << QString() << Display::none;
    QTest::newRow("1/87 on a dead display") << c << u"87"_qs << pdf << QString() << 0 << QString() << Display::dead;
    QTest::newRow("replaces a file") << c << u"76.2"_qs << pdf << u"old"_qs << 0 << QString() << offscreen;
    // An exponent is read, and a value this large still has to give a complete page.
    QTest::newRow("huge N") << c << u"1e300"_qs << pdf << QString() << 0 << QString() << offscreen;
    QTest::newRow("76,2 in a comma locale") << u"de_DE.UTF-8"_qs << u"76,2"_qs << pdf << QString() << 0 << QString() << offscreen;
    // The separator follows the locale strictly. Here the point is not the decimal one, and 76.2
    // is refused rather than read as 762; the C locale refuses 76,2 in the same way below.
    QTest::newRow("76.2 in a comma locale") << u"de_DE.UTF-8"_qs << u"76.2"_qs << pdf << QString() << 2 << badScale(u"76.2"_qs) << offscreen;
    // The two characters are the Arabic-Indic digits 8 and 7, so this is 87 again.
    QTest::newRow("Arabic digits") << u"ar_EG.UTF-8"_qs << u"\u0668\u0667"_qs << pdf << QString() << 0 << QString() << offscreen;
    QTest::newRow("76,2 in a point locale") << c << u"76,2"_qs << pdf << QString() << 2 << badScale(u"76,2"_qs) << offscreen;
    QTest::newRow("0") << c << u"0"_qs << pdf << QString() << 2 << badScale(u"0"_qs) << offscreen;
    QTest::newRow("-3") << c << u"-3"_qs << pdf << QString() << 2 << badScale(u"-3"_qs) << offscreen;
    QTest::newRow("abc") << c << u"abc"_qs << pdf << QString() << 2 << badScale(u"abc"_qs) << offscreen;
    // The option takes N alone, not the fraction 1/N.
    QTest::newRow("1/72") << c << u"1/72"_qs << pdf << QString() << 2 << badScale(u"1/72"_qs) << offscreen;
    QTest::newRow("empty") << c << QString() << pdf << QString() << 2 << badScale(QString()) << offscreen;
    // The refusal must come before the output is touched: the test reads the file back and expects
    // "old".
    QTest::newRow("bad N keeps the file") << c << u"0"_qs << pdf << u"old"_qs << 2 << badScale(u"0"_qs) << offscreen;
    // Status 1 and not 2, since the command line is valid and only the writing fails. The missing
    // folder must not be created either.
    QTest::newRow("missing folder") << c << u"87"_qs << u"missing/rule.pdf"_qs << QString() << 1
                                    << unwritable(u"No such file or directory"_qs) << offscreen;
    // The name "." makes the output path the temporary folder itself.
    QTest::newRow("a folder in the way") << c << u"87"_qs << u"."_qs << QString() << 1 << unwritable(u"Filename refers to a directory"_qs) << offscreen;
}

void tst_commandLine::scale_rule_is_written_whole_or_not_at_all()
{
    QFETCH(QString, locale);
    QFETCH(QString, scale);
    QFETCH(QString, output);
    QFETCH(QString, before);
    QFETCH(int, status);
    QFETCH(QString, err);
    QFETCH(Display, display);

    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(output);
    // A null string means no file beforehand, while an empty one that is not null would create an
    // empty file. The block closes the file, so its content is on disk before the program starts.
    if (!before.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before.toUtf8());
    }
    // Listed after the old file is written, and with hidden entries, so that a leftover temporary
    // with a leading dot would show.
    const QStringList was = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides the other locale variables, so the row's locale holds whatever the machine
    // has set.
    env.insert(u"LC_ALL"_qs, locale);
    if (display != Display::offscreen) {
        for (const auto* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
        if (display == Display::dead)
            env.insert(u"DISPLAY"_qs, deadDisplay());
    }
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(PELVARO_PROGRAM), {u"--scale-rule"_qs, scale, u"--output"_qs, path});
    QVERIFY2(program.waitForFinished(30000), "the program did not end by itself");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // With the multiline option ^ matches at the start of each line, so Qt's warning is cut out
    // wherever it stands.
    const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError())
                               .remove(QRegularExpression(QStringLiteral("^QStandardPaths: .*\\n"),
                                                          QRegularExpression::MultilineOption));
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(stdErr).hasMatch(), qPrintable(stdErr));
    // Silence on standard output is expected of successful runs as well as of failed ones.
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    QCOMPARE(program.exitCode(), status);

    // Nothing but the file itself is left beside it: no temporary.
    const QStringList now = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // A failed run must leave the folder as it was: the same names, and the old file with its old
    // content.
    if (status != 0) {
        QCOMPARE(now, was);
        if (!before.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(file.readAll()), before);
        }
        return;
    }
    QCOMPARE(now, QStringList {QFileInfo(path).fileName()});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The header and the end mark together show that the file was not cut short. A line break may
    // follow the end mark, hence the trimming.
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    // The character after "Page" keeps the page tree's "/Type /Pages" out of the count. Whichever
    // of the three forms the writer uses, the sum must be one page.
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
}

// Sizes are in points, 72 to the inch: Letter is 8.5 by 11 inches, so 612 by 792, and A4's 210 by
// 297 mm round to 595 by 842. Of these locales only en_US gets Letter.
void tst_commandLine::scale_rule_page_follows_the_locale_data()
{
    addColumns<QString, QByteArray>({"locale", "mediaBox"});
    const QByteArray a4 = "/MediaBox [0 0 595.000000 842.000000]";
    const QByteArray letter = "/MediaBox [0 0 612.000000 792.000000]";
    QTest::newRow("C") << u"C.UTF-8"_qs << a4;
    QTest::newRow("en_US") << u"en_US.UTF-8"_qs << letter;
    QTest::newRow("en_GB") << u"en_GB.UTF-8"_qs << a4;
    QTest::newRow("de_DE") << u"de_DE.UTF-8"_qs << a4;
}

void tst_commandLine::scale_rule_page_follows_the_locale()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, mediaBox);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"rule.pdf"_qs);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"LC_ALL"_qs, locale);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(PELVARO_PROGRAM), {u"--scale-rule"_qs, u"87"_qs, u"--output"_qs, path});
    QVERIFY2(program.waitForFinished(30000), "the program did not end by itself");
    QCOMPARE(program.exitCode(), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // With a single page box in the file, the size found below can only be that of the one page.
    // It also ensures that the failure message has a box to quote.
    QCOMPARE(bytes.count("/MediaBox"), 1);
    QVERIFY2(bytes.contains(mediaBox), bytes.mid(bytes.indexOf("/MediaBox"), 40).constData());
}

// The test itself runs without a GUI application, so it needs no display of its own; only the
// program it starts may look for one.
QTEST_GUILESS_MAIN(tst_commandLine)
#include "tst_commandLine.moc"
