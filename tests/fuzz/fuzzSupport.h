// SPDX-License-Identifier: MIT
// What the fuzz targets share: decoding an input into the window's fields,
// a reading of typed numbers written apart from the program's (C library
// strtod), the form of a written number, and the checks of result lines
// against a computation in long double. A failed property prints what it
// saw and aborts, which libFuzzer keeps as a crash.
#pragma once

#include "calc/calculators.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelvaro::fuzz {

using namespace pelvaro::calc;

// Long enough for a number that overflows without an exponent.
inline constexpr std::size_t maxEntryLength = 400;

inline void require(bool condition, const char* property, const std::string& detail = {})
{
    if (condition)
        return;
    std::fprintf(stderr, "property failed: %s\n%s\n", property, detail.c_str());
    std::abort();
}

// Shows the bytes of a text unambiguously in a failure report.
inline std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            std::array<char, 8> hex {};
            std::snprintf(hex.data(), hex.size(), "\\x%02x", c);
            out += hex.data();
        }
    }
    return out + "\"";
}

// The separators a locale gives: the point, the comma and the Arabic one,
// which takes two bytes.
inline const std::array<std::string, 3> separators {".", ",", "\xd9\xab"};

inline NumberFormat consumeFormat(FuzzedDataProvider& in)
{
    return NumberFormat {separators.at(in.ConsumeIntegralInRange<std::size_t>(0, separators.size() - 1))};
}

inline LengthUnit consumeUnit(FuzzedDataProvider& in) { return static_cast<LengthUnit>(in.ConsumeIntegralInRange(0, 3)); }

inline std::string consumeEntry(FuzzedDataProvider& in) { return in.ConsumeRandomLengthString(maxEntryLength); }

// Swaps `separator` and "." in a text, so that the text read with the
// separator reads the same as the swapped text read with ".".
inline std::string swapSeparator(std::string_view text, std::string_view separator)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i).starts_with(separator)) {
            out += '.';
            i += separator.size();
        } else if (text[i] == '.') {
            out += separator;
            ++i;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// A typed number as the C library reads it: blanks around, a sign, digits
// with at most one separator, an optional exponent; a number only if it
// fits a double. `value` is strtod's correctly rounded double.
struct Reading {
    bool number = false;
    double value = 0.0;
};

inline Reading readReference(std::string_view text, std::string_view separator)
{
    // A space, a tab or a no-break space, as a paste brings them.
    const auto blankPrefix = [](std::string_view t) -> std::size_t {
        return t.starts_with(' ') || t.starts_with('\t') ? 1 : t.starts_with("\xc2\xa0") ? 2 : 0;
    };
    const auto blankSuffix = [](std::string_view t) -> std::size_t {
        return t.ends_with(' ') || t.ends_with('\t') ? 1 : t.ends_with("\xc2\xa0") ? 2 : 0;
    };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    while (const std::size_t n = blankPrefix(text))
        text.remove_prefix(n);
    while (const std::size_t n = blankSuffix(text))
        text.remove_suffix(n);

    // The grammar checked part by part, where the program scans the text
    // once: a sign, then the mantissa before any exponent, split at the
    // separator into whole and fraction digits, then the exponent.
    const auto allDigits = [&](std::string_view t) { return std::ranges::all_of(t, digit); };
    std::string_view rest = text;
    if (rest.starts_with('+') || rest.starts_with('-'))
        rest.remove_prefix(1);
    const std::size_t exponentAt = rest.find_first_of("eE");
    const std::string_view mantissa = rest.substr(0, exponentAt);
    std::string_view whole = mantissa;
    std::string_view fraction;
    const std::size_t separatorAt = separator.empty() ? std::string_view::npos : mantissa.find(separator);
    if (separatorAt != std::string_view::npos) {
        whole = mantissa.substr(0, separatorAt);
        fraction = mantissa.substr(separatorAt + separator.size());
    }
    if (whole.empty() && fraction.empty())
        return {};
    if (!allDigits(whole) || !allDigits(fraction))
        return {};
    if (exponentAt != std::string_view::npos) {
        std::string_view exponent = rest.substr(exponentAt + 1);
        if (exponent.starts_with('+') || exponent.starts_with('-'))
            exponent.remove_prefix(1);
        if (exponent.empty() || !allDigits(exponent))
            return {};
    }
    // What strtod reads: the same text with a point for the separator.
    std::string c(text.substr(0, text.size() - rest.size()));
    c += whole;
    if (separatorAt != std::string_view::npos)
        c += '.';
    c += fraction;
    c += rest.substr(mantissa.size());
    errno = 0;
    const double value = std::strtod(c.c_str(), nullptr);
    return {std::isfinite(value), value};
}

// The value at 15 significant digits, as the C library writes it.
inline std::string fifteenDigits(double value)
{
    std::array<char, 64> buffer {};
    std::snprintf(buffer.data(), buffer.size(), "%.14e", value);
    return buffer.data();
}

// The form of a written number: an optional minus, a whole part without
// leading zeros, a fraction that does not end in 0 after the separator, an
// optional exponent "E+20"; at most 15 significant digits, never "-0", no
// other separator. Returns why not, or nothing.
inline std::optional<std::string> numberFormFault(std::string_view text, std::string_view separator)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative)
        ++i;
    const std::size_t wholeStart = i;
    while (i < text.size() && digit(text[i]))
        ++i;
    const std::string_view whole = text.substr(wholeStart, i - wholeStart);
    if (whole.empty())
        return "no whole part";
    if (whole.size() > 1 && whole.front() == '0')
        return "a leading zero";
    std::string_view fraction;
    if (text.substr(i).starts_with(separator)) {
        i += separator.size();
        const std::size_t fractionStart = i;
        while (i < text.size() && digit(text[i]))
            ++i;
        fraction = text.substr(fractionStart, i - fractionStart);
        if (fraction.empty())
            return "a separator without a fraction";
        if (fraction.back() == '0')
            return "a trailing zero";
    }
    bool exponent = false;
    if (i < text.size() && text[i] == 'E') {
        exponent = true;
        ++i;
        if (i >= text.size() || (text[i] != '+' && text[i] != '-'))
            return "an exponent without its sign";
        ++i;
        const std::size_t exponentStart = i;
        while (i < text.size() && digit(text[i]))
            ++i;
        if (i == exponentStart)
            return "an exponent without digits";
    }
    if (i != text.size())
        return "something after the number";
    if (exponent && (whole.size() != 1 || whole == "0"))
        return "an exponent form whose mantissa is not d.ddd";
    std::string significant = std::string(whole) + std::string(fraction);
    significant.erase(0, significant.find_first_not_of('0'));
    if (significant.size() > 15)
        return "more than 15 significant digits";
    if (negative && significant.empty())
        return "a negative zero";
    return std::nullopt;
}

