// SPDX-License-Identifier: MIT
// The printable scale rule: which scales get one, its title and figures,
// and where each tick of its strips stands and what it says.
#include "ruleSupport.h"
#include "calc/scaleRule.h"

#include <QStringList>
#include <QTest>

#include <cmath>

using namespace pelvaro::calc;
using namespace pelvaro::test;

namespace {

// The three ways of writing numbers under test. formatOf() turns each into the format handed to
// the rule, and written() turns it into the text a row expects, so a new notation needs a branch
// in both.
enum class Notation { point, comma, arabic };

// The separator is spelled as its two UTF-8 bytes, which fits the UTF-8 that toStdString()
// produces from the test texts.
const NumberFormat arabicFormat {"\xD9\xAB", U'\u0660'}; // U+066B, the Arabic decimal separator

// Returns a reference, so the formats must outlive the call; arabicFormat does, being a
// namespace-scope constant.
const NumberFormat& formatOf(Notation notation)
{
    switch (notation) {
    case Notation::comma:
        return german;
    case Notation::arabic:
        return arabicFormat;
    // Leaves the switch for the return below it, which gives the function a result on every path.
    // With no default label, a compiler that checks enum switches can point out a notation added
    // later.
    case Notation::point:
        break;
    }
    return english;
}

// `text` as written in `notation`: its '.' the separator, its digits the
// notation's own; written here by hand, apart from the rule's own writer.
QString written(QString text, Notation notation)
{
    if (notation == Notation::point)
        return text;
    // Replaces every point in the text, not only those inside numbers, so a text passed in must
    // hold no full stop that should survive.
    if (notation == Notation::comma)
        return text.replace(u'.', u',');
    QString out;
    for (const QChar c : text) {
        // Expects ASCII digits: '7' is 7 above '0' and becomes U+0667. Digits inside words change
        // as well, so the 1 of "Gauge 1" is expected in Arabic digits too.
        if (c.isDigit())
            out += QChar(char16_t(0x0660 + (c.unicode() - u'0')));
        else if (c == u'.')
            out += QChar(char16_t(0x066B));
        else
            out += c;
    }
    return out;
}

// Converts entry by entry, keeping order and count. An empty list stays empty, which the rows
// without ticks rely on.
QStringList written(const QStringList& texts, Notation notation)
{
    QStringList out;
    for (const QString& text : texts)
        out << written(text, notation);
    return out;
}

// What the page leaves for a strip on A4 with 15 mm margins.
constexpr double stripWidth = 180.0;

enum class Strip { feet, meters };

} // namespace

// Lets the enums travel through the test table's typed columns and come back out with QFETCH. The
// macro has to stand at global scope, after the enums are defined.
Q_DECLARE_METATYPE(Notation)
Q_DECLARE_METATYPE(Strip)

class tst_scaleRule final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: the one ending in _data fills the table, then its partner runs
    // once for each row. Renaming one without the other breaks the pair.
    void a_rule_is_offered_for_a_scale_above_zero_data();
    void a_rule_is_offered_for_a_scale_above_zero();
    void a_rule_is_offered_for_a_one_to_n_answer_data();
    void a_rule_is_offered_for_a_one_to_n_answer();
    void title_and_figures_data();
    void title_and_figures();
    void ticks_stand_at_their_exact_places_data();
    void ticks_stand_at_their_exact_places();
    void calibration_bar_is_100_real_millimeters_data();
    void calibration_bar_is_100_real_millimeters();
};

