// SPDX-License-Identifier: MIT
// The four compute procedures: check order, credits, reset, overflow, results.
#include "ruleSupport.h"
#include "calc/calculators.h"

#include <QLocale>
#include <QTest>

#include <type_traits>

using namespace pelvaro::calc;
using namespace pelvaro::test;

namespace {

// Gives the text the expected columns use for a control. The switch has no default label, so a
// compiler with switch warnings on can point out an enumerator that is added to Control but not
// named here.
QString controlName(Control c)
{
    switch (c) {
    case Control::SubjectSize: return QStringLiteral("SubjectSize");
    case Control::ModelSize: return QStringLiteral("ModelSize");
    case Control::Scale: return QStringLiteral("Scale");
    case Control::InvertScale: return QStringLiteral("InvertScale");
    case Control::Current: return QStringLiteral("Current");
    case Control::Scale2: return QStringLiteral("Scale2");
    case Control::ScaleAnswer: return QStringLiteral("ScaleAnswer");
    }
    // Reached when the value matches no case. The empty string then shows as a blank after "focus"
    // in the failing row.
    return {};
}

// One readable line per verdict, so a failing row shows what came instead.
QString describe(const Verdict& verdict)
{
    // The generic lambda is instantiated once per alternative of the verdict, and if constexpr
    // drops the branches that do not fit, so v.toEmpty need exist on Credits alone. The return
    // type is spelled out because std::visit needs the same one from every instantiation.
    return std::visit(
        [](const auto& v) -> QString {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Credits>) {
                QStringList emptied;
                for (Control c : v.toEmpty)
                    emptied << controlName(c);
                // The names are joined in the order toEmpty holds them, with a comma and no blank,
                // as in "SubjectSize,ModelSize,ScaleAnswer". A change in that order therefore
                // fails a row just as a missing control does.
                return QStringLiteral("credits; empty %1; focus %2").arg(emptied.join(u','), controlName(v.focus));
            } else if constexpr (std::is_same_v<T, FailedCheck>) {
                // Passing the three texts to one arg() call fills the places in a single pass, so
                // a percent sign inside a message could not be taken for a place marker. The ";
                // select" part tells a bad number from an empty entry: the first expects the text
                // to be selected, the second just the focus.
                return QStringLiteral("%1; focus %2%3")
                    .arg(QString::fromStdString(v.message), controlName(v.focus),
                         v.selectAll ? QStringLiteral("; select") : QString());
            } else if constexpr (std::is_same_v<T, NegativeSize>) {
                // This verdict is written without a control, so its rows end in "reset" where the
                // other failures name a focus.
                return QStringLiteral("%1; reset").arg(QString::fromStdString(v.message));
            } else if constexpr (std::is_same_v<T, Incomputable>) {
                // The closing "(incomputable)" keeps this verdict apart from a FailedCheck with
                // the same message, focus and selection. Without it a row could pass on the wrong
                // alternative.
                return QStringLiteral("%1; focus %2; select (incomputable)")
                    .arg(QString::fromStdString(v.message), controlName(v.focus));
            } else if constexpr (std::is_same_v<T, LengthResult>) {
                return QString::fromStdString(v.line0 + " | " + v.line1);
            } else {
                // Takes whatever alternative the branches above leave over, which must have an
                // answer member. A new kind of verdict without one stops the build here instead of
                // being described wrongly.
                return QString::fromStdString(v.answer);
            }
        },
        verdict);
}

// Adds the columns that scaledLengthRow() fetches by name, plus the expected text. Rows are
// streamed by position, so the order here must stay the order of the values in
// model_and_subject_data().
void scaledLengthColumns()
{
    addColumns<QString, int, QString, bool, bool, QString>({"size", "unit", "scale", "inverted", "metric", "expected"});
}

// Builds the entries from the row now running, so it can be called from a test function but not
// from a _data function, where no row is current yet.
ScaledLengthEntries scaledLengthRow()
{
    QFETCH(QString, size);
    QFETCH(int, unit);
    QFETCH(QString, scale);
    QFETCH(bool, inverted);
    QFETCH(bool, metric);
    ScaledLengthEntries e;
    e.size = size.toStdString();
    // The tables write units as numbers: 0 is meters, 1 centimeters, 2 feet and 3 inches.
    // Reordering the enumerators of LengthUnit would silently give the rows other units.
    e.unit = static_cast<LengthUnit>(unit);
    // The hidden box is always empty; put junk there to prove it is not read.
    e.scale.normal = inverted ? "junk" : scale.toStdString();
    // If the hidden box were read, "junk" would fail the numeric check, and a row that expects a
    // length would show "Enter Numbers Only" instead.
    e.scale.inverted = inverted ? scale.toStdString() : "junk";
    // Decides which of the two texts counts and also which control a failure puts the focus on: an
    // empty scale expects Scale when this is false and InvertScale when it is true.
    e.scale.invertedShown = inverted;
    e.metricDisplay = metric;
    return e;
}

} // namespace