// Half a unit of the last place a rounded line shows: the hundredth, or the
// fifteenth significant digit if that comes first.
inline long double halfShownUnit(long double value, int places)
{
    const long double magnitude = std::fabs(value);
    const long double placeUnit = std::pow(10.0L, -places);
    if (magnitude == 0.0L)
        return placeUnit / 2;
    const long double digitUnit = std::pow(10.0L, std::floor(std::log10(magnitude)) - 14);
    return std::max(placeUnit, digitUnit) / 2;
}

// Whether a shown number R stands for `exact` (long double) to the shown
// precision. Beyond half a unit it may miss by what the 15-digit decision
// and a few double roundings of the program's own chain cost.
inline bool withinShownPrecision(double shown, long double exact, int places)
{
    const long double slack = std::fabs(exact) * 1e-14L + 1e-300L;
    return std::fabs(static_cast<long double>(shown) - exact) <= halfShownUnit(exact, places) + slack;
}

// The largest values a computation reaches, to tell overflow from a result.
// Beyond `DBL_MAX` a double overflows; from 1.797693134862315e308 a result
// rounds at 15 digits to a text beyond the doubles. Near either border both
// outcomes are fair, as double and long double round differently.
enum class Range { Inside, Border, Outside };

inline Range rangeOf(const std::vector<long double>& intermediates, const std::vector<long double>& shown)
{
    constexpr long double border = 1e-12L;
    Range range = Range::Inside;
    const auto classify = [&](long double value, long double limit) {
        const long double magnitude = std::fabs(value);
        if (magnitude > limit * (1 + border))
            range = Range::Outside;
        else if (magnitude >= limit * (1 - border) && range == Range::Inside)
            range = Range::Border;
    };
    for (long double value : intermediates)
        classify(value, static_cast<long double>(DBL_MAX));
    for (long double value : shown)
        classify(value, 1.797693134862315e308L);
    return range;
}

