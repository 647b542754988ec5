// SPDX-License-Identifier: MIT
// Numbers, units, result lines and the entry checks.
#include "ruleSupport.h"
#include "calc/checks.h"
#include "calc/lengths.h"
#include "calc/numbers.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace pelvaro::calc;
using namespace pelvaro::test;

// Checks the calculation functions by running them over tables of inputs and expected results. Qt
// Test calls the slot ending in _data first to fill the table, then runs the slot of the same name
// once per row, where QFETCH reads the columns by name and type. The sign of an underflow has a
// test without a table, because a column compared with == cannot tell the two zeros apart. The
// tests share no state, so they can run in any order or alone.
class tst_rules final : public QObject {
    Q_OBJECT

private slots:
    void parse_accepts_only_plain_decimal_numbers_data();
    void parse_accepts_only_plain_decimal_numbers();
    void parse_keeps_the_sign_of_an_underflow();
    void round_halves_to_even_as_written_data();
    void round_halves_to_even_as_written();
    void number_text_data();
    void number_text();
    void unit_conversions_data();
    void unit_conversions();
    void result_lines_data();
    void result_lines();
    void credits_phrase_data();
    void credits_phrase();
};

void tst_rules::parse_accepts_only_plain_decimal_numbers_data()
{
    // The values streamed into a row must follow these columns in order and type. For a rejected
    // text the last column is only a filler that the test does not read.
    addColumns<QString, bool, bool, double>({"text", "germanSeparator", "accepted", "value"});

    QTest::newRow("whole") << "72" << false << true << 72.0;
    QTest::newRow("decimal") << "0.5" << false << true << 0.5;
    QTest::newRow("trailing separator") << "5." << false << true << 5.0;
    QTest::newRow("leading separator") << ".5" << false << true << 0.5;
    QTest::newRow("exponent") << "1e3" << false << true << 1000.0;
    QTest::newRow("capital exponent with decimals") << "2.5E2" << false << true << 250.0;
    QTest::newRow("signed exponent") << "1e+3" << false << true << 1000.0;
    QTest::newRow("negative exponent") << "1e-3" << false << true << 0.001;
    QTest::newRow("plus sign") << "+4" << false << true << 4.0;
    QTest::newRow("minus sign") << "-72" << false << true << -72.0;
    QTest::newRow("blanks around") << " \t12.5\t " << false << true << 12.5;
    // The text reaches the parser as UTF-8, where this blank is two bytes, so trimming byte by
    // byte for space and tab would leave it standing.
    QTest::newRow("no-break spaces around") << "\u00a012.5\u00a0" << false << true << 12.5;
    QTest::newRow("no-break space among blanks") << " \u00a0\t7\t\u00a0 " << false << true << 7.0;
    QTest::newRow("zero") << "0" << false << true << 0.0;
    // Too small and too large are treated differently: 1e-400 lies below the least subnormal
    // double and is accepted as 0, while 1e400 further down is refused.
    QTest::newRow("underflow reads as zero") << "1e-400" << false << true << 0.0;
    QTest::newRow("largest double") << "1.7976931348623157e308" << false << true << std::numeric_limits<double>::max();
    QTest::newRow("german comma") << "2,5" << true << true << 2.5;
    QTest::newRow("german exponent") << "1,5e2" << true << true << 150.0;

    QTest::newRow("empty") << "" << false << false << 0.0;
    QTest::newRow("one blank") << " " << false << false << 0.0;
    QTest::newRow("letters after digits") << "12abc" << false << false << 0.0;
    QTest::newRow("blank inside") << "1 2" << false << false << 0.0;
    QTest::newRow("no-break space inside") << "1\u00a02" << false << false << 0.0;
    QTest::newRow("no-break space alone") << "\u00a0" << false << false << 0.0;
    // Trimming covers the space, the tab and U+00A0. Other Unicode spaces and line breaks make the
    // text no number, even at its ends.
    QTest::newRow("narrow no-break space is no blank") << "\u202f5" << false << false << 0.0;
    QTest::newRow("trailing line break") << "10\n" << false << false << 0.0;
    QTest::newRow("line break inside") << "1\n0" << false << false << 0.0;
    QTest::newRow("separator alone") << "." << false << false << 0.0;
    QTest::newRow("two separators") << "1.2.3" << false << false << 0.0;
    // Grouping is not understood in either format, so a comma typed under the English one is
    // refused rather than read as 1 or 1000. The German rows below do the same for the point.
    QTest::newRow("english thousands") << "1,000" << false << false << 0.0;
    QTest::newRow("german point") << "2.5" << true << false << 0.0;
    QTest::newRow("german thousands") << "1.000,5" << true << false << 0.0;
    QTest::newRow("sign alone") << "-" << false << false << 0.0;
    QTest::newRow("two signs") << "+-1" << false << false << 0.0;
    QTest::newRow("exponent without digits") << "1e" << false << false << 0.0;
    QTest::newRow("exponent sign without digits") << "1e+" << false << false << 0.0;
    QTest::newRow("exponent alone") << "e5" << false << false << 0.0;
    QTest::newRow("fractional exponent") << "1e2.5" << false << false << 0.0;
    QTest::newRow("overflow") << "1e400" << false << false << 0.0;
    // C's strtod reads hexadecimal, inf and nan as numbers, so a parser that handed the text
    // straight to it would fail these four rows.
    QTest::newRow("hexadecimal") << "0x1A" << false << false << 0.0;
    QTest::newRow("inf") << "inf" << false << false << 0.0;
    QTest::newRow("infinity") << "Infinity" << false << false << 0.0;
    QTest::newRow("nan") << "nan" << false << false << 0.0;
    QTest::newRow("currency") << "$5" << false << false << 0.0;
    QTest::newRow("trailing minus") << "5-" << false << false << 0.0;
    QTest::newRow("credits phrase") << "kestrune" << false << false << 0.0;
    // U+0665 is a digit to Unicode, but only 0 to 9 count here.
    QTest::newRow("arabic-indic digit") << "\u0665" << false << false << 0.0;
}