// Qt Test runs the private slots in the order declared and calls the slot of the same name ending
// in _data first, to fill the table. The pairs are matched by name alone, so both must be renamed
// together. The tables for the compute procedures use the English format; the last slots vary the
// separator and the digits.
class tst_calculators final : public QObject {
    Q_OBJECT

private slots:
    void model_and_subject_data();
    void model_and_subject();
    void scale_data();
    void scale();
    void conversion_data();
    void conversion();
    void results_use_the_decimal_separator_given();
    void a_locale_with_its_own_digits_data();
    void a_locale_with_its_own_digits();
};

// One table serves two windows that do opposite arithmetic. With a scale of 1/N, Model divides the
// size by N and Subject multiplies by it; with the inverted form N/1 they change places. That is
// why a scale of zero is an error in one window and a plain result of zero in the other.
void tst_calculators::model_and_subject_data()
{
    // Must be added before the shared columns, because the row helpers below stream this value
    // first.
    QTest::addColumn<bool>("subjectWindow");
    scaledLengthColumns();
    // n and inv fill the "inverted" column, met and imp the "metric" one. They are plain bools, so
    // a swapped pair still compiles and just tests something else.
    const bool n = false, inv = true, met = true, imp = false;
    // Streaming returns the row itself, so a call can go on with the size straight after it. The
    // prefix keeps row names apart that both windows use, such as "negative scale" and "product
    // overflows".
    const auto modelRow = [](const char* name) -> QTestData& { return QTest::addRow("Model: %s", name) << false; };
    const auto subjectRow = [](const char* name) -> QTestData& { return QTest::addRow("Subject: %s", name) << true; };
    // Results.
    modelRow("10 m at 1/72 metric") << "10" << 0 << "72" << n << met << "0.14 meters | 13.89 centimeters";
    // 10 m is 1000 cm or 393.70 in; divided by 72 that is 5.468 in, shown as 5.47, and a twelfth
    // of it is 0.456 ft, shown as 0.46.
    modelRow("10 m at 1/72 imperial") << "10" << 0 << "72" << n << imp << "0.46 feet | 5.47 inches";
    // 900 / 72 is exactly 12.5 cm, so the meters are 0.125, a half that goes to the even digit:
    // 0.12 and not 0.13. The centimeters show no trailing zero.
    modelRow("900 cm at 1/72") << "900" << 1 << "72" << n << met << "0.12 meters | 12.5 centimeters";
    modelRow("72 m at 1/72 singular") << "72" << 0 << "72" << n << met << "1 meter | 100 centimeters";
    modelRow("40 ft at 1/48 imperial") << "40" << 2 << "48" << n << imp << "0.83 feet | 10 inches";
    // The typed unit and the display family are independent: 480 in / 48 is 10 in, which the
    // metric display turns into 25.4 cm and 0.254 m.
    modelRow("40 ft at 1/48 metric") << "40" << 2 << "48" << n << met << "0.25 meters | 25.4 centimeters";
    modelRow("1 ft at 1/1 converts") << "1" << 2 << "1" << n << met << "0.3 meters | 30.48 centimeters";
    modelRow("inverted 2 cm at 20/1") << "2" << 1 << "20" << inv << met << "0.4 meters | 40 centimeters";
    // Here the scale is a factor and not a divisor, so zero gives a length of zero. The Subject
    // rows expect an error for the same entries.
    modelRow("inverted scale 0 is 0") << "2" << 1 << "0" << inv << met << "0 meters | 0 centimeters";
    modelRow("negative scale") << "10" << 0 << "-72" << n << met << "-0.14 meters | -13.89 centimeters";
    // An exponent is accepted as long as it has no minus sign. Compare "1e-3" further down, which
    // is refused as negative.
    modelRow("1e3 is 1000") << "1e3" << 1 << "1" << n << met << "10 meters | 1000 centimeters";
    modelRow("scale with blanks") << "10" << 0 << " 72 " << n << met << "0.14 meters | 13.89 centimeters";
    modelRow("size 0") << "0" << 0 << "72" << n << met << "0 meters | 0 centimeters";
    // 1 / -100000 is -0.00001 cm, which rounds to a negative zero. The sign must be dropped when
    // the line is written.
    modelRow("huge scale gives 0, not -0") << "1" << 1 << "-100000" << n << met << "0 meters | 0 centimeters";
    // Check order: the first failure wins.
    modelRow("credits before all") << "Kestrune" << 0 << "x" << n << met << "credits; empty SubjectSize; focus SubjectSize";
    // Case is ignored in the comparison. The empty scale shows again that a match ends the checks
    // before any other entry is looked at.
    modelRow("credits in capitals") << "CORIN ASHDALE" << 0 << "" << n << met << "credits; empty SubjectSize; focus SubjectSize";
    modelRow("credits in Turkish capitals") << "CORİN ASHDALE" << 0 << "" << n << met << "credits; empty SubjectSize; focus SubjectSize";
    // The name must match without trimming. The blank in front makes the text an ordinary bad
    // number, whereas blanks around a numeric scale are accepted, as in "scale with blanks".
    modelRow("credits with blank is a bad number") << " kestrune" << 0 << "72" << n << met << "Enter Numbers Only; focus SubjectSize; select";
    modelRow("all empty") << "" << 0 << "" << n << met << "Enter the Subject's Actual Size; focus SubjectSize";
    modelRow("empty size, bad scale") << "" << 0 << "x" << n << met << "Enter the Subject's Actual Size; focus SubjectSize";
    // The minus sign is looked for before the text is parsed, so "-5x" is reported as negative
    // although it is no number either.
    modelRow("negative before numeric") << "-5x" << 0 << "72" << n << met << "Cannot compute negative sizes; reset";
    // The value 0.001 is positive; what counts is the minus sign anywhere in the text, here in the
    // exponent.
    modelRow("1e-3 is negative") << "1e-3" << 0 << "72" << n << met << "Cannot compute negative sizes; reset";
    // The size goes through its checks before the scale is looked at, so the empty scale is not
    // what gets reported.
    modelRow("trailing minus") << "5-" << 0 << "" << n << met << "Cannot compute negative sizes; reset";
    modelRow("one blank") << " " << 0 << "72" << n << met << "Enter Numbers Only; focus SubjectSize; select";
    modelRow("12abc") << "12abc" << 0 << "72" << n << met << "Enter Numbers Only; focus SubjectSize; select";
    modelRow("empty scale") << "10" << 0 << "" << n << met << "Enter the Model's Scale; focus Scale";
    modelRow("empty inverted scale") << "10" << 0 << "" << inv << met << "Enter the Model's Scale; focus InvertScale";
    modelRow("bad scale") << "10" << 0 << "x" << n << met << "Enter Numbers Only; focus Scale; select";
    modelRow("bad inverted scale") << "10" << 0 << "x" << inv << met << "Enter Numbers Only; focus InvertScale; select";
    // The names are recognised in the size entry alone. In the scale box the same text is simply
    // not a number.
    modelRow("credits in scale is no match") << "10" << 0 << "kestrune" << n << met << "Enter Numbers Only; focus Scale; select";
    // Arithmetic that leaves the doubles.
    modelRow("scale 0 divides") << "10" << 0 << "0" << n << met << "The scale cannot be zero; focus Scale; select (incomputable)";
    // The divisor must be tested before the division: 0 / 0 would give a NaN, and the "-0" of the
    // next row a negative infinity, where the same message is wanted for both.
    modelRow("0 by 0") << "0" << 0 << "0" << n << met << "The scale cannot be zero; focus Scale; select (incomputable)";
    modelRow("minus zero scale") << "10" << 0 << "-0" << n << met << "The scale cannot be zero; focus Scale; select (incomputable)";
    // 1e308 m is 1e310 cm, beyond the largest double of about 1.8e308, so the size overflows
    // before the scale is applied.
    modelRow("meters overflow") << "1e308" << 0 << "1" << n << met << "The result is too large to compute; focus SubjectSize; select (incomputable)";
    // Both entries fit by themselves and the quotient, 1e600, does not. The focus goes to the
    // size, the first of the two in the check order.
    modelRow("quotient overflows") << "1e300" << 1 << "1e-300" << n << met << "The result is too large to compute; focus SubjectSize; select (incomputable)";
    modelRow("product overflows") << "1e300" << 1 << "1e300" << inv << met << "The result is too large to compute; focus SubjectSize; select (incomputable)";
    // 1e308 in still fits after dividing by 1. It is the change to centimeters for the metric
    // display, times 2.54, that leaves the doubles, so the finished lines need checking too.
    modelRow("line conversion overflows") << "1e308" << 3 << "1" << n << met << "The result is too large to compute; focus SubjectSize; select (incomputable)";
    // The centimeters come out at about 1.7976931348623157e308, the very top of the doubles.
    // Rounding that up, for instance to 1.79769313486232e308, goes past the top, so a check made
    // before rounding would miss it.
    modelRow("line rounds beyond the doubles") << "1.7976931348623157e306" << 0 << "1" << n << met << "The result is too large to compute; focus SubjectSize; select (incomputable)";
    subjectRow("10 cm at 1/72") << "10" << 1 << "72" << n << met << "7.2 meters | 720 centimeters";
    subjectRow("1.5 m at 1/10") << "1.5" << 0 << "10" << n << met << "15 meters | 1500 centimeters";
    subjectRow("10 in at 1/48 imperial") << "10" << 3 << "48" << n << imp << "40 feet | 480 inches";
    subjectRow("1 ft at 1/12 imperial") << "1" << 2 << "12" << n << imp << "12 feet | 144 inches";
    subjectRow("1 cm at 1/100 singular meter") << "1" << 1 << "100" << n << met << "1 meter | 100 centimeters";
    subjectRow("6 in at 1/2 singular foot") << "6" << 3 << "2" << n << imp << "1 foot | 12 inches";
    // Singular and plural are chosen line by line: 2.54 cm is exactly 1 inch, while the same
    // length is 0.08 feet.
    subjectRow("2.54 cm singular inch only") << "2.54" << 1 << "1" << n << imp << "0.08 feet | 1 inch";
    subjectRow("1 m at 1/1 imperial") << "1" << 0 << "1" << n << imp << "3.28 feet | 39.37 inches";
    subjectRow("1 in at 1/100 metric") << "1" << 3 << "100" << n << met << "2.54 meters | 254 centimeters";
    subjectRow("inverted 30 cm at 6/1") << "30" << 1 << "6" << inv << met << "0.05 meters | 5 centimeters";
    // 25 / 2 is 12.5 cm, and 0.125 m goes to the even 0.12.
    subjectRow("inverted 25 cm at 2/1 half to even") << "25" << 1 << "2" << inv << met << "0.12 meters | 12.5 centimeters";
    subjectRow("inverted 0.5 in at 2/1") << "0.5" << 3 << "2" << inv << imp << "0.02 feet | 0.25 inches";
    subjectRow("normal scale 0 is 0") << "10" << 1 << "0" << n << met << "0 meters | 0 centimeters";
    subjectRow("negative scale") << "10" << 1 << "-72" << n << met << "-7.2 meters | -720 centimeters";
    subjectRow("credits") << "kEsTrUnE" << 0 << "x" << n << met << "credits; empty ModelSize; focus ModelSize";
    subjectRow("all empty") << "" << 0 << "" << n << met << "Enter the Model's Actual Size; focus ModelSize";
    subjectRow("-5") << "-5" << 2 << "72" << inv << imp << "Cannot compute negative sizes; reset";
    subjectRow("bad size") << "abc" << 0 << "" << n << met << "Enter Numbers Only; focus ModelSize; select";
    subjectRow("empty scale") << "10" << 0 << "" << n << met << "Enter the Model's Scale; focus Scale";
    subjectRow("inverted x") << "10" << 0 << "x" << inv << met << "Enter Numbers Only; focus InvertScale; select";
    // The inverted scale is the divisor in this window, so zero is refused here and the focus
    // names the inverted box. "normal scale 0 is 0" is the counterpart that multiplies.
    subjectRow("inverted scale 0 divides") << "10" << 0 << "0" << inv << met << "The scale cannot be zero; focus InvertScale; select (incomputable)";
    subjectRow("inverted 0 by 0") << "0" << 0 << "0" << inv << met << "The scale cannot be zero; focus InvertScale; select (incomputable)";
    subjectRow("product overflows") << "1e300" << 0 << "1e300" << n << met << "The result is too large to compute; focus ModelSize; select (incomputable)";
    subjectRow("inverted quotient overflows") << "1e300" << 1 << "1e-300" << inv << met << "The result is too large to compute; focus ModelSize; select (incomputable)";
    // The scale of 1 cannot be the cause: 1e308 m is already too large once held as centimeters.
    subjectRow("size overflows in centimeters") << "1e308" << 0 << "1" << n << met << "The result is too large to compute; focus ModelSize; select (incomputable)";
}