inline std::string describe(const Verdict& verdict)
{
    struct Describer {
        std::string operator()(const Credits&) const { return "credits"; }
        std::string operator()(const FailedCheck& f) const
        {
            return "failed check " + f.message + " focus " + std::to_string(static_cast<int>(f.focus))
                + (f.selectAll ? " select" : "");
        }
        std::string operator()(const NegativeSize& n) const { return "negative size " + n.message; }
        std::string operator()(const Incomputable& n) const
        {
            return "incomputable " + n.message + " focus " + std::to_string(static_cast<int>(n.focus));
        }
        std::string operator()(const LengthResult& r) const { return "lines " + quoted(r.line0) + " " + quoted(r.line1); }
        std::string operator()(const ScaleResult& r) const { return "scale " + quoted(r.answer); }
    };
    return std::visit(Describer {}, verdict);
}

inline void requireVerdict(const Verdict& verdict, const Verdict& expected, const char* property)
{
    require(verdict == expected, property, describe(verdict) + " instead of " + describe(expected));
}

// The verdict with the separator of its captions swapped for ".": messages
// keep their text (the credits message has commas of its own).
inline Verdict withPointCaptions(Verdict verdict, std::string_view separator)
{
    if (auto* lines = std::get_if<LengthResult>(&verdict)) {
        lines->line0 = swapSeparator(lines->line0, separator);
        lines->line1 = swapSeparator(lines->line1, separator);
    } else if (auto* scale = std::get_if<ScaleResult>(&verdict)) {
        scale->answer = swapSeparator(scale->answer, separator);
    }
    return verdict;
}

// The texts a window's entries hold, each one a user types.
inline std::array<std::string*, 3> texts(ScaledLengthEntries& e) { return {&e.size, &e.scale.normal, &e.scale.inverted}; }
inline std::array<std::string*, 2> texts(ScaleEntries& e) { return {&e.modelSize, &e.subjectSize}; }
inline std::array<std::string*, 3> texts(ConversionEntries& e) { return {&e.current, &e.currentScale, &e.desiredScale}; }

// The verdict on the entries; and the same entries typed with "." instead of
// the separator must give the same verdict, captions written with "."
// instead.
template <class Entries>
Verdict computeAlikeWithPoint(Verdict (*compute)(const Entries&, const NumberFormat&), const Entries& entries,
                              const NumberFormat& format)
{
    const Verdict verdict = compute(entries, format);
    if (format.decimalSeparator == ".")
        return verdict;
    Entries withPointEntries = entries;
    for (std::string* text : texts(withPointEntries))
        *text = swapSeparator(*text, format.decimalSeparator);
    const Verdict withPoint = compute(withPointEntries, NumberFormat {"."});
    require(withPointCaptions(verdict, format.decimalSeparator) == withPoint, "same verdict with the separator swapped",
            describe(verdict) + " against " + describe(withPoint));
    return verdict;
}

// The lower case of a whole text is a credits phrase: A to Z, and the two
// other capitals whose lower case is a letter of the phrases, the Turkish
// dotted I and the Kelvin sign.
inline bool creditsReference(std::string_view text)
{
    std::string lower;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i).starts_with("\xc4\xb0")) {
            lower += 'i';
            i += 1;
        } else if (text.substr(i).starts_with("\xe2\x84\xaa")) {
            lower += 'k';
            i += 2;
        } else {
            const char c = text[i];
            lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
        }
    }
    return lower == "kestrune" || lower == "corin ashdale";
}

// The verdict of the required-entry, minus-sign and numeric checks of one
// entry, in that order; nothing if the entry passes.
inline std::optional<Verdict> entryChecks(std::string_view text, Control control, std::string_view missing,
                                          bool negativeCheck, std::string_view separator)
{
    if (text.empty())
        return FailedCheck {std::string(missing), control, false};
    if (negativeCheck && text.find('-') != std::string_view::npos)
        return NegativeSize {std::string(message::negativeSizes)};
    if (!readReference(text, separator).number)
        return FailedCheck {std::string(message::numbersOnly), control, true};
    return std::nullopt;
}

// One entry of a window in its check order, and what its failing shows.
struct CheckedEntry {
    std::string_view text;
    Control control;
    std::string_view missing;
    bool negativeCheck;
    const char* property;
};

// Requires the verdict of the first of `order` that fails its checks, and
// says whether one did; the later entries are then not looked at.
inline bool requireFirstFailedCheck(const Verdict& verdict, std::string_view separator,
                                    std::initializer_list<CheckedEntry> order)
{
    for (const CheckedEntry& entry : order) {
        if (auto failed = entryChecks(entry.text, entry.control, entry.missing, entry.negativeCheck, separator)) {
            requireVerdict(verdict, *failed, entry.property);
            return true;
        }
    }
    return false;
}

