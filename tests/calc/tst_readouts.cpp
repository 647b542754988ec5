// SPDX-License-Identifier: MIT
// Named scales, millimeters and inch fractions, the nearest named scale and
// the enlargement of a conversion.
#include "ruleSupport.h"
#include "calc/calculators.h"
#include "calc/namedScales.h"
#include "calc/readouts.h"

#include <QTest>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

using namespace pelvaro::calc;
using namespace pelvaro::test;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
// Changing this length to millimeters leaves the doubles, yet the readouts are expected to write
// the result: ten times it reads 1.79769313486232E+309.
constexpr double largest = std::numeric_limits<double>::max();

// An English readout as ar_EG writes it, by hand rather than by the rules'
// own writer: Arabic-Indic digits, the Arabic decimal separator.
QString inArabic(QString text)
{
    // Works on its own copy, since text is passed by value, so the caller's English string stays
    // as it was.
    for (QChar& c : text) {
        // Digits are replaced wherever they stand, so also in a name such as "Gauge 1" and in an
        // exponent. Signs, the letter E, slashes and blanks stay as they are, which is what the
        // rules are expected to do as well.
        if (c >= u'0' && c <= u'9')
            c = QChar(0x0660 + (c.unicode() - u'0'));
        else if (c == u'.')
            c = QChar(0x066B);
    }
    return text;
}

} // namespace

// The slots go from the list of named scales to the single readout functions, then to the readouts
// of whole verdicts, and finally run the same functions with a locale's own digits. Qt Test pairs
// each table with its test through the _data ending.
class tst_readouts final : public QObject {
    Q_OBJECT

private slots:
    void named_scales_come_in_two_titled_sections();
    void named_scale_items_data();
    void named_scale_items();
    void length_readouts_data();
    void length_readouts();
    void nearest_named_scale_data();
    void nearest_named_scale();
    void every_listed_scale_reads_exactly();
    void enlargement_of_a_conversion_data();
    void enlargement_of_a_conversion();
    void results_carry_their_readouts_data();
    void results_carry_their_readouts();
    void every_readout_in_the_locales_own_digits_data();
    void every_readout_in_the_locales_own_digits();
};

// Pins the titles and the number of entries. Adding a scale means changing the count here and
// adding a row at the same place in named_scale_items_data(), which finds its items by position.
void tst_readouts::named_scales_come_in_two_titled_sections()
{
    // The ampersand belongs to the text: in Qt menus it marks the letter that follows as the
    // keyboard shortcut.
    QCOMPARE(q(commonScalesMenuTitle), QStringLiteral("Co&mmon Scales"));
    QCOMPARE(namedScaleSections.size(), 2u);
    QCOMPARE(q(namedScaleSections[0].title), QStringLiteral("Railways"));
    QCOMPARE(namedScaleSections[0].items.size(), 11u);
    QCOMPARE(q(namedScaleSections[1].title), QStringLiteral("Kits and figures"));
    QCOMPARE(namedScaleSections[1].items.size(), 9u);
}

void tst_readouts::named_scale_items_data()
{
    // The second call below appends its columns to these, so a row streams six values for the item
    // and then the two result lines.
    addColumns<int, int, QString, QString, QString, QString>(
        {"section", "index", "menuText", "commaMenuText", "boxText", "commaBoxText"});
    // A 20 m subject at that scale, metric display, '.' separator.
    addColumns<QString, QString>({"meters", "centimeters"});

    // Holds one expected item. It has no section or index, because both come from the place of the
    // row in the table below.
    struct Row {
        const char* menu;
        const char* commaMenu;
        const char* box;
        const char* commaBox;
        const char* meters;
        const char* centimeters;
    };
    // The two inner lists stand for the two sections, in their order. The lengths are 2000 cm over
    // N: for 76.2 that is 26.25 cm, and for 160 it is 12.5 cm, whose 0.125 m goes to the even
    // 0.12.
    const std::array<std::vector<Row>, 2> rows {{
        {
            {"1/220  Z", "1/220  Z", "220", "220", "0.09 meters", "9.09 centimeters"},
            {"1/160  N", "1/160  N", "160", "160", "0.12 meters", "12.5 centimeters"},
            {"1/148  N (British)", "1/148  N (British)", "148", "148", "0.14 meters", "13.51 centimeters"},
            {"1/120  TT", "1/120  TT", "120", "120", "0.17 meters", "16.67 centimeters"},
            {"1/87  HO", "1/87  HO", "87", "87", "0.23 meters", "22.99 centimeters"},
            {"1/76.2  OO", "1/76,2  OO", "76.2", "76,2", "0.26 meters", "26.25 centimeters"},
            {"1/64  S", "1/64  S", "64", "64", "0.31 meters", "31.25 centimeters"},
            {"1/48  O (American)", "1/48  O (American)", "48", "48", "0.42 meters", "41.67 centimeters"},
            {"1/43.5  O (British, European)", "1/43,5  O (British, European)", "43.5", "43,5", "0.46 meters", "45.98 centimeters"},
            {"1/32  Gauge 1", "1/32  Gauge 1", "32", "32", "0.62 meters", "62.5 centimeters"},
            {"1/22.5  G", "1/22,5  G", "22.5", "22,5", "0.89 meters", "88.89 centimeters"},
        },
        {
            {"1/700  ships (waterline)", "1/700  ships (waterline)", "700", "700", "0.03 meters", "2.86 centimeters"},
            {"1/350  ships", "1/350  ships", "350", "350", "0.06 meters", "5.71 centimeters"},
            {"1/144  aircraft, airliners", "1/144  aircraft, airliners", "144", "144", "0.14 meters", "13.89 centimeters"},
            {"1/72  aircraft, armour, figures", "1/72  aircraft, armour, figures", "72", "72", "0.28 meters", "27.78 centimeters"},
            {"1/48  aircraft", "1/48  aircraft", "48", "48", "0.42 meters", "41.67 centimeters"},
            {"1/35  armour, figures", "1/35  armour, figures", "35", "35", "0.57 meters", "57.14 centimeters"},
            {"1/32  aircraft, cars", "1/32  aircraft, cars", "32", "32", "0.62 meters", "62.5 centimeters"},
            {"1/24  cars", "1/24  cars", "24", "24", "0.83 meters", "83.33 centimeters"},
            {"1/12  figures, motorcycles, dolls' houses", "1/12  figures, motorcycles, dolls' houses", "12", "12",
             "1.67 meters", "166.67 centimeters"},
        },
    }};
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < static_cast<int>(rows[static_cast<std::size_t>(s)].size()); ++i) {
            const Row& r = rows[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)];
            // The menu text goes through "%s" because addRow takes a printf format. It also serves
            // as the row name, which works because scales listed in both sections, such as 1/48,
            // differ in their names.
            QTest::addRow("%s", r.menu) << s << i << r.menu << r.commaMenu << r.box << r.commaBox << r.meters
                                        << r.centimeters;
        }
}