// Rows with offered false carry 0.0 as n only to fill the column; the test doesn't compare it.
void tst_scaleRule::a_rule_is_offered_for_a_scale_above_zero_data()
{
    addColumns<QString, Notation, bool, double>({"text", "notation", "offered", "n"});
    QTest::newRow("87") << u"87"_qs << Notation::point << true << 87.0;
    QTest::newRow("76.2") << u"76.2"_qs << Notation::point << true << 76.2;
    QTest::newRow("76,2 with a comma") << u"76,2"_qs << Notation::comma << true << 76.2;
    // A separator from the other notation must make the text unreadable, not change its value, so
    // neither 76.2 nor 762 may come out here.
    QTest::newRow("76.2 with a comma") << u"76.2"_qs << Notation::comma << false << 0.0;
    QTest::newRow("76,2 with a point") << u"76,2"_qs << Notation::point << false << 0.0;
    QTest::newRow("Arabic 87") << written(u"87"_qs, Notation::arabic) << Notation::arabic << true << 87.0;
    QTest::newRow("Arabic 76.2") << written(u"76.2"_qs, Notation::arabic) << Notation::arabic << true << 76.2;
    // A plain space before and a no-break space after, so trimming has to know more than ASCII
    // blanks.
    QTest::newRow("blanks around") << u" 87\u00A0"_qs << Notation::point << true << 87.0;
    QTest::newRow("exponent") << u"1e6"_qs << Notation::point << true << 1e6;
    QTest::newRow("enlargement") << u"0.5"_qs << Notation::point << true << 0.5;
    QTest::newRow("empty") << QString() << Notation::point << false << 0.0;
    QTest::newRow("abc") << u"abc"_qs << Notation::point << false << 0.0;
    QTest::newRow("0") << u"0"_qs << Notation::point << false << 0.0;
    QTest::newRow("-0") << u"-0"_qs << Notation::point << false << 0.0;
    QTest::newRow("-3") << u"-3"_qs << Notation::point << false << 0.0;
    // The box takes N alone. The form 1/N belongs to ruleScaleOfAnswer(), tested below.
    QTest::newRow("1/72") << u"1/72"_qs << Notation::point << false << 0.0;
    QTest::newRow("underflow reads as zero") << u"1e-400"_qs << Notation::point << false << 0.0;
    // The scale itself is a valid positive double, but a meter at it would be 1000 / 1e-306 =
    // 1e309 mm, past the largest double of about 1.8e308. Being above zero is therefore not enough
    // to get a rule.
    QTest::newRow("meter beyond the doubles") << u"1e-306"_qs << Notation::point << false << 0.0;
    QTest::newRow("overflow") << u"1e400"_qs << Notation::point << false << 0.0;
}

void tst_scaleRule::a_rule_is_offered_for_a_scale_above_zero()
{
    QFETCH(QString, text);
    QFETCH(Notation, notation);
    QFETCH(bool, offered);
    QFETCH(double, n);
    const std::optional<double> scale = ruleScaleOfBox(text.toStdString(), formatOf(notation));
    // QCOMPARE leaves the function on a mismatch, so the dereference below is reached only when
    // the optional holds a value.
    QCOMPARE(scale.has_value(), offered);
    if (offered)
        QCOMPARE(*scale, n);
}

void tst_scaleRule::a_rule_is_offered_for_a_one_to_n_answer_data()
{
    addColumns<QString, Notation, bool, double>({"answer", "notation", "offered", "n"});
    QTest::newRow("1/87") << u"1/87"_qs << Notation::point << true << 87.0;
    QTest::newRow("1/76,2") << u"1/76,2"_qs << Notation::comma << true << 76.2;
    QTest::newRow("Arabic 1/87") << written(u"1/87"_qs, Notation::arabic) << Notation::arabic << true << 87.0;
    QTest::newRow("1/1") << u"1/1"_qs << Notation::point << true << 1.0;
    // Only a leading 1 counts: 87/1 is an enlargement written as a fraction and is refused, not
    // turned round into 1/87.
    QTest::newRow("N/1") << u"87/1"_qs << Notation::point << false << 0.0;
    QTest::newRow("1/0") << u"1/0"_qs << Notation::point << false << 0.0;
    QTest::newRow("empty") << QString() << Notation::point << false << 0.0;
    QTest::newRow("credits") << u"Kestrune"_qs << Notation::point << false << 0.0;
    QTest::newRow("1/ alone") << u"1/"_qs << Notation::point << false << 0.0;
}

void tst_scaleRule::a_rule_is_offered_for_a_one_to_n_answer()
{
    QFETCH(QString, answer);
    QFETCH(Notation, notation);
    QFETCH(bool, offered);
    QFETCH(double, n);
    const std::optional<double> scale = ruleScaleOfAnswer(answer.toStdString(), formatOf(notation));
    QCOMPARE(scale.has_value(), offered);
    if (offered)
        QCOMPARE(*scale, n);
}