// A caption "<number><suffix>" or a side of a scale answer: its number, read
// by the reference reader after its form is checked.
inline double shownNumber(std::string_view text, std::string_view separator, const std::string& where)
{
    const auto fault = numberFormFault(text, separator);
    require(!fault, "form of a shown number", where + ": " + quoted(text) + " has " + fault.value_or(""));
    const Reading reading = readReference(text, separator);
    require(reading.number, "a shown number reads back", where + ": " + quoted(text));
    return reading.value;
}

// Raw values of the two lines in long double, by the table of units.
struct ExactLines {
    long double line0;
    long double line1;
};

inline ExactLines exactLines(long double working, bool metricFamily, bool metricDisplay)
{
    constexpr long double cmPerInch = 2.54L;
    if (metricFamily)
        return metricDisplay ? ExactLines {working / 100, working} : ExactLines {working / cmPerInch / 12, working / cmPerInch};
    return metricDisplay ? ExactLines {working * cmPerInch / 100, working * cmPerInch} : ExactLines {working / 12, working};
}

inline long double exactFactor(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Meters: return 100;
    case LengthUnit::Feet: return 12;
    case LengthUnit::Centimeters:
    case LengthUnit::Inches: break;
    }
    return 1;
}

inline bool isMetric(LengthUnit unit) { return unit == LengthUnit::Meters || unit == LengthUnit::Centimeters; }

// One result line: its number within half a shown unit of the exact line,
// its suffix singular exactly when that number is 1.
inline double requireLine(std::string_view caption, int line, bool metricDisplay, long double exact,
                          std::string_view separator)
{
    static const std::array<std::array<std::string_view, 2>, 4> suffixes {{
        {" meter", " meters"},
        {" centimeter", " centimeters"},
        {" foot", " feet"},
        {" inch", " inches"},
    }};
    const auto& pair = suffixes.at(static_cast<std::size_t>((metricDisplay ? 0 : 2) + line));
    const auto space = caption.find(' ');
    require(space != std::string_view::npos, "a line has a suffix", quoted(caption));
    const std::string where = "line " + std::to_string(line);
    const double shown = shownNumber(caption.substr(0, space), separator, where);
    const std::string_view suffix = caption.substr(space);
    require(suffix == pair[shown == 1.0 ? 0 : 1], "singular suffix exactly when the shown number is 1",
            where + ": " + quoted(caption));
    std::array<char, 96> exactText {};
    std::snprintf(exactText.data(), exactText.size(), "%.21Lg", exact);
    require(withinShownPrecision(shown, exact, 2), "a line within half a shown unit of the long double value",
            where + ": " + quoted(caption) + " against " + exactText.data());
    return shown;
}

// The verdict of a length computation that passed its checks: the result
// lines, or a non-finite message exactly where the long double computation
// leaves the doubles. `zeroDivisor` names the scale box that divides by 0.
struct LengthExpectation {
    std::vector<long double> beforeResult; // intermediates checked before dividing
    std::optional<Control> zeroDivisor;
    long double result = 0;
    bool metricFamily = true;
    bool metricDisplay = true;
    Control sizeControl = Control::SubjectSize;
    // Beside beforeResult: the entry an intermediate beyond the doubles
    // names, where it is not the size.
    std::vector<Control> culprits;
};

inline void requireLengthVerdict(const Verdict& verdict, const LengthExpectation& e, std::string_view separator)
{
    const Range early = rangeOf(e.beforeResult, {});
    if (early == Range::Outside) {
        // The first intermediate that leaves the doubles names its entry; one
        // on the border before it may have left them already.
        std::vector<Control> named;
        for (std::size_t i = 0; i < e.beforeResult.size(); ++i) {
            const Range range = rangeOf({e.beforeResult[i]}, {});
            if (range != Range::Inside)
                named.push_back(i < e.culprits.size() ? e.culprits[i] : e.sizeControl);
            if (range == Range::Outside)
                break;
        }
        const bool expected = std::ranges::any_of(named, [&](Control c) {
            return verdict == Verdict {Incomputable {std::string(message::tooLarge), c}};
        });
        require(expected, "an entry beyond the doubles is too large, the culprit named", describe(verdict));
        return;
    }
    if (early == Range::Inside && e.zeroDivisor) {
        require(verdict == Verdict {Incomputable {std::string(message::zeroScale), *e.zeroDivisor}},
                "a zero divisor is refused", describe(verdict));
        return;
    }
    const ExactLines lines = exactLines(e.result, e.metricFamily, e.metricDisplay);
    std::vector<long double> intermediates = e.beforeResult;
    intermediates.insert(intermediates.end(), {e.result, lines.line0, lines.line1});
    const Range range = e.zeroDivisor ? Range::Border : rangeOf(intermediates, {lines.line0, lines.line1});
    if (const auto* shown = std::get_if<LengthResult>(&verdict)) {
        require(range != Range::Outside, "no result beyond the doubles", describe(verdict));
        requireLine(shown->line0, 0, e.metricDisplay, lines.line0, separator);
        requireLine(shown->line1, 1, e.metricDisplay, lines.line1, separator);
        return;
    }
    require(range != Range::Inside, "a result inside the doubles is shown", describe(verdict));
    require(std::holds_alternative<Incomputable>(verdict), "beyond the doubles only a non-finite message", describe(verdict));
}

} // namespace pelvaro::fuzz