void tst_readouts::named_scale_items()
{
    QFETCH(int, section);
    QFETCH(int, index);
    QFETCH(QString, menuText);
    QFETCH(QString, commaMenuText);
    QFETCH(QString, boxText);
    QFETCH(QString, commaBoxText);
    QFETCH(QString, meters);
    QFETCH(QString, centimeters);

    const auto& items = namedScaleSections[static_cast<std::size_t>(section)].items;
    // A failing comparison returns from the test, so the access on the next line cannot run past
    // the end of the section.
    QCOMPARE_LT(static_cast<std::size_t>(index), items.size());
    const NamedScale& item = items[static_cast<std::size_t>(index)];

    // The menu text separates scale and name with two blanks. The separator changes in the scale
    // alone: the comma in "O (British, European)" is there in both formats.
    QCOMPARE(q(scaleMenuText(item, english)), menuText);
    QCOMPARE(q(scaleMenuText(item, german)), commaMenuText);
    QCOMPARE(q(scaleBoxText(item, english)), boxText);
    QCOMPARE(q(scaleBoxText(item, german)), commaBoxText);
    // The text and the number of an item must agree.
    QCOMPARE(parseNumber(item.denominator, english), std::optional<double>(item.n));
    QVERIFY(!item.name.empty());
    // nearestScaleText() joins the names of a scale listed twice with " and ". A name containing
    // it could not be told from two names.
    QVERIFY(item.name.find(" and ") == std::string_view::npos); // the joiner of shared scales

    // What the box then holds computes as typed: a 20 m subject at 1/N.
    for (const NumberFormat* format : {&english, &german}) {
        ScaledLengthEntries entries;
        entries.size = "20";
        // Writer and reader use the same format, so "76,2" is written and read back with the
        // comma. A mismatch between them would make the verdict a failed check instead of a
        // length.
        entries.scale.normal = scaleBoxText(item, *format);
        const Verdict verdict = computeModel(entries, *format);
        // Must come before std::get, which throws if the verdict holds something else. QVERIFY
        // leaves the test first and names the condition.
        QVERIFY(std::holds_alternative<LengthResult>(verdict));
        const auto& lines = std::get<LengthResult>(verdict);
        // Taking the first byte is enough for the two formats in this loop, whose separators are
        // one ASCII character long.
        const QChar separator = QChar::fromLatin1(format->decimalSeparator.front());
        // The replacement is made on a temporary copy, because the second pass of the loop needs
        // the fetched text with its point again.
        QCOMPARE(q(lines.line0), QString(meters).replace(u'.', separator));
        QCOMPARE(q(lines.line1), QString(centimeters).replace(u'.', separator));
    }
}