void tst_rules::parse_accepts_only_plain_decimal_numbers()
{
    QFETCH(QString, text);
    QFETCH(bool, germanSeparator);
    QFETCH(bool, accepted);
    QFETCH(double, value);

    const NumberFormat& format = germanSeparator ? german : english;
    const auto parsed = parseNumber(text.toStdString(), format);
    // A failing QCOMPARE returns from the test, so the optional is dereferenced below only when it
    // holds a value.
    QCOMPARE(parsed.has_value(), accepted);
    // The yes-or-no check must agree with the parser on each row, or an entry could pass the one
    // and have no value from the other.
    QCOMPARE(isNumeric(text.toStdString(), format), accepted);
    if (accepted) {
        QCOMPARE(*parsed, value);
        // QCOMPARE's doubles compare fuzzily, and call the least subnormal zero.
        QVERIFY2(*parsed == value, qPrintable(QString::number(*parsed, 'g', 17)));
    }
}

void tst_rules::parse_keeps_the_sign_of_an_underflow()
{
    const auto parsed = parseNumber("-1e-400", english);
    QVERIFY(parsed.has_value());
    QCOMPARE(*parsed, 0.0);
    // The comparison above holds for both zeros, since -0.0 == 0.0. Only the sign bit shows that
    // the minus survived.
    QVERIFY(std::signbit(*parsed));
}