void tst_calculators::model_and_subject()
{
    QFETCH(bool, subjectWindow);
    QFETCH(QString, expected);
    // Both procedures have the same signature, so the conditional yields one function pointer and
    // the rest of the test is shared.
    const auto compute = subjectWindow ? computeSubject : computeModel;
    QCOMPARE(describe(compute(scaledLengthRow(), english)), expected);
}

void tst_calculators::scale_data()
{
    // "whole" asks for N rounded to a whole number; false keeps up to two decimals. Sizes are in
    // their own units and are brought to a common one before they are compared.
    addColumns<QString, int, QString, int, bool, QString>({"model", "modelUnit", "subject", "subjectUnit", "whole", "expected"});

    QTest::newRow("10 cm of 7.2 m") << "10" << 1 << "7.2" << 0 << true << "1/72";
    QTest::newRow("0.5 in of 3 ft") << "0.5" << 3 << "3" << 2 << true << "1/72";
    // 180 cm / 25 cm is 7.2. The whole-number row drops the fraction to 7, and the next row, with
    // the same sizes, keeps it.
    QTest::newRow("25 cm of 1.8 m whole") << "25" << 1 << "1.8" << 0 << true << "1/7";
    QTest::newRow("25 cm of 1.8 m two places") << "25" << 1 << "1.8" << 0 << false << "1/7.2";
    QTest::newRow("3 cm of 10 cm to two places") << "3" << 1 << "10" << 1 << false << "1/3.33";
    // A model larger than its subject puts the number on the left. 5 / 2 is 2.5, which goes to the
    // even 2, so the answer is 2/1 and not 3/1.
    QTest::newRow("larger model whole, half to even") << "5" << 1 << "2" << 1 << true << "2/1";
    QTest::newRow("larger model two places") << "5" << 1 << "2" << 1 << false << "2.5/1";
    QTest::newRow("1 m of 100 cm") << "1" << 0 << "100" << 1 << false << "1/1";
    // The model is slightly larger, but 1.004 rounds to 1 at two places, and the answer is then
    // written as 1/1.
    QTest::newRow("ratio rounding to 1") << "100.4" << 1 << "100" << 1 << false << "1/1";
    // Equal sizes count as 1/1 even when both are zero. This has to be decided before the zero
    // checks, which would otherwise refuse the row.
    QTest::newRow("0 and 0") << "0" << 2 << "0" << 0 << true << "1/1";
    // Unlike the other procedures, this one accepts a minus sign in a size: 720 / -10 gives -72.
    QTest::newRow("negative model") << "-10" << 1 << "7.2" << 0 << true << "1/-72";
    // 19 / 0.4 is 47.5 on paper, but 0.4 has no exact double, so a computed quotient may lie just
    // beside the half. The rounding must still treat it as the half and go to the even 48.
    QTest::newRow("0.4 ft of 19 ft, 47.5 as written") << "0.4" << 2 << "19" << 2 << true << "1/48";
    QTest::newRow("7.5 whole goes to 8") << "2" << 1 << "15" << 1 << true << "1/8";
    // A name in either size entry gives this verdict, even with the other entry empty. All three
    // controls are emptied and the focus goes to the model, wherever the name was typed.
    QTest::newRow("credits in subject") << "" << 0 << "kestrune" << 0 << true << "credits; empty SubjectSize,ModelSize,ScaleAnswer; focus ModelSize";
    QTest::newRow("credits in model") << "CORIN ASHDALE" << 0 << "7.2" << 0 << true << "credits; empty SubjectSize,ModelSize,ScaleAnswer; focus ModelSize";
    QTest::newRow("model empty first") << "" << 0 << "abc" << 0 << true << "Enter the Model's Size; focus ModelSize";
    // The entries are checked one after the other and not kind by kind: the bad number in the
    // model is reported before the empty subject.
    QTest::newRow("model checked fully before subject") << "12a" << 0 << "" << 0 << true << "Enter Numbers Only; focus ModelSize; select";
    QTest::newRow("subject empty") << "10" << 0 << "" << 0 << true << "Enter the Subject's Actual Size; focus SubjectSize";
    QTest::newRow("subject not numeric") << "10" << 0 << "abc" << 0 << true << "Enter Numbers Only; focus SubjectSize; select";
    QTest::newRow("subject 0") << "10" << 1 << "0" << 1 << true << "Cannot compute a scale from a size of zero; focus SubjectSize; select (incomputable)";
    QTest::newRow("model 0") << "0" << 1 << "10" << 1 << true << "Cannot compute a scale from a size of zero; focus ModelSize; select (incomputable)";
    // The model is fine and comes first in the check order, yet the focus goes to the subject,
    // because its own value is the one that overflows.
    QTest::newRow("subject overflows alone") << "10" << 1 << "1e308" << 0 << true << "The result is too large to compute; focus SubjectSize; select (incomputable)";
    // 1e307 ft is about 3.05e308 cm, beyond the largest double. In inches it would still fit, at
    // 1.2e308.
    QTest::newRow("model overflows alone") << "1e307" << 2 << "10" << 1 << true << "The result is too large to compute; focus ModelSize; select (incomputable)";
    // Both sizes become infinite, and two infinities compare equal. Testing for equal sizes before
    // testing for overflow would answer 1/1 here.
    QTest::newRow("both overflow, not equal") << "1e308" << 0 << "1e308" << 0 << true << "The result is too large to compute; focus ModelSize; select (incomputable)";
    QTest::newRow("ratio overflows") << "1e300" << 1 << "1e-300" << 1 << true << "The result is too large to compute; focus ModelSize; select (incomputable)";
    QTest::newRow("ratio rounds beyond the doubles") << "1.7976931348623157e308" << 1 << "1" << 1 << false << "The result is too large to compute; focus ModelSize; select (incomputable)";
}