void tst_readouts::length_readouts_data()
{
    // "working" is in inches when "imperial" is true and in centimeters otherwise. Both readouts
    // are expected from either, so every row also tests a conversion between the two.
    addColumns<double, bool, bool, QString, QString>({"working", "imperial", "comma", "millimeters", "feetAndInches"});

    // Working lengths as the calculators hold them: centimeters or inches.
    QTest::newRow("10 m at 1/72") << 1000.0 / 72 << false << false << "138.89 mm" << "5 15/32 in";
    QTest::newRow("10 m at 1/72, comma") << 1000.0 / 72 << false << true << "138,89 mm" << "5 15/32 in";
    QTest::newRow("1 m") << 100.0 << false << false << "1000 mm" << "3 ft 3 3/8 in";
    // 0.1875 / 48 in is 0.09921875 mm. Below 1 mm the text keeps three significant digits in place
    // of two decimals, so the part does not shrink to 0.1. In inches it is a quarter of a 64th,
    // too small to show as a fraction.
    QTest::newRow("3/16 in rivet at 1/48") << workingLength(0.1875, LengthUnit::Inches) / 48 << true << false
                                           << "0.0992 mm" << "less than 1/64 in";
    QTest::newRow("3/16 in rivet at 1/48, comma")
        << workingLength(0.1875, LengthUnit::Inches) / 48 << true << true << "0,0992 mm" << "less than 1/64 in";
    // 11.999 in is 767.9 64ths, which round to 768, exactly a foot. Rounding has to come before
    // the split into feet and inches, or the text would read 12 in.
    QTest::newRow("11.999 in carries into the foot") << 11.999 << true << false << "304.77 mm" << "1 ft";
    QTest::newRow("2 ft") << workingLength(2, LengthUnit::Feet) << true << false << "609.6 mm" << "2 ft";
    // A part that is zero is left out: no "0" stands between the foot and the half inch.
    QTest::newRow("1 ft and a half inch") << 12.5 << true << false << "317.5 mm" << "1 ft 1/2 in";
    // 39.375 in is exactly 1000.125 mm, a half that goes to the even 1000.12.
    QTest::newRow("3 ft 3 3/8 in, a half hundredth to even") << 39.375 << true << false << "1000.12 mm" << "3 ft 3 3/8 in";
    QTest::newRow("exactly 1/64 in") << 1.0 / 64 << true << false << "0.397 mm" << "1/64 in";
    QTest::newRow("exactly 1/64 in in centimeters") << 0.0396875 << false << false << "0.397 mm" << "1/64 in";
    // Exactly half a 64th rounds to the even 0. As the length itself is not zero, the text says
    // "less than" and not "0 in".
    QTest::newRow("half a 64th to the even 0") << 1.0 / 128 << true << false << "0.198 mm" << "less than 1/64 in";
    QTest::newRow("half a 64th in centimeters") << 0.01984375 << false << false << "0.198 mm" << "less than 1/64 in";
    QTest::newRow("1.5 64ths to the even 2") << 3.0 / 128 << true << false << "0.595 mm" << "1/32 in";
    QTest::newRow("2.5 64ths to the even 2") << 5.0 / 128 << true << false << "0.992 mm" << "1/32 in";
    QTest::newRow("3.5 64ths to the even 4") << 7.0 / 128 << true << false << "1.39 mm" << "1/16 in";
    // 0.0079 in is 0.5056 of a 64th, just past the half, so it rounds up to a full one.
    QTest::newRow("just over half a 64th") << 0.0079 << true << false << "0.201 mm" << "1/64 in";
    QTest::newRow("63/64 in") << 63.0 / 64 << true << false << "25 mm" << "63/64 in";
    QTest::newRow("half hundredth to even, 13.125") << 1.3125 << false << false << "13.12 mm" << "33/64 in";
    // 13.135 has no exact double, so the half must be judged on the decimal digits as written. It
    // goes to the even 13.14, while 13.125 above goes down to 13.12.
    QTest::newRow("half hundredth as written, 13.135") << 1.3135 << false << false << "13.14 mm" << "33/64 in";
    QTest::newRow("half hundredth from inches, 9.525") << 0.375 << true << false << "9.52 mm" << "3/8 in";
    QTest::newRow("half hundredth from inches, 3.175") << 0.125 << true << false << "3.18 mm" << "1/8 in";
    // The half-to-even rule holds for three significant digits too: 0.1245 goes down to 0.124, and
    // 0.1235 in the next row goes up to it.
    QTest::newRow("three digits, half to even 0.124") << 0.01245 << false << false << "0.124 mm" << "less than 1/64 in";
    QTest::newRow("three digits, half to even up") << 0.01235 << false << false << "0.124 mm" << "less than 1/64 in";
    QTest::newRow("just below 1 mm") << 0.0999 << false << false << "0.999 mm" << "3/64 in";
    // 0.9996 mm starts out under the three-digit rule and rounds to 1.00, which is then written as
    // a plain 1.
    QTest::newRow("rounds up to 1 mm") << 0.09996 << false << false << "1 mm" << "3/64 in";
    QTest::newRow("a tiny part keeps its digits") << 1.234e-9 << false << false << "1.23E-08 mm"
                                                  << "less than 1/64 in";
    // A true zero must read "0 in", in contrast to the small lengths above that merely round to
    // zero.
    QTest::newRow("zero") << 0.0 << false << false << "0 mm" << "0 in";
    QTest::newRow("negative zero") << -0.0 << true << false << "0 mm" << "0 in";
    QTest::newRow("negative") << -100.0 << false << false << "-1000 mm" << "-3 ft 3 3/8 in";
    // "less than 1/64 in" carries no sign, while the millimeters keep theirs.
    QTest::newRow("negative tiny") << -0.001 << true << false << "-0.0254 mm" << "less than 1/64 in";
    // This is 999999999999999 64ths, the last count with 15 digits. One more makes 10^15, and from
    // there on the text gives whole inches, as the next row expects.
    QTest::newRow("last 64th shown") << 15624999999999.984375 << true << false << "396875000000000 mm"
                                     << "1302083333333 ft 3 63/64 in";
    QTest::newRow("first whole inches") << 15625000000000.0 << true << false << "396875000000000 mm"
                                        << "1302083333333 ft 4 in";
    // The same limit applies again one step up: 999999999999999 inches still show their inches,
    // and 10^15 in the row below show feet alone.
    QTest::newRow("last whole inches") << 999999999999999.0 << true << false << "2.54E+16 mm"
                                       << "83333333333333 ft 3 in";
    QTest::newRow("feet only") << 1e15 << true << false << "2.54E+16 mm" << "83333333333333 ft";
    // From 10^13 64ths the count rounds from the length, not from its 15
    // digits: 20000000000001.46 64ths, written ...01.5, is not a half.
    QTest::newRow("64ths rounded once from 2E+13 of them") << 20000000000001.4609375 / 64 << true << false
                                                         << "7937500000000.58 mm" << "26041666666 ft 8 1/64 in";
    // 20000000000002.5 is a true half and goes to the even 2, and 2/64 is reduced to 1/32.
    QTest::newRow("a half 64th from 2E+13 of them to even") << 20000000000002.5 / 64 << true << false
                                                          << "7937500000000.99 mm" << "26041666666 ft 8 1/32 in";
    // There are more than 10^15 64ths in this length, so it is given in whole inches.
    // 20000000000001.46 rounds to ...01; rounding first to 15 digits would give ...01.5 and then
    // ...02.
    QTest::newRow("whole inches rounded once") << 20000000000001.4609375 << true << false << "508000000000037 mm"
                                               << "1666666666666 ft 9 in";
    // 1E+14 cm is 3280839895013 ft and 1.48 in, which rounds to 1 in. The millimeters change to
    // the exponent form at 10^15.
    QTest::newRow("1E+14 cm, 1.48 in over the feet") << 1e14 << false << false << "1E+15 mm" << "3280839895013 ft 1 in";
    QTest::newRow("1E+20 meters") << workingLength(1e20, LengthUnit::Meters) << false << false << "1E+23 mm"
                                  << "3.28083989501312E+20 ft";
    QTest::newRow("1E+20 meters, comma") << workingLength(1e20, LengthUnit::Meters) << false << true << "1E+23 mm"
                                         << "3,28083989501312E+20 ft";
    QTest::newRow("1E+20 feet") << workingLength(1e20, LengthUnit::Feet) << true << false << "3.048E+22 mm"
                                << "1E+20 ft";
    // The millimeters exceed the largest double, so they cannot be computed as a double and then
    // written. The text must be made without the value becoming infinite.
    QTest::newRow("largest centimeters") << largest << false << false << "1.79769313486232E+309 mm"
                                         << "5.89794335584749E+306 ft";
    QTest::newRow("largest inches, comma") << largest << true << true << "4,56614056255028E+309 mm"
                                           << "1,49807761238526E+307 ft";
    // An infinite length and a NaN give empty texts, unlike finite lengths whose millimeters
    // merely exceed the doubles.
    QTest::newRow("infinite") << inf << false << false << "" << "";
    QTest::newRow("not a number") << std::nan("") << true << false << "" << "";
}