// Each row is written once with a point and added in three notations, the number typed in, the
// title and the figures all converted alike.
void tst_scaleRule::title_and_figures_data()
{
    addColumns<QString, Notation, QString, QStringList>({"n", "notation", "title", "figures"});
    for (const Notation notation : {Notation::point, Notation::comma, Notation::arabic}) {
        // Keeps the row names distinct across the three passes.
        const char* suffix = notation == Notation::point ? "" : notation == Notation::comma ? " comma" : " Arabic";
        const auto row = [&](const char* name, const QString& n, const QString& title, const QStringList& figures) {
            QTest::newRow(qPrintable(QString::fromLatin1(name) + QString::fromLatin1(suffix)))
                << written(n, notation) << notation << written(title, notation) << written(figures, notation);
        };
        // 304.8 / 87 = 3.503 and 1000 / 87 = 11.494, both shown with two decimals. 12 / 87 in is
        // no usual inch fraction, so no third figure is expected.
        row("1/87", u"87"_qs, u"Scale rule 1/87 HO"_qs, {u"1 ft = 3.50 mm"_qs, u"1 m = 11.49 mm"_qs});
        row("1/76.2", u"76.2"_qs, u"Scale rule 1/76.2 OO"_qs, {u"1 ft = 4.00 mm"_qs, u"1 m = 13.12 mm"_qs});
        row("1/48", u"48"_qs, u"Scale rule 1/48 O (American) and aircraft"_qs,
            {u"1 ft = 6.35 mm"_qs, u"1 m = 20.83 mm"_qs, u"1/4 in to the foot"_qs});
        row("1/12", u"12"_qs, u"Scale rule 1/12 figures, motorcycles, dolls' houses"_qs,
            {u"1 ft = 25.40 mm"_qs, u"1 m = 83.33 mm"_qs, u"1 in to the foot"_qs});
        // 12 / 8 = 1.5 in to the foot, expected as a whole number and a fraction.
        row("1/8", u"8"_qs, u"Scale rule 1/8"_qs, {u"1 ft = 38.10 mm"_qs, u"1 m = 125.00 mm"_qs, u"1 1/2 in to the foot"_qs});
        // 1000 / 64 is exactly 15.625, and the expected 15.62 takes the even digit; rounding
        // halves up would give 15.63.
        row("1/64", u"64"_qs, u"Scale rule 1/64 S"_qs, {u"1 ft = 4.76 mm"_qs, u"1 m = 15.62 mm"_qs, u"3/16 in to the foot"_qs});
        row("1/1", u"1"_qs, u"Scale rule 1/1"_qs, {u"1 ft = 304.80 mm"_qs, u"1 m = 1000.00 mm"_qs});
        row("1/32, a name with a digit", u"32"_qs, u"Scale rule 1/32 Gauge 1 and aircraft, cars"_qs,
            {u"1 ft = 9.52 mm"_qs, u"1 m = 31.25 mm"_qs, u"3/8 in to the foot"_qs});
        row("1/700", u"700"_qs, u"Scale rule 1/700 ships (waterline)"_qs, {u"1 ft = 0.44 mm"_qs, u"1 m = 1.43 mm"_qs});
        // Two decimals would show 0.00 here. 304.8 / 1000000 = 0.0003048 is expected with three
        // significant digits instead, as 0.000305.
        row("huge", u"1000000"_qs, u"Scale rule 1/1000000"_qs, {u"1 ft = 0.000305 mm"_qs, u"1 m = 0.001 mm"_qs});
        row("enlargement", u"0.5"_qs, u"Scale rule 1/0.5"_qs, {u"1 ft = 609.60 mm"_qs, u"1 m = 2000.00 mm"_qs});
    }
}

void tst_scaleRule::title_and_figures()
{
    QFETCH(QString, n);
    QFETCH(Notation, notation);
    QFETCH(QString, title);
    QFETCH(QStringList, figures);
    const NumberFormat& format = formatOf(notation);
    // The number goes through the box reader in its own notation, so a row covers reading and
    // writing together.
    const std::optional<double> scale = ruleScaleOfBox(n.toStdString(), format);
    QVERIFY(scale);
    const ScaleRule rule = scaleRule(*scale, stripWidth, format);
    QCOMPARE(q(rule.title), title);
    QStringList actual;
    for (const std::string& figure : rule.figures)
        actual << q(figure);
    QCOMPARE(actual, figures);
}