void tst_calculators::scale()
{
    QFETCH(QString, model);
    QFETCH(int, modelUnit);
    QFETCH(QString, subject);
    QFETCH(int, subjectUnit);
    QFETCH(bool, whole);
    QFETCH(QString, expected);

    // Filled by position, so the order must follow the members of ScaleEntries. Model and subject
    // have the same types, and swapping them would still compile.
    const ScaleEntries e {model.toStdString(), static_cast<LengthUnit>(modelUnit), subject.toStdString(),
                          static_cast<LengthUnit>(subjectUnit), whole};
    QCOMPARE(describe(computeScale(e, english)), expected);
}

void tst_calculators::conversion_data()
{
    addColumns<QString, int, QString, QString, bool, QString>({"value", "unit", "current", "desired", "metric", "expected"});

    // The new length is the value times the current scale over the desired one: 10 × 72 / 48 is 15
    // m.
    QTest::newRow("10 m from 1/72 to 1/48") << "10" << 0 << "72" << "48" << true << "15 meters | 1500 centimeters";
    QTest::newRow("6 in from 1/48 to 1/72 imperial") << "6" << 3 << "48" << "72" << false << "0.33 feet | 4 inches";
    // 6 × 48 / 72 is 4 in, or 10.16 cm. The 0.1016 m round to 0.1, written without a trailing
    // zero.
    QTest::newRow("6 in from 1/48 to 1/72 metric") << "6" << 3 << "48" << "72" << true << "0.1 meters | 10.16 centimeters";
    QTest::newRow("100 cm at 1 and 1 imperial") << "100" << 1 << "1" << "1" << false << "3.28 feet | 39.37 inches";
    QTest::newRow("1 ft at 1 and 1 metric") << "1" << 2 << "1" << "1" << true << "0.3 meters | 30.48 centimeters";
    QTest::newRow("1 m singular") << "1" << 0 << "1" << "1" << true << "1 meter | 100 centimeters";
    QTest::newRow("12 in singular foot") << "12" << 3 << "1" << "1" << false << "1 foot | 12 inches";
    // Zero is allowed as the current scale, which multiplies, and refused as the desired one,
    // which divides.
    QTest::newRow("current scale 0") << "10" << 0 << "0" << "72" << true << "0 meters | 0 centimeters";
    QTest::newRow("negative scale") << "10" << 0 << "-72" << "48" << true << "-15 meters | -1500 centimeters";
    // The scales are neither checked nor emptied when the value matches, although "x" and the
    // empty text would both fail.
    QTest::newRow("credits, scales untouched") << "Corin Ashdale" << 0 << "x" << "" << true << "credits; empty Current; focus Current";
    QTest::newRow("credits with trailing blank") << "kestrune " << 0 << "1" << "1" << true << "Enter Numbers Only; focus Current; select";
    QTest::newRow("all empty") << "" << 0 << "" << "" << true << "Enter the current measured value; focus Current";
    QTest::newRow("1e-3 resets") << "1e-3" << 0 << "1" << "1" << true << "Cannot compute negative sizes; reset";
    QTest::newRow("spaces only") << "   " << 0 << "1" << "1" << true << "Enter Numbers Only; focus Current; select";
    QTest::newRow("current scale empty") << "10" << 0 << "" << "" << true << "Enter the Current Scale; focus Scale";
    QTest::newRow("current scale abc before empty desired") << "10" << 0 << "abc" << "" << true << "Enter Numbers Only; focus Scale; select";
    QTest::newRow("desired scale empty") << "10" << 0 << "72" << "" << true << "Enter the Desired Scale; focus Scale2";
    // The box takes the N of 1/N. A scale written out as a fraction is not a number.
    QTest::newRow("desired scale not numeric") << "10" << 0 << "72" << "1/48" << true << "Enter Numbers Only; focus Scale2; select";
    QTest::newRow("desired scale 0") << "10" << 0 << "72" << "0" << true << "The scale cannot be zero; focus Scale2; select (incomputable)";
    QTest::newRow("0 by 0") << "10" << 0 << "0" << "0" << true << "The scale cannot be zero; focus Scale2; select (incomputable)";
    // Overflow: the entry whose own value overflows, else the first entry in
    // the check order of those the overflowing step uses.
    QTest::newRow("quotient overflows") << "10" << 0 << "1e300" << "1e-300" << true << "The result is too large to compute; focus Scale; select (incomputable)";
    QTest::newRow("negative quotient overflows") << "10" << 0 << "-1e300" << "1e-300" << true << "The result is too large to compute; focus Scale; select (incomputable)";
    // 1e300 cm × 1e10 is 1e310. The step uses the value and the scales, and the value comes first
    // in the check order, so it gets the focus.
    QTest::newRow("product overflows") << "1e300" << 1 << "1e10" << "1" << true << "The result is too large to compute; focus Current; select (incomputable)";
    QTest::newRow("working length overflows") << "1e307" << 0 << "1" << "1" << true << "The result is too large to compute; focus Current; select (incomputable)";
    // Two steps would overflow here, the value in centimeters and the quotient of the scales. The
    // value must be reported, which fixes the order in which they are tested.
    QTest::newRow("working length overflows before the quotient") << "1e307" << 0 << "1e300" << "1e-300" << true << "The result is too large to compute; focus Current; select (incomputable)";
}