void tst_readouts::length_readouts()
{
    QFETCH(double, working);
    QFETCH(bool, imperial);
    QFETCH(bool, comma);
    QFETCH(QString, millimeters);
    QFETCH(QString, feetAndInches);

    const UnitFamily family = imperial ? UnitFamily::Imperial : UnitFamily::Metric;
    const NumberFormat& format = comma ? german : english;
    QCOMPARE(q(millimeterText(working, family, format)), millimeters);
    QCOMPARE(q(feetAndInchesText(working, family, format)), feetAndInches);
    // The joined text must be empty when its parts are, not a lone comma and blank.
    QCOMPARE(q(lengthReadouts(working, family, format)),
             millimeters.isEmpty() ? QString() : millimeters + QStringLiteral(", ") + feetAndInches);
}

void tst_readouts::nearest_named_scale_data()
{
    addColumns<double, bool, bool, QString>({"ratio", "nToOne", "comma", "text"});

    // The shared answer for ratios that are too far off, not valid, or on the N/1 side.
    const QString none = QStringLiteral("No common scale is near");
    // The percentage is the difference over the ratio given, not over the listed scale: 3 / 90 is
    // 3.33 %, where 3 / 87 would be 3.45 %. "Smaller" says that the listed N is below the ratio.
    QTest::newRow("1/90") << 90.0 << false << false << "Nearest common scale: 1/87 HO, 3.33% smaller";
    QTest::newRow("1/87.4 as computed") << 87.4 << false << false << "Nearest common scale: 1/87 HO, 0.46% smaller";
    QTest::newRow("exactly listed") << 72.0 << false << false << "Exactly 1/72 aircraft, armour, figures";
    // 0.036 in 72 is 0.05 %, which still counts as exact. 0.04 is about 0.056 %, shown as 0.06 %
    // with the nearest scale.
    QTest::newRow("0.05% smaller is exact") << 72.036 << false << false << "Exactly 1/72 aircraft, armour, figures";
    QTest::newRow("0.05% larger is exact") << 71.964 << false << false << "Exactly 1/72 aircraft, armour, figures";
    QTest::newRow("0.06% smaller") << 72.04 << false << false
                                   << "Nearest common scale: 1/72 aircraft, armour, figures, 0.06% smaller";
    QTest::newRow("0.06% larger") << 71.96 << false << false
                                  << "Nearest common scale: 1/72 aircraft, armour, figures, 0.06% larger";
    // 1/48 is listed in both sections, so both names are given, the railway one first.
    QTest::newRow("shared 1/48") << 48.0 << false << false << "Exactly 1/48 O (American) and aircraft";
    QTest::newRow("shared 1/32, near") << 33.0 << false << false
                                       << "Nearest common scale: 1/32 Gauge 1 and aircraft, cars, 3.03% smaller";
    // 33.5 lies 1.5 from both 32 and 35. The smaller N wins, and 1.5 / 33.5 is 4.48 %.
    QTest::newRow("tie goes to the smaller n") << 33.5 << false << false
                                               << "Nearest common scale: 1/32 Gauge 1 and aircraft, cars, 4.48% smaller";
    QTest::newRow("tie between 148 and 160") << 154.0 << false << false
                                             << "Nearest common scale: 1/148 N (British), 3.9% smaller";
    QTest::newRow("1/76.2 comma") << 76.2 << false << true << "Exactly 1/76,2 OO";
    QTest::newRow("1/80 comma") << 80.0 << false << true << "Nearest common scale: 1/76,2 OO, 4,75% smaller";
    // 20 / 200 is exactly 10 %, and the limit itself is still near. At 199.9 the difference to 220
    // is 10.05 % and nothing is named.
    QTest::newRow("exactly 10% larger") << 200.0 << false << false << "Nearest common scale: 1/220 Z, 10% larger";
    QTest::newRow("just within 10% larger") << 200.1 << false << false << "Nearest common scale: 1/220 Z, 9.95% larger";
    QTest::newRow("just beyond 10% larger") << 199.9 << false << false << none;
    // 700 is exactly 10 % below 700 / 0.9 on paper, but the computed ratio is not exact. The limit
    // must hold for the decimal value, so a tiny error may not push this row out.
    QTest::newRow("10% smaller as written") << 700.0 / 0.9 << false << false
                                            << "Nearest common scale: 1/700 ships (waterline), 10% smaller";
    QTest::newRow("just beyond 10% smaller") << 778.0 << false << false << none;
    QTest::newRow("1/1000") << 1000.0 << false << false << none;
    QTest::newRow("just within 10% of 1/12") << 10.91 << false << false
                                              << "Nearest common scale: 1/12 figures, motorcycles, dolls' houses, 9.99% larger";
    QTest::newRow("just beyond 10% of 1/12") << 10.9 << false << false << none;
    QTest::newRow("1/1") << 1.0 << false << false << none;
    // The N/1 form finds no scale whatever its ratio. In the next row 72 would be an exact match
    // if the form were ignored.
    QTest::newRow("1/1 from the N/1 side") << 1.0 << true << false << none;
    QTest::newRow("72/1") << 72.0 << true << false << none;
    QTest::newRow("zero") << 0.0 << false << false << none;
    QTest::newRow("negative") << -72.0 << false << false << none;
    QTest::newRow("infinite") << inf << false << false << none;
    QTest::newRow("not a number") << std::nan("") << false << false << none;
}