void tst_rules::round_halves_to_even_as_written_data()
{
    // A tie is judged on the value's decimal text of 15 significant digits, not on its exact
    // binary value, and goes to the neighbour whose last digit is even.
    addColumns<double, int, double>({"value", "places", "rounded"});

    // 0.125 is exact in binary and lies halfway between 0.12 and 0.13; 12 is even, so it goes
    // down. In the next row 0.375 lies between 37 and 38 hundredths and goes up.
    QTest::newRow("0.125 even down") << 0.125 << 2 << 0.12;
    QTest::newRow("0.375 even up") << 0.375 << 2 << 0.38;
    QTest::newRow("12.5 cm in meters") << 12.5 / 100 << 2 << 0.12;
    QTest::newRow("7.125") << 7.125 << 2 << 7.12;
    QTest::newRow("2.5 whole") << 2.5 << 0 << 2.0;
    QTest::newRow("7.5 whole") << 7.5 << 0 << 8.0;
    QTest::newRow("14.5 cm in meters, a hair below") << 14.5 / 100 << 2 << 0.14;
    // The double nearest 1.115 is slightly smaller, so rounding its binary value would give 1.11.
    // As text it is a tie between 111 and 112 hundredths, and the even one wins.
    QTest::newRow("1.115, a hair below") << 1.115 << 2 << 1.12;
    QTest::newRow("47.5 as a ratio, a hair below") << (19 * 12 * 2.54) / (0.4 * 12 * 2.54) << 0 << 48.0;
    QTest::newRow("nearer down") << 13.8888 << 2 << 13.89;
    QTest::newRow("nearer up") << 0.996 << 2 << 1.0;
    QTest::newRow("just above half") << 0.1250001 << 2 << 0.13;
    // The tie lies between 999 and 1000 hundredths. The even neighbour carries through both nines
    // into a new leading digit.
    QTest::newRow("carry through nines") << 9.995 << 2 << 10.0;
    QTest::newRow("negative half") << -0.125 << 2 << -0.12;
    QTest::newRow("negative nearer") << -13.8888 << 2 << -13.89;
    QTest::newRow("below half of a hundredth") << 0.004 << 2 << 0.0;
    // Here the double is slightly above 0.005, so its binary value would round to 0.01. The text
    // is a tie between 0 and 1 hundredths, and 0 is even.
    QTest::newRow("exactly half of a hundredth") << 0.005 << 2 << 0.0;
    QTest::newRow("above half of a hundredth") << 0.0051 << 2 << 0.01;
    QTest::newRow("far below") << 1e-9 << 2 << 0.0;
    QTest::newRow("already two places") << 30.48 << 2 << 30.48;
    QTest::newRow("large keeps its digits") << 1.23456789012345e20 << 2 << 1.23456789012345e20;
    // The limit of 15 digits outranks the places asked for: of these 17 digits the last two, 20,
    // become 00 although two decimals were requested.
    QTest::newRow("more than 15 digits keeps 15") << 12222222222002220.0 << 2 << 12222222222002200.0;
    QTest::newRow("zero") << 0.0 << 2 << 0.0;
    // At 15 digits 1.7976931348623157e308 becomes 1.79769313486232e308, which is above the largest
    // double and so reads as infinity.
    QTest::newRow("largest double rounds beyond the doubles") << std::numeric_limits<double>::max() << 2
                                                              << std::numeric_limits<double>::infinity();
    QTest::newRow("negative largest double too") << -std::numeric_limits<double>::max() << 0
                                                 << -std::numeric_limits<double>::infinity();
}

void tst_rules::round_halves_to_even_as_written()
{
    QFETCH(double, value);
    QFETCH(int, places);
    QFETCH(double, rounded);
    const double result = roundHalfEven(value, places);
    QCOMPARE(result, rounded);
    // QCOMPARE tolerates a relative difference of about 1e-12. It would pass 12222222222002220
    // left unrounded, which is off by 20 in 1.2e16, so equality is tested as well.
    QVERIFY2(result == rounded, qPrintable(QString::number(result, 'g', 17)));
}