void tst_calculators::conversion()
{
    QFETCH(QString, value);
    QFETCH(int, unit);
    QFETCH(QString, current);
    QFETCH(QString, desired);
    QFETCH(bool, metric);
    QFETCH(QString, expected);

    const ConversionEntries e {value.toStdString(), static_cast<LengthUnit>(unit), current.toStdString(),
                               desired.toStdString(), metric};
    QCOMPARE(describe(computeConversion(e, english)), expected);
}

void tst_calculators::results_use_the_decimal_separator_given()
{
    // Built whole rather than assigned member by member: GCC 12 at -O3 sees
    // a short string's assignment as a read of uninitialised bytes.
    const ScaledLengthEntries model {.size = "10", .scale = {.normal = "72", .inverted = ""}};
    // unit and metricDisplay are left at their defaults, and the expected text relies on these
    // being meters and the metric display.
    QCOMPARE(describe(computeModel(model, german)), QStringLiteral("0,14 meters | 13,89 centimeters"));

    const ScaledLengthEntries pointModel {.size = "2.5", .scale = {.normal = "72", .inverted = ""}};
    // With a comma as the separator a point is refused outright; it is not read as a decimal
    // point, nor skipped as a grouping mark, which would give 25.
    QCOMPARE(describe(computeModel(pointModel, german)), QStringLiteral("Enter Numbers Only; focus SubjectSize; select"));

    const ScaleEntries scale {"25", LengthUnit::Centimeters, "1,8", LengthUnit::Meters, false};
    // The separator works both ways: "1,8" is read as 180 cm, and 180 / 25 is written as 7,2.
    QCOMPARE(describe(computeScale(scale, german)), QStringLiteral("1/7,2"));

    const ConversionEntries conversion {"6", LengthUnit::Inches, "48", "72", true};
    QCOMPARE(describe(computeConversion(conversion, german)), QStringLiteral("0,1 meters | 10,16 centimeters"));
}