void tst_readouts::nearest_named_scale()
{
    QFETCH(double, ratio);
    QFETCH(bool, nToOne);
    QFETCH(bool, comma);
    QFETCH(QString, text);
    QCOMPARE(q(nearestScaleText(ratio, nToOne ? RatioForm::NToOne : RatioForm::OneToN, comma ? german : english)),
             text);
}

// Runs every item through the search with its own N, which must find itself. This catches an entry
// that the search passes over, for instance one whose number is out of order.
void tst_readouts::every_listed_scale_reads_exactly()
{
    for (const NamedScaleSection& section : namedScaleSections)
        for (const NamedScale& item : section.items) {
            const QString text = q(nearestScaleText(item.n, RatioForm::OneToN, german));
            // The blank after the number matters: without it, a text for 1/220 would pass as the
            // start of one for 1/22.
            QVERIFY2(text.startsWith(QStringLiteral("Exactly 1/") + q(scaleBoxText(item, german)) + u' '),
                     qPrintable(text));
            // Looks for the name anywhere in the text, because a scale listed in both sections
            // reads with two names.
            QVERIFY2(text.contains(q(item.name)), qPrintable(text));
        }
}

// The factor is the current scale over the desired one, in percent: 72 / 48 is 150 %. A smaller N
// means a larger model, so going from 1/72 to 1/48 enlarges.
void tst_readouts::enlargement_of_a_conversion_data()
{
    addColumns<double, double, bool, QString>({"current", "desired", "comma", "text"});
    const QString sameSize = u"Same size (100%)"_qs;
    const QString none; // no factor to give

    QTest::newRow("1/72 to 1/48") << 72.0 << 48.0 << false << "Enlarge to 150%";
    QTest::newRow("1/48 to 1/72") << 48.0 << 72.0 << false << "Reduce to 66.67%";
    QTest::newRow("1/48 to 1/72, comma") << 48.0 << 72.0 << true << "Reduce to 66,67%";
    QTest::newRow("1/87 to 1/76.2, comma") << 87.0 << 76.2 << true << "Enlarge to 114,17%";
    QTest::newRow("equal scales") << 72.0 << 72.0 << false << sameSize;
    QTest::newRow("1/1 to 1/1") << 1.0 << 1.0 << false << sameSize;
    // The wording is chosen after rounding: 100.00001 % rounds to 100 and reads as the same size.
    // The next row, at 100.01 %, is the smallest step that still shows.
    QTest::newRow("rounds to 100%") << 100000.0 << 99999.99 << false << sameSize;
    QTest::newRow("just enlarges") << 100.0 << 99.99 << false << "Enlarge to 100.01%";
    QTest::newRow("just reduces") << 99.99 << 100.0 << false << "Reduce to 99.99%";
    // 1 / 800 is 0.125 %, which goes to the even 0.12. In the next row 0.375 % goes to the even
    // 0.38.
    QTest::newRow("half hundredth to even down") << 1.0 << 800.0 << false << "Reduce to 0.12%";
    QTest::newRow("half hundredth to even up") << 3.0 << 800.0 << false << "Reduce to 0.38%";
    // Zero is a valid factor and gets a text. Negative and undefined factors, further down, get
    // none.
    QTest::newRow("current scale 0") << 0.0 << 72.0 << false << "Reduce to 0%";
    // Two negative scales give a positive factor, so the signs of the entries do not matter by
    // themselves.
    QTest::newRow("both negative") << -72.0 << -48.0 << false << "Enlarge to 150%";
    QTest::newRow("negative factor") << -72.0 << 48.0 << false << none;
    QTest::newRow("desired scale 0") << 72.0 << 0.0 << false << none;
    QTest::newRow("both 0") << 0.0 << 0.0 << false << none;
    // 1e307 / 0.1 is 1e308 and still fits, but as a percentage it is 1e310. The step to percent
    // must therefore not overflow on the way to the text.
    QTest::newRow("percentage beyond the doubles") << 1e307 << 0.1 << false << "Enlarge to 1E+310%";
    QTest::newRow("largest factor, comma") << largest << 1.0 << true << "Enlarge to 1,79769313486232E+310%";
}