namespace pelvaro::fuzz {

// Ties, drawn from a hash of the whole input rather than decoded from it, so
// that every input brings a fresh one whatever its shape: a value whose
// 15-digit text lies exactly halfway between two neighbours of `places`
// decimals. Moved by a power of two, a tie keeps its digits exactly.
class TieMaker {
public:
    TieMaker(const std::uint8_t* data, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i)
            m_state = (m_state ^ data[i]) * 0x100000001b3ULL;
    }

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

    // The units of the last place kept, of 0 to 13 digits, so that a tie
    // (10m + 5) has at most 15 significant digits.
    std::uint64_t lastPlaces()
    {
        std::uint64_t limit = 1;
        for (int digits = below(14); digits > 0; --digits)
            limit *= 10;
        return next() % limit;
    }

private:
    std::uint64_t m_state = 0xcbf29ce484222325ULL;
};

// units × 10^-decimals written out with the separator, as a user types it:
// no exponent, whose minus a size would refuse.
inline std::string decimalText(std::uint64_t units, int decimals, std::string_view separator)
{
    std::string digits = std::to_string(units);
    const auto places = static_cast<std::size_t>(decimals);
    if (digits.size() <= places)
        digits.insert(0, places + 1 - digits.size(), '0');
    if (places > 0)
        digits.insert(digits.size() - places, separator);
    return digits;
}

// m + 1/2 units of the `places`-th decimal, times `factor`.
inline std::string tieText(std::uint64_t m, int places, std::string_view separator, std::uint64_t factor = 1)
{
    return decimalText((10 * m + 5) * factor, places + 1, separator);
}

// The even one of m and m + 1, in units of the `places`-th decimal, as the C
// library reads it.
inline double evenNeighbour(std::uint64_t m, int places)
{
    const std::uint64_t even = m % 2 == 0 ? m : m + 1;
    return std::strtod((std::to_string(even) + "e-" + std::to_string(places)).c_str(), nullptr);
}

// 2^k and 2^-k written out exactly, for k up to 10.
inline std::string powerOfTwo(int k) { return std::to_string(std::uint64_t {1} << k); }

inline std::string inversePowerOfTwo(int k, std::string_view separator)
{
    std::uint64_t five = 1;
    for (int i = 0; i < k; ++i)
        five *= 5;
    return decimalText(five, k, separator);
}

// A verdict's second line is the even neighbour of a tie at the hundredth.
inline void requireTieLine(const Verdict& verdict, std::uint64_t m, std::string_view separator, const std::string& entries)
{
    const auto* lines = std::get_if<LengthResult>(&verdict);
    require(lines != nullptr, "a tie gives result lines", entries + ": " + describe(verdict));
    const std::string_view line1 = lines->line1;
    const double shown = shownNumber(line1.substr(0, line1.find(' ')), separator, "tie");
    require(shown == evenNeighbour(m, 2), "a tie at the hundredth rounds to the even neighbour",
            entries + " -> " + quoted(line1));
}

// One input to a target: the format and the window's entries decoded from
// it (its choices by `consumeChoices`, then its texts in turn) and checked,
// then a tie drawn from the same bytes.
template <class Entries>
int checkInput(const std::uint8_t* data, std::size_t size, Entries (*consumeChoices)(FuzzedDataProvider&),
               void (*check)(const Entries&, const NumberFormat&), void (*checkTie)(TieMaker&, const NumberFormat&))
{
    FuzzedDataProvider in(data, size);
    const NumberFormat format = consumeFormat(in);
    Entries entries = consumeChoices(in);
    for (std::string* text : texts(entries))
        *text = consumeEntry(in);
    check(entries, format);
    TieMaker tie(data, size);
    checkTie(tie, format);
    return 0;
}

} // namespace pelvaro::fuzz