void tst_calculators::a_locale_with_its_own_digits_data()
{
    // Each row names a locale, and its digits and separator come from Qt's own locale data, so the
    // expected texts hold as long as that data does.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("window"); // model, or scale (size in cm, subject in m)
    addColumns<QString, QString, QString>({"first", "second", "expected"});

    // Arabic: Arabic-Indic digits and the Arabic decimal separator.
    QTest::newRow("ar_EG own digits") << "ar_EG" << "model" << u"\u0661\u0660"_qs << u"\u0667\u0662"_qs << u"\u0660\u066b\u0661\u0664 meters | \u0661\u0663\u066b\u0668\u0669 centimeters"_qs;
    // ASCII digits are read as well as the locale's own, but the result is written in the locale's
    // digits either way.
    QTest::newRow("ar_EG ASCII digits read alike") << "ar_EG" << "model" << "10" << "72" << u"\u0660\u066b\u0661\u0664 meters | \u0661\u0663\u066b\u0668\u0669 centimeters"_qs;
    QTest::newRow("ar_EG 12.5 as the locale writes it") << "ar_EG" << "model" << u"\u0661\u0662\u066b\u0665"_qs << u"\u0661"_qs << u"\u0661\u0662\u066b\u0665 meters | \u0661\u0662\u0665\u0660 centimeters"_qs;
    // The digits of an exponent are translated too: 1e3 m at 1/100 is 10 m, or 1000 cm.
    QTest::newRow("ar_EG exponent") << "ar_EG" << "model" << u"\u0661e\u0663"_qs << u"\u0661\u0660\u0660"_qs << u"\u0661\u0660 meters | \u0661\u0660\u0660\u0660 centimeters"_qs;
    QTest::newRow("ar_EG zero") << "ar_EG" << "model" << u"\u0660"_qs << u"\u0667\u0662"_qs << u"\u0660 meters | \u0660 centimeters"_qs;
    QTest::newRow("ar_EG point is not its separator") << "ar_EG" << "model" << u"\u0661.\u0665"_qs << "72" << "Enter Numbers Only; focus SubjectSize; select";
    QTest::newRow("ar_EG scale") << "ar_EG" << "scale" << u"\u0662\u0665"_qs << u"\u0661\u066b\u0668"_qs << u"\u0661/\u0667\u066b\u0662"_qs;
    // 100 cm equals 1 m, so no ratio needs computing, but both ones of 1/1 must still appear in
    // the locale's digits.
    QTest::newRow("ar_EG scale 1/1") << "ar_EG" << "scale" << u"\u0661\u0660\u0660"_qs << u"\u0661"_qs << u"\u0661/\u0661"_qs;
    // Persian: Extended Arabic-Indic digits.
    QTest::newRow("fa_IR own digits") << "fa_IR" << "model" << u"\u06f1\u06f0"_qs << u"\u06f7\u06f2"_qs << u"\u06f0\u066b\u06f1\u06f4 meters | \u06f1\u06f3\u066b\u06f8\u06f9 centimeters"_qs;
    QTest::newRow("fa_IR scale") << "fa_IR" << "scale" << u"\u06f2\u06f5"_qs << u"\u06f1\u066b\u06f8"_qs << u"\u06f1/\u06f7\u066b\u06f2"_qs;
    // Persian and Arabic digits are separate ranges in Unicode even where they look the same.
    // Besides ASCII, a format accepts the ten digits that follow its own zero.
    QTest::newRow("fa_IR Arabic digits are not its own") << "fa_IR" << "model" << u"\u0661\u0660"_qs << "72" << "Enter Numbers Only; focus SubjectSize; select";
    // Elsewhere nothing changes.
    QTest::newRow("en_US refuses Arabic digits") << "en_US" << "model" << u"\u0661\u0660"_qs << "72" << "Enter Numbers Only; focus SubjectSize; select";
    QTest::newRow("en_US as before") << "en_US" << "model" << "10" << "72" << "0.14 meters | 13.89 centimeters";
    QTest::newRow("de_DE as before") << "de_DE" << "scale" << "25" << "1,8" << "1/7,2";
}

void tst_calculators::a_locale_with_its_own_digits()
{
    QFETCH(QString, locale);
    QFETCH(QString, window);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, expected);
    const NumberFormat format = formatOf(locale);
    Verdict verdict;
    // Any text other than "model" runs the scale procedure, with the model in centimeters, the
    // subject in meters and two decimals.
    if (window == u"model") {
        const ScaledLengthEntries e {.size = first.toStdString(), .scale = {.normal = second.toStdString(), .inverted = ""}};
        verdict = computeModel(e, format);
    } else {
        const ScaleEntries e {first.toStdString(), LengthUnit::Centimeters, second.toStdString(), LengthUnit::Meters, false};
        verdict = computeScale(e, format);
    }
    QCOMPARE(describe(verdict), expected);
}

// Provides main() without creating an application object, so the tests here cannot use anything
// that needs one. The moc include that follows is needed because the Q_OBJECT class stands in a
// source file.
QTEST_APPLESS_MAIN(tst_calculators)
#include "tst_calculators.moc"