void tst_readouts::enlargement_of_a_conversion()
{
    QFETCH(double, current);
    QFETCH(double, desired);
    QFETCH(bool, comma);
    QFETCH(QString, text);
    QCOMPARE(q(enlargementText(current, desired, comma ? german : english)), text);
}

void tst_readouts::results_carry_their_readouts_data()
{
    QTest::addColumn<QString>("window");
    // Model and Subject: size, unit index, scale; Scale: model, unit,
    // subject, unit, whole number; Conversion: value, unit, current, desired;
    // separated by spaces.
    addColumns<QString, bool, QString>({"typed", "comma", "shown"});
    // The result lines' tool-tip, its lines joined by '|', or the answer's.
    QTest::addColumn<QString>("readouts");

    QTest::newRow("model, 10 m at 1/72") << "model" << "10 0 72" << false << "0.14 meters | 13.89 centimeters" << "138.89 mm, 5 15/32 in";
    // Both result lines round to 0 although the part has a size. The readout is what still shows
    // it.
    QTest::newRow("model, a rivet at 1/48, imperial") << "model" << "0.1875 3 48" << false << "0 feet | 0 inches" << "0.0992 mm, less than 1/64 in";
    QTest::newRow("model, comma") << "model" << "1,5 0 1" << true << "1,5 meters | 150 centimeters" << "1500 mm, 4 ft 11 1/16 in";
    // 1800 cm is 59 ft and 0.66 in. The whole inches are zero and left out, so the fraction
    // follows the feet directly.
    QTest::newRow("subject, 25 cm at 1/72") << "subject" << "25 1 72" << false << "18 meters | 1800 centimeters" << "18000 mm, 59 ft 21/32 in";
    QTest::newRow("subject, 11.999 in at 1/1") << "subject" << "11.999 3 1" << false << "1 foot | 12 inches" << "304.77 mm, 1 ft";
    QTest::newRow("conversion, 1/72 to 1/48") << "conversion" << "10 1 72 48" << false << "0.15 meters | 15 centimeters" << "150 mm, 5 29/32 in|Enlarge to 150%";
    QTest::newRow("conversion, 1/48 to 1/72, comma") << "conversion" << "1 2 48 72" << true << "0,67 feet | 8 inches" << "203,2 mm, 8 in|Reduce to 66,67%";
    QTest::newRow("conversion, scale 0 to 1/48") << "conversion" << "10 0 0 48" << false << "0 meters | 0 centimeters" << "0 mm, 0 in|Reduce to 0%";
    // The factor -1.5 has no enlargement text, so the readout is the lengths alone, without a '|'.
    // The minus sign stands once, in front of the feet.
    QTest::newRow("conversion, negative scale") << "conversion" << "10 0 -72 48" << false << "-15 meters | -1500 centimeters" << "-15000 mm, -49 ft 2 35/64 in";
    QTest::newRow("subject, 1E+14 cm at 1/1") << "subject" << "1E+14 1 1" << false << "1000000000000 meters | 100000000000000 centimeters" << "1E+15 mm, 3280839895013 ft 1 in";
    // The nearest scale reads the ratio the answer shows, rounded.
    QTest::newRow("scale 1/90") << "scale" << "20 1 18 0 1" << false << "1/90" << "Nearest common scale: 1/87 HO, 3.33% smaller";
    QTest::newRow("scale 1/89.6 rounded to 1/90") << "scale" << "25 1 22.4 0 1" << false << "1/90" << "Nearest common scale: 1/87 HO, 3.33% smaller";
    // 86.6 is shown as 87 and then reads as exactly 1/87. With two places, two rows down, the same
    // sizes show 86.6 and read as 0.46 % off.
    QTest::newRow("scale 1/86.6 rounded to 1/87") << "scale" << "1 1 86.6 1 1" << false << "1/87" << "Exactly 1/87 HO";
    QTest::newRow("scale 1/90.4 rounded to 1/90") << "scale" << "1 1 90.4 1 1" << false << "1/90" << "Nearest common scale: 1/87 HO, 3.33% smaller";
    QTest::newRow("scale 1/86.6 to two places") << "scale" << "1 1 86.6 1 0" << false << "1/86.6" << "Nearest common scale: 1/87 HO, 0.46% larger";
    // 72.036 by itself would count as exactly 1/72. The answer shows 72.04, and it is that number
    // the readout has to judge.
    QTest::newRow("scale 1/72.036 shown as 1/72.04") << "scale" << "1 1 72.036 1 0" << false << "1/72.04" << "Nearest common scale: 1/72 aircraft, armour, figures, 0.06% smaller";
    QTest::newRow("scale 72.4/1 rounded to 72/1") << "scale" << "72.4 1 1 1 1" << false << "72/1" << "No common scale is near";
    // 2.345 goes to the even 2.34. Its computed double may lie beside the half, so the rounding
    // again has to follow the decimal digits.
    QTest::newRow("scale 2.345/1 to two places") << "scale" << "2.345 1 1 1 0" << false << "2.34/1" << "No common scale is near";
    QTest::newRow("scale 1/76.2, comma") << "scale" << "1 1 0,762 0 0" << true << "1/76,2" << "Exactly 1/76,2 OO";
    QTest::newRow("scale 72/1") << "scale" << "72 0 1 0 1" << false << "72/1" << "No common scale is near";
    QTest::newRow("scale 1/1") << "scale" << "1 0 1 0 1" << false << "1/1" << "No common scale is near";
}