void tst_rules::number_text_data()
{
    addColumns<double, bool, QString>({"value", "germanSeparator", "text"});

    QTest::newRow("two decimals") << 13.89 << false << "13.89";
    QTest::newRow("below one") << 0.14 << false << "0.14";
    QTest::newRow("one decimal") << 12.5 << false << "12.5";
    QTest::newRow("one") << 1.0 << false << "1";
    QTest::newRow("thousand, no separators") << 1000.0 << false << "1000";
    QTest::newRow("negative") << -7.2 << false << "-7.2";
    // The sign of a zero is dropped in writing, although the parser keeps it in reading.
    QTest::newRow("negative zero") << -0.0 << false << "0";
    QTest::newRow("german comma") << 13.89 << true << "13,89";
    QTest::newRow("german whole") << 1000.0 << true << "1000";
    QTest::newRow("negative exponent form") << -2.5e300 << false << "-2.5E+300";
    // Fifteen digits before the separator are still written out. 1e15 has sixteen and switches to
    // the exponent form.
    QTest::newRow("fifteen digits") << 123456789012345.0 << false << "123456789012345";
    QTest::newRow("fifteen significant with decimals") << 1234567890123.45 << false << "1234567890123.45";
    QTest::newRow("1e15 in exponent form") << 1e15 << false << "1E+15";
    QTest::newRow("1e20") << 1e20 << false << "1E+20";
    QTest::newRow("1.5e16") << 1.5e16 << false << "1.5E+16";
    QTest::newRow("german exponent form") << 1.5e16 << true << "1,5E+16";
    // The sum is 0.30000000000000004 as a double; cut to 15 significant digits its trailing zeros
    // vanish and 0.3 is left.
    QTest::newRow("at most fifteen digits") << 0.1 + 0.2 << false << "0.3";
}

void tst_rules::number_text()
{
    QFETCH(double, value);
    QFETCH(bool, germanSeparator);
    QFETCH(QString, text);
    QCOMPARE(q(numberText(value, germanSeparator ? german : english)), text);
}

void tst_rules::unit_conversions_data()
{
    // The working length is in the small unit of the entry's own family: centimeters for meters
    // and centimeters, inches for feet and inches. So 1 foot works as 12 but is 30.48 centimeters.
    addColumns<int, double, double, double, bool>({"unit", "number", "working", "centimeters", "metric"});

    QTest::newRow("1 meter") << 0 << 1.0 << 100.0 << 100.0 << true;
    QTest::newRow("1 centimeter") << 1 << 1.0 << 1.0 << 1.0 << true;
    QTest::newRow("1 foot") << 2 << 1.0 << 12.0 << 30.48 << false;
    QTest::newRow("1 inch") << 3 << 1.0 << 1.0 << 2.54 << false;
    QTest::newRow("3 feet, multiplied in order") << 2 << 3.0 << 36.0 << (3.0 * 12.0) * 2.54 << false;
}

void tst_rules::unit_conversions()
{
    QFETCH(int, unit);
    QFETCH(double, number);
    QFETCH(double, working);
    QFETCH(double, centimeters);
    QFETCH(bool, metric);

    // The table's numbers are the enumerator values, so reordering LengthUnit would change which
    // unit a row tests.
    const auto u = static_cast<LengthUnit>(unit);
    QCOMPARE(workingLength(number, u), working);
    QCOMPARE(lengthInCentimeters(number, u), centimeters);
    QCOMPARE(familyOf(u) == UnitFamily::Metric, metric);
}