void tst_scaleRule::ticks_stand_at_their_exact_places_data()
{
    // gap: between neighbouring ticks in exact millimeters; perUnit: ticks
    // to one scale foot or meter; last: the place of the last tick.
    addColumns<QString, Notation, Strip, int, double, int, double, QStringList, QString>(
        {"n", "notation", "strip", "count", "gap", "perUnit", "last", "labels", "note"});
    // Both ends are included: numbers(0, 50, 5) gives eleven labels, and numbers(0, 0, 1) gives
    // the single "0". The step must be above zero or the loop would not end.
    const auto numbers = [](int from, int to, int step) {
        QStringList out;
        for (int i = from; i <= to; i += step)
            out << QString::number(i);
        return out;
    };
    for (const Notation notation : {Notation::point, Notation::comma, Notation::arabic}) {
        const char* suffix = notation == Notation::point ? "" : notation == Notation::comma ? " comma" : " Arabic";
        const auto row = [&](const char* name, const QString& n, Strip strip, int count, double gap, int perUnit,
                             const QStringList& labels, const QString& note = {}) {
            // The last place is derived from count and gap: 52 ticks at 304.8 / 87 mm end at 51 *
            // 3.503 = 178.7 mm, and one more would pass 180. Rows with count 0 get a meaningless
            // last, which the test doesn't reach.
            QTest::newRow(qPrintable(QString::fromLatin1(name) + QString::fromLatin1(suffix)))
                << written(n, notation) << notation << strip << count << gap << perUnit << (count - 1) * gap
                << written(labels, notation) << written(note, notation);
        };
        // Inches 0.29 mm apart: feet only, labelled every 5 ft.
        row("1/87 feet", u"87"_qs, Strip::feet, 52, 304.8 / 87, 1, numbers(0, 50, 5));
        // Ten ticks to the meter, 1.149 mm apart: tick 156 stands at 179.3 mm and the next would
        // pass 180. The last whole meter is tick 150, hence labels up to 15.
        row("1/87 meters", u"87"_qs, Strip::meters, 157, 100.0 / 87, 10, numbers(0, 15, 1));
        // 45 ft land on the edge of the 180 mm.
        row("1/76.2 feet", u"76.2"_qs, Strip::feet, 46, 4.0, 1, numbers(0, 45, 5));
        row("1/76.2 meters", u"76.2"_qs, Strip::meters, 138, 100.0 / 76.2, 10, numbers(0, 13, 1));
        // Inches 0.53 mm apart: ticked.
        row("1/48 feet", u"48"_qs, Strip::feet, 341, 25.4 / 48, 12, numbers(0, 25, 5));
        row("1/48 meters", u"48"_qs, Strip::meters, 87, 100.0 / 48, 10, numbers(0, 8, 1));
        row("1/12 feet", u"12"_qs, Strip::feet, 86, 25.4 / 12, 12, numbers(0, 5, 5));
        row("1/12 meters", u"12"_qs, Strip::meters, 22, 100.0 / 12, 10, numbers(0, 2, 1));
        // Less than a foot fits, so only the zero tick is on a unit; the other seven are inches.
        row("1/1 feet", u"1"_qs, Strip::feet, 8, 25.4, 12, numbers(0, 0, 1));
        row("1/1 meters", u"1"_qs, Strip::meters, 2, 100.0, 10, numbers(0, 0, 1));
        // 10 cm at exactly the finest gap.
        row("1/200 meters", u"200"_qs, Strip::meters, 361, 0.5, 10, numbers(0, 35, 5));
        // 100 / 201 = 0.498 mm falls just under the finest gap, so the 10 cm ticks go and whole
        // meters remain.
        row("1/201 meters", u"201"_qs, Strip::meters, 37, 1000.0 / 201, 1, numbers(0, 35, 5));
        // Labels every 5 ft would stand 3.05 mm apart; every 10 ft gives 6.10 mm.
        row("1/500 feet", u"500"_qs, Strip::feet, 296, 304.8 / 500, 1, numbers(0, 290, 10));
        row("1/500 meters", u"500"_qs, Strip::meters, 91, 2.0, 1, numbers(0, 90, 5));
        // A foot 0.44 mm long is too fine; 126 m land on the edge, and even
        // 5 m are closer than a label's room.
        row("1/700 feet", u"700"_qs, Strip::feet, 0, 0.0, 1, {}, u"Too fine to mark: 1 ft = 0.44 mm"_qs);
        row("1/700 meters", u"700"_qs, Strip::meters, 127, 1000.0 / 700, 1, numbers(0, 125, 5));
        row("huge feet", u"1000000"_qs, Strip::feet, 0, 0.0, 1, {}, u"Too fine to mark: 1 ft = 0.000305 mm"_qs);
        row("huge meters", u"1000000"_qs, Strip::meters, 0, 0.0, 1, {}, u"Too fine to mark: 1 m = 0.001 mm"_qs);
        // Even 10 cm would be 200 mm long, beyond the 180 mm strip. At 1/1 the meter is too long
        // as well, but its 10 cm step fits, so that strip keeps ticks.
        row("enlargement meters", u"0.5"_qs, Strip::meters, 0, 0.0, 1, {}, u"Too long for the page: 1 m = 2000.00 mm"_qs);
        row("enlargement feet", u"0.5"_qs, Strip::feet, 4, 50.8, 12, numbers(0, 0, 1));
    }
}