void tst_readouts::results_carry_their_readouts()
{
    QFETCH(QString, window);
    QFETCH(QString, typed);
    QFETCH(bool, comma);
    QFETCH(QString, shown);
    QFETCH(QString, readouts);

    const NumberFormat& format = comma ? german : english;
    // The meaning of each piece depends on the window, and unit() and text() pick them by
    // position. A row with too few pieces would index past the end of the list.
    const QStringList entries = typed.split(u' ');
    const auto text = [&](int i) { return entries.at(i).toStdString(); };
    const auto unit = [&](int i) { return static_cast<LengthUnit>(entries.at(i).toInt()); };
    Verdict verdict;
    if (window == u"model" || window == u"subject") {
        ScaledLengthEntries e;
        e.size = text(0);
        e.unit = unit(1);
        e.scale.normal = text(2);
        // The display follows the family of the typed unit, so a row written in inches expects
        // feet and inches in its result lines.
        e.metricDisplay = familyOf(e.unit) == UnitFamily::Metric;
        verdict = window == u"model" ? computeModel(e, format) : computeSubject(e, format);
    } else if (window == u"scale") {
        const ScaleEntries e {text(0), unit(1), text(2), unit(3), entries.at(4) == u"1"};
        verdict = computeScale(e, format);
    } else {
        const ConversionEntries e {text(0), unit(1), text(2), text(3), familyOf(unit(1)) == UnitFamily::Metric};
        verdict = computeConversion(e, format);
    }

    // The scale answer is handled first and returns. What goes on below this block must be a
    // length, which the QVERIFY there confirms before std::get.
    if (const auto* answer = std::get_if<ScaleResult>(&verdict)) {
        QCOMPARE(q(answer->answer), shown);
        QCOMPARE(q(readoutOf(*answer, format)), readouts);
        // What the readouts judge is the N on the answer, on either side.
        const qsizetype slash = shown.indexOf(u'/');
        // For N/1 the number stands before the slash, for 1/N behind it: "72/1" and "1/72" both
        // give "72".
        const QString n = answer->form == RatioForm::NToOne ? shown.left(slash) : shown.mid(slash + 1);
        // Reads the shown number back and compares it with the stored ratio without any tolerance.
        // The ratio must therefore be the rounded one: 87 for a shown 1/87, not 86.6.
        QCOMPARE(std::optional<double>(answer->ratio), parseNumber(n.toStdString(), format));
        return;
    }
    QVERIFY(std::holds_alternative<LengthResult>(verdict));
    const auto& result = std::get<LengthResult>(verdict);
    QCOMPARE(q(result.line0 + " | " + result.line1), shown);
    const ResultReadouts r = readoutsOf(result, format);
    // The joined text and its two parts are separate members, so this checks that they agree.
    QCOMPARE(q(r.lengths), q(r.millimeters + ", " + r.feetAndInches));
    // The enlargement is empty for Model and Subject, and for a conversion with a negative factor.
    // The '|' is added just when there is something to follow it.
    QCOMPARE(q(r.enlargement.empty() ? r.lengths : r.lengths + "|" + r.enlargement), readouts);
}