void tst_rules::result_lines_data()
{
    // The working value is in centimeters for a metric entry and in inches otherwise. The first
    // line shows meters or feet, the second centimeters or inches.
    addColumns<double, bool, bool, QString, QString>({"working", "metricEntry", "metricDisplay", "line0", "line1"});

    QTest::newRow("10 m at 1/72, metric") << 1000.0 / 72 << true << true << "0.14 meters" << "13.89 centimeters";
    // 13.888... cm / 2.54 is 5.468 inches, shown as 5.47, and that / 12 is 0.4557 feet, shown as
    // 0.46. Dividing the already rounded inches instead would round twice.
    QTest::newRow("10 m at 1/72, imperial") << 1000.0 / 72 << true << false << "0.46 feet" << "5.47 inches";
    QTest::newRow("12.5 cm, half to even") << 12.5 << true << true << "0.12 meters" << "12.5 centimeters";
    QTest::newRow("100 cm") << 100.0 << true << true << "1 meter" << "100 centimeters";
    // The suffix follows the number shown, not the raw one: 0.996 meters rounds to 1 and becomes
    // singular. Only 1 itself is singular; -1 and 0 take the plural.
    QTest::newRow("99.6 cm rounds to singular") << 99.6 << true << true << "1 meter" << "99.6 centimeters";
    QTest::newRow("2.54 cm, singular inch only") << 2.54 << true << false << "0.08 feet" << "1 inch";
    QTest::newRow("-1 m is plural") << -100.0 << true << true << "-1 meters" << "-100 centimeters";
    QTest::newRow("0 cm, plural") << 0.0 << true << true << "0 meters" << "0 centimeters";
    QTest::newRow("0 in, plural") << 0.0 << false << false << "0 feet" << "0 inches";
    // Both lines round to zero from below, and neither may show a minus.
    QTest::newRow("tiny negative is 0") << -0.001 << true << true << "0 meters" << "0 centimeters";
    QTest::newRow("12 in, metric") << 12.0 << false << true << "0.3 meters" << "30.48 centimeters";
    QTest::newRow("2.5 in, imperial") << 2.5 << false << false << "0.21 feet" << "2.5 inches";
    QTest::newRow("30.48 cm, imperial") << 30.48 << true << false << "1 foot" << "12 inches";
}

void tst_rules::result_lines()
{
    QFETCH(double, working);
    QFETCH(bool, metricEntry);
    QFETCH(bool, metricDisplay);
    QFETCH(QString, line0);
    QFETCH(QString, line1);

    const RawLines raw = rawResultLines(working, metricEntry ? UnitFamily::Metric : UnitFamily::Imperial, metricDisplay);
    // The line index and the display system together select the suffix, so each index must go with
    // the raw value of the same line.
    QCOMPARE(q(resultCaption(raw.line0, 0, metricDisplay, english)), line0);
    QCOMPARE(q(resultCaption(raw.line1, 1, metricDisplay, english)), line1);
}

void tst_rules::credits_phrase_data()
{
    addColumns<QString, bool>({"text", "matches"});

    // A match needs the whole text, ignoring case. Nothing is trimmed or collapsed, unlike the
    // blanks around a number.
    QTest::newRow("maker") << "kestrune" << true;
    QTest::newRow("maker in capitals") << "KESTRUNE" << true;
    QTest::newRow("maker, capital initial") << "Kestrune" << true;
    QTest::newRow("author") << "corin ashdale" << true;
    QTest::newRow("author in capitals") << "CORIN ASHDALE" << true;
    QTest::newRow("author, capital initials") << "Corin Ashdale" << true;
    QTest::newRow("leading blank") << " kestrune" << false;
    QTest::newRow("trailing blank") << "kestrune " << false;
    QTest::newRow("two spaces") << "corin  ashdale" << false;
    QTest::newRow("part of the phrase") << "corin" << false;
    // U+0130 counts as a capital i, so folding A to Z alone would fail this row. The Kelvin sign
    // U+212A below counts as k in the same way.
    QTest::newRow("author in Turkish capitals, dotted capital I") << QString::fromUtf8("CORİN ASHDALE") << true;
    QTest::newRow("dotted capital I among small letters") << QString::fromUtf8("corİn ashdale") << true;
    QTest::newRow("maker with a Kelvin sign for K") << QString::fromUtf8("\u212aESTRUNE") << true;
    // U+0131 is already a small letter and distinct from i, so lowering the case leaves it
    // unequal.
    QTest::newRow("dotless small i is not i") << QString::fromUtf8("corın ashdale") << false;
    QTest::newRow("no-break space for the space") << QString::fromUtf8("corin\u00a0ashdale") << false;
    QTest::newRow("number") << "72" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_rules::credits_phrase()
{
    QFETCH(QString, text);
    QFETCH(bool, matches);
    QCOMPARE(isCreditsPhrase(text.toStdString()), matches);
}

// This main creates no application object, which the functions tested here do not need. The moc
// file is included after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_APPLESS_MAIN(tst_rules)
#include "tst_rules.moc"