void tst_scaleRule::ticks_stand_at_their_exact_places()
{
    QFETCH(QString, n);
    QFETCH(Notation, notation);
    QFETCH(Strip, strip);
    QFETCH(int, count);
    QFETCH(double, gap);
    QFETCH(int, perUnit);
    QFETCH(double, last);
    QFETCH(QStringList, labels);
    QFETCH(QString, note);

    const NumberFormat& format = formatOf(notation);
    const std::optional<double> scale = ruleScaleOfBox(n.toStdString(), format);
    QVERIFY(scale);
    const ScaleRule rule = scaleRule(*scale, stripWidth, format);
    const RuleStrip& actual = strip == Strip::feet ? rule.feet : rule.meters;
    QCOMPARE(q(actual.caption), strip == Strip::feet ? u"Scale feet"_qs : u"Scale meters"_qs);
    QCOMPARE(q(actual.note), note);
    QCOMPARE(int(actual.ticks.size()), count);
    // An empty strip has no ticks to walk and no last place to check; its note has already been
    // compared.
    if (count == 0)
        return;

    QStringList actualLabels;
    for (int i = 0; i < count; ++i) {
        // Each place is compared with i * gap counted from zero, so an error that builds up from
        // tick to tick would show at the far end.
        const Tick& tick = actual.ticks.at(std::size_t(i));
        // Far finer than the tenth of a millimeter the page must hold.
        QVERIFY2(std::fabs(tick.at - i * gap) < 1e-9, qPrintable(QStringLiteral("tick %1 at %2").arg(i).arg(tick.at, 0, 'g', 17)));
        // Unit and Labelled ticks both stand on whole feet or meters. With perUnit 12, ticks 0, 12
        // and 24 are feet and the rest must be subdivisions; with perUnit 1 no subdivision may
        // occur.
        const bool onUnit = i % perUnit == 0;
        QCOMPARE(tick.rank != TickRank::Subdivision, onUnit);
        QCOMPARE(tick.label.empty(), tick.rank != TickRank::Labelled);
        if (!tick.label.empty())
            actualLabels << q(tick.label);
    }
    QCOMPARE(actualLabels, labels);
    // The strip ends at its last tick, not at the width it was offered.
    QVERIFY(std::fabs(actual.length - last) < 1e-9);
    // The allowance covers rounding where the last tick lands on the edge, as 45 ft at 1/76.2 do.
    QVERIFY(actual.length <= stripWidth + 1e-9);
}

void tst_scaleRule::calibration_bar_is_100_real_millimeters_data()
{
    addColumns<Notation, QString>({"notation", "words"});
    // The sentence has no separator, so point and comma expect the same words; only the Arabic row
    // changes its digits.
    QTest::newRow("point") << Notation::point << u"Print at actual size (100%): this bar measures 100 mm"_qs;
    QTest::newRow("comma") << Notation::comma << u"Print at actual size (100%): this bar measures 100 mm"_qs;
    QTest::newRow("Arabic") << Notation::arabic << written(u"Print at actual size (100%): this bar measures 100 mm"_qs, Notation::arabic);
}

void tst_scaleRule::calibration_bar_is_100_real_millimeters()
{
    QFETCH(Notation, notation);
    QFETCH(QString, words);
    // The bar must not depend on the scale. At 1e6 both strips are too fine to have ticks, yet the
    // bar has to be complete.
    for (const double n : {87.0, 1e6}) {
        const ScaleRule rule = scaleRule(n, stripWidth, formatOf(notation));
        QCOMPARE(q(rule.calibrationText), words);
        QCOMPARE(rule.calibration.length, 100.0);
        // One tick per millimeter with both ends included.
        QCOMPARE(rule.calibration.ticks.size(), std::size_t(101));
        QStringList labels;
        for (int i = 0; i <= 100; ++i) {
            const Tick& tick = rule.calibration.ticks.at(std::size_t(i));
            QCOMPARE(tick.at, double(i));
            // Tens are tested first because they are multiples of five too: 30 is Labelled, 35 is
            // Unit and 36 is Subdivision.
            const TickRank rank = i % 10 == 0 ? TickRank::Labelled : i % 5 == 0 ? TickRank::Unit : TickRank::Subdivision;
            QCOMPARE(tick.rank, rank);
            if (!tick.label.empty())
                labels << q(tick.label);
        }
        QStringList expected;
        for (int i = 0; i <= 100; i += 10)
            expected << written(QString::number(i), notation);
        QCOMPARE(labels, expected);
    }
}

// Runs the tests without creating an application object. The moc output is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_APPLESS_MAIN(tst_scaleRule)
#include "tst_scaleRule.moc"