void tst_readouts::every_readout_in_the_locales_own_digits_data()
{
    // kind: millimeters or feetAndInches of a working length in cm or in,
    // enlargement from `first` to `second`, nearest scale to `first`, the
    // menu item at `first`, or the Scale answer's readout for a model of 1 cm
    // and a subject of `first` cm with whole-number rounding.
    addColumns<QString, double, double, QString>({"kind", "first", "second", "english"});

    QTest::newRow("millimeters") << "mm cm" << 1000.0 / 72 << 0.0 << "138.89 mm";
    QTest::newRow("millimeters below 1 mm") << "mm cm" << 1.234e-9 << 0.0 << "1.23E-08 mm";
    QTest::newRow("millimeters beyond the doubles") << "mm cm" << largest << 0.0 << "1.79769313486232E+309 mm";
    // 1500 cm is 590.55 in, or 49 ft 2.55 in. The text has digits in four places, and each must be
    // translated.
    QTest::newRow("feet, inches and a fraction") << "ft cm" << 1500.0 << 0.0 << "49 ft 2 35/64 in";
    QTest::newRow("a fraction alone") << "ft in" << 1.0 / 64 << 0.0 << "1/64 in";
    QTest::newRow("less than a 64th") << "ft in" << 0.001 << 0.0 << "less than 1/64 in";
    QTest::newRow("zero inches") << "ft in" << 0.0 << 0.0 << "0 in";
    // Its inches underflow to zero, but the length is not zero.
    QTest::newRow("the least double in centimeters") << "ft cm" << std::numeric_limits<double>::denorm_min() << 0.0
                                                     << "less than 1/64 in";
    QTest::newRow("negative feet and inches") << "ft cm" << -100.0 << 0.0 << "-3 ft 3 3/8 in";
    QTest::newRow("whole inches") << "ft in" << 15625000000000.0 << 0.0 << "1302083333333 ft 4 in";
    QTest::newRow("feet only") << "ft cm" << workingLength(1e20, LengthUnit::Meters) << 0.0 << "3.28083989501312E+20 ft";
    QTest::newRow("both lengths") << "both in" << 5.5 << 0.0 << "139.7 mm, 5 1/2 in";
    QTest::newRow("enlarge") << "enlargement" << 72.0 << 48.0 << "Enlarge to 150%";
    QTest::newRow("reduce") << "enlargement" << 48.0 << 72.0 << "Reduce to 66.67%";
    QTest::newRow("same size") << "enlargement" << 72.0 << 72.0 << "Same size (100%)";
    QTest::newRow("enlargement beyond the doubles") << "enlargement" << 1e307 << 0.1 << "Enlarge to 1E+310%";
    QTest::newRow("nearest scale") << "nearest" << 80.0 << 0.0 << "Nearest common scale: 1/76.2 OO, 4.75% smaller";
    QTest::newRow("exactly a scale") << "nearest" << 87.0 << 0.0 << "Exactly 1/87 HO";
    // The digit in "Gauge 1" is expected in the locale's form too, although it is part of a name
    // and not a computed number.
    QTest::newRow("a name with a digit") << "nearest" << 33.0 << 0.0
                                         << "Nearest common scale: 1/32 Gauge 1 and aircraft, cars, 3.03% smaller";
    QTest::newRow("no scale near") << "nearest" << 1000.0 << 0.0 << "No common scale is near";
    QTest::newRow("menu item") << "menu" << 76.2 << 0.0 << "1/76.2  OO";
    QTest::newRow("menu item with a digit in its name") << "menu" << 32.0 << 0.0 << "1/32  Gauge 1";
    QTest::newRow("Scale answer 1/86.6 shown 1/87") << "scale" << 86.6 << 0.0 << "Exactly 1/87 HO";
    QTest::newRow("Scale answer 1/90.4 shown 1/90") << "scale" << 90.4 << 0.0
                                                   << "Nearest common scale: 1/87 HO, 3.33% smaller";
}

void tst_readouts::every_readout_in_the_locales_own_digits()
{
    QFETCH(QString, kind);
    QFETCH(double, first);
    QFETCH(double, second);
    // Hides the number format of the same name from ruleSupport.h, which is why the format is
    // written with its full namespace below.
    QFETCH(QString, english);

    const NumberFormat arabic = formatOf(QStringLiteral("ar_EG"));
    // If Qt's data for this locale had other digits or another separator, the rows would all fail
    // in ways hard to read. This line fails first and shows the cause.
    QCOMPARE(q(numberText(12.5, arabic)), u"\u0661\u0662\u066b\u0665"_qs); // the locale as this table assumes it
    // The ending of the kind gives the unit of the length. Kinds without one come out as metric,
    // but their functions take no family.
    const UnitFamily family = kind.endsWith(u" in") ? UnitFamily::Imperial : UnitFamily::Metric;
    QString text;
    if (kind.startsWith(u"mm"))
        text = q(millimeterText(first, family, arabic));
    else if (kind.startsWith(u"ft"))
        text = q(feetAndInchesText(first, family, arabic));
    else if (kind.startsWith(u"both"))
        text = q(lengthReadouts(first, family, arabic));
    else if (kind == u"enlargement")
        text = q(enlargementText(first, second, arabic));
    else if (kind == u"nearest")
        text = q(nearestScaleText(first, RatioForm::OneToN, arabic));
    else if (kind == u"scale") {
        // The entries are read with the point format because std::to_string writes 86.6 as
        // "86.600000". The Arabic format is applied afterwards, when the readout is written, so
        // the two steps can use different formats.
        const Verdict verdict = computeScale({"1", LengthUnit::Centimeters, std::to_string(first), LengthUnit::Centimeters, true}, pelvaro::test::english);
        QVERIFY(std::holds_alternative<ScaleResult>(verdict));
        text = q(readoutOf(std::get<ScaleResult>(verdict), arabic));
    } else {
        const NamedScale* item = nullptr;
        // Some scales are listed twice, 1/32 among them. The null check keeps the first, so 32
        // finds "Gauge 1" and not the aircraft entry. Comparing doubles exactly works here because
        // the rows use the same numbers as the list.
        for (const NamedScaleSection& section : namedScaleSections)
            for (const NamedScale& scale : section.items)
                if (scale.n == first && item == nullptr)
                    item = &scale;
        // A row whose number is not in the list stops here, before the pointer is used.
        QVERIFY(item != nullptr);
        text = q(scaleMenuText(*item, arabic));
    }
    // The expected text is translated by the helper above and not by the code under test, so a
    // fault in the rules' own digit writer cannot cancel itself out.
    QCOMPARE(text, inArabic(english));
}

QTEST_APPLESS_MAIN(tst_readouts)
#include "tst_readouts.moc"
