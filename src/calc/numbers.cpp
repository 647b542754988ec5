// SPDX-License-Identifier: MIT
#include "numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace pelvaro::calc {

namespace {

// Reads number text into doubles, rounds doubles in decimal, and writes them back as text.
// Rounding works on the 15 significant digits that Written produces, not on the binary value:
// 2.675 is stored slightly low but still counts as an exact half and rounds to 2.68. numberText
// writes at most the same 15 digits, so rounding and display agree. A format's own digits are
// translated on the way in and out, and the parsing and rounding between see ASCII digits.
constexpr int significantDigits = 15;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A space, a tab, or the no-break space (U+00A0) that a copy from a web page
// brings; texts are UTF-8.
constexpr std::array<std::string_view, 3> blanks {" ", "\t", "\xC2\xA0"};

std::string_view trimBlanks(std::string_view text)
{
    // Repeats until a pass removes nothing, since blanks can be mixed: in a tab followed by a
    // space, the space is reached on the second pass.
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view blank : blanks) {
            if (text.starts_with(blank)) {
                text.remove_prefix(blank.size());
                trimmed = true;
            }
            if (text.ends_with(blank)) {
                text.remove_suffix(blank.size());
                trimmed = true;
            }
        }
    }
    return text;
}

// The decimal order of magnitude of a validated mantissa and exponent, used
// only to tell an underflow from an overflow when from_chars refuses a value.
// Saturates instead of overflowing on absurd exponents.
long long decimalOrder(std::string_view mantissa, std::string_view exponent)
{
    long long exp = 0;
    bool negativeExp = false;
    std::size_t i = 0;
    if (i < exponent.size() && (exponent[i] == '+' || exponent[i] == '-'))
        negativeExp = exponent[i++] == '-';
    // Clamping after every digit keeps the next multiplication by ten well inside long long.
    for (; i < exponent.size(); ++i)
        exp = std::min<long long>(exp * 10 + (exponent[i] - '0'), 1'000'000'000);
    if (negativeExp)
        exp = -exp;

    // Counts integer digits from the first nonzero one, or else subtracts the zeros after the
    // point. "250e-400" gives 3 - 400 = -397, an underflow; "0.001e400" gives 400 - 2 = 398, an
    // overflow.
    const auto point = mantissa.find('.');
    const auto intPart = mantissa.substr(0, point);
    const auto firstNonZero = intPart.find_first_not_of('0');
    if (firstNonZero != std::string_view::npos)
        return exp + static_cast<long long>(intPart.size() - firstNonZero);
    if (point == std::string_view::npos)
        return exp;
    const auto fraction = mantissa.substr(point + 1);
    const auto leadingZeros = fraction.find_first_not_of('0');
    return exp - static_cast<long long>(leadingZeros == std::string_view::npos ? fraction.size() : leadingZeros);
}

// The double nearest a decimal text that rounding produced. A text beyond
// the doubles (1.79769313486232e308, the largest double at 15 digits) is
// infinity of its sign, so that a caller sees the overflow instead of the
// unchanged 0 that from_chars leaves.
double nearestDouble(std::string_view text)
{
    double result = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (ec == std::errc::result_out_of_range)
        return text.front() == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return result;
}

// A finite value as the program writes it, d.dddddddddddddde±x.
struct Written {
    // Ample room: sign, 15 digits, point and an exponent such as e-308 take 22 characters.
    std::array<char, 64> buffer {};
    std::string_view text;
    int exponent = 0;

    // The value must be finite, as an infinity is written without the 'e' searched for below.
    explicit Written(double value)
    {
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, significantDigits - 1);
        text = std::string_view(buffer.data(), static_cast<std::size_t>(end.ptr - buffer.data()));
        const auto ePos = text.find('e');
        // from_chars takes no leading plus, so the comparison adds one to step over it: "e+05" is
        // read from "05".
        std::from_chars(text.data() + ePos + 1 + (text[ePos + 1] == '+'), text.data() + text.size(), exponent);
    }
    // text points into this object's own buffer; a copied view would still point into the source
    // object.
    Written(const Written&) = delete;
    Written& operator=(const Written&) = delete;
};

// Encodes one code point in one to four bytes, the lead byte holding the top bits and each
// following byte six more. U+0660 becomes D9 A0.
std::string utf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// False for an ASCII zero digit, in which case texts pass through untranslated.
bool hasOwnDigits(const NumberFormat& format) { return format.zeroDigit != U'0' && format.zeroDigit > 0x7F; }

// The format's own digits as ASCII ones; everything else as it was.
std::string asciiDigits(std::string_view text, const NumberFormat& format)
{
    // The ten digits are taken as consecutive code points starting at zeroDigit.
    std::array<std::string, 10> own;
    for (char32_t d = 0; d < 10; ++d)
        own.at(d) = utf8(format.zeroDigit + d);
    std::string out;
    out.reserve(text.size());
    // Stepping a single byte on a mismatch cannot match inside another character, because UTF-8
    // continuation bytes never look like a lead byte.
    for (std::size_t i = 0; i < text.size();) {
        const auto found = std::ranges::find_if(own, [&](const std::string& digit) { return text.substr(i).starts_with(digit); });
        if (found != own.end()) {
            out += static_cast<char>('0' + (found - own.begin()));
            i += found->size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

} // namespace

// Replaces the digits alone; signs, separators and the exponent letter stay as they are.
std::string localDigits(std::string_view text, const NumberFormat& format)
{
    if (!hasOwnDigits(format))
        return std::string(text);
    std::string out;
    for (const char c : text) {
        if (isDigit(c))
            out += utf8(format.zeroDigit + static_cast<char32_t>(c - '0'));
        else
            out += c;
    }
    return out;
}

std::optional<double> parseNumber(std::string_view text, const NumberFormat& format)
{
    // Read as the same number in ASCII digits; a separator made of digits
    // there would be none a locale has.
    if (hasOwnDigits(format)) {
        const std::string ascii = asciiDigits(text, format);
        // The ASCII zero digit makes hasOwnDigits false, so this recursion goes one level deep.
        return parseNumber(ascii, NumberFormat {format.decimalSeparator, U'0'});
    }
    text = trimBlanks(text);
    const std::string_view separator = format.decimalSeparator;

    // Normalise into "[-]digits[.digits][e[sign]digits]" for from_chars,
    // validating the grammar on the way.
    std::string normal;
    normal.reserve(text.size());
    std::size_t i = 0;
    // A leading plus is dropped because from_chars would refuse it; in the exponent it is accepted
    // and kept.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            normal += '-';
        ++i;
    }
    // Marks where the digits begin after any minus, for decimalOrder, which expects no sign.
    const std::size_t mantissaStart = normal.size();
    bool seenSeparator = false;
    // Counts digits on both sides of the separator, so ".5" and "5." pass while a lone "." fails.
    int digits = 0;
    while (i < text.size()) {
        if (isDigit(text[i])) {
            normal += text[i++];
            ++digits;
        } else if (!seenSeparator && !separator.empty() && text.substr(i).starts_with(separator)) {
            normal += '.';
            i += separator.size();
            seenSeparator = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    const std::size_t mantissaEnd = normal.size();

    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        normal += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            normal += text[i++];
        int exponentDigits = 0;
        while (i < text.size() && isDigit(text[i])) {
            normal += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    // Whatever stopped the scan ends up here: a second separator, a grouping mark, an inner blank
    // or a letter.
    if (i != text.size())
        return std::nullopt;

    double value = 0.0;
    const char* first = normal.data();
    const char* last = first + normal.size();
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc() && end == last)
        return value;
    // Too small and too large arrive as the same error. "1e-400" has order -399 and becomes zero
    // with its sign; "1e400" has order 401 and yields no number, so isNumeric refuses it.
    if (ec == std::errc::result_out_of_range) {
        const std::string_view all = normal;
        const auto mantissa = all.substr(mantissaStart, mantissaEnd - mantissaStart);
        const auto exponent = mantissaEnd < all.size() ? all.substr(mantissaEnd + 1) : std::string_view {};
        if (decimalOrder(mantissa, exponent) < 0)
            return normal.front() == '-' ? -0.0 : 0.0;
    }
    return std::nullopt;
}

double roundHalfEven(double value, int places)
{
    // Infinity and NaN pass through, letting callers test the rounded result with isfinite. Zero
    // keeps its sign.
    if (!std::isfinite(value) || value == 0.0)
        return value;

    const Written written(value);
    const std::string_view text = written.text;
    const int exponent = written.exponent;

    const bool negative = text.front() == '-';
    std::string digits;
    for (char c : text.substr(0, text.find('e')))
        if (isDigit(c))
            digits += c;

    // Digits that stand before the cut: the integer digits plus `places`.
    const int keep = exponent + 1 + places;
    // With two places, 12.345 has exponent 1 and keeps 4 digits; from 1e12 upwards all 15 stand
    // before the cut.
    if (keep >= static_cast<int>(digits.size())) {
        // Nothing to cut: the value as written, so that what a line shows is R.
        return nearestDouble(text);
    }
    // The value is below a tenth of the last place, so it cannot round up: 0.0004 at two places
    // gives keep = -1. At keep = 0 rounding is still possible, as 0.006 becomes 0.01.
    if (keep < 0)
        return negative ? -0.0 : 0.0;

    std::string kept = digits.substr(0, static_cast<std::size_t>(keep));
    const std::string_view rest = std::string_view(digits).substr(static_cast<std::size_t>(keep));
    bool roundUp = false;
    if (rest.front() > '5') {
        roundUp = true;
    } else if (rest.front() == '5') {
        // A 5 followed by nothing but zeros is a tie and goes to the even digit: 12.345 gives
        // 12.34, 12.355 gives 12.36. With no kept digit the tie goes to zero, so 0.005 gives 0.
        const bool exactHalf = rest.find_first_not_of('0', 1) == std::string_view::npos;
        const bool lastOdd = !kept.empty() && (kept.back() - '0') % 2 == 1;
        roundUp = !exactHalf || lastOdd;
    }
    if (roundUp) {
        // Carries through trailing nines. For 9.996 the kept "999" turns to "000", gains a leading
        // 1, and "1000e-2" reads back as 10.
        auto pos = kept.size();
        while (pos > 0 && kept[pos - 1] == '9')
            kept[--pos] = '0';
        if (pos == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[pos - 1];
    }
    // from_chars needs at least one digit before the exponent.
    if (kept.empty())
        kept.push_back('0');

    // kept × 10^-places, read back through from_chars for the nearest double.
    std::string rounded = negative ? "-" : "";
    rounded.append(kept).append("e").append(std::to_string(-places));
    return nearestDouble(rounded);
}

// Converts a count of significant digits into decimal places, which may be negative: 1234.5 at 3
// digits has exponent 3, giving -1 places and 1230.
double roundSignificant(double value, int digits)
{
    if (!std::isfinite(value) || value == 0.0)
        return value;
    // The magnitude as written: 9.999999999999999e-4 writes as 1e-3.
    return roundHalfEven(value, digits - 1 - Written(value).exponent);
}

std::string numberText(double value, const NumberFormat& format)
{
    // Negative zero compares equal as well, so a small negative rounded away shows "0" without a
    // minus.
    if (value == 0.0)
        return localDigits("0", format);

    std::array<char, 64> buffer {};
    const bool large = std::fabs(value) >= 1e15;
    const auto written = large
        ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, significantDigits - 1)
        : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, significantDigits);
    std::string raw(buffer.data(), written.ptr);

    std::string mantissa = raw;
    std::string exponent;
    // Splitting off the exponent protects its zeros from the trimming below: 1.5e20 is written
    // with padding zeros and ends as "1.5E+20".
    if (const auto e = raw.find('e'); e != std::string::npos) {
        mantissa = raw.substr(0, e);
        exponent = raw.substr(e);
        exponent.front() = 'E';
    }
    // Without a point the zeros are part of the number, as in 100.
    if (mantissa.find('.') != std::string::npos) {
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        if (mantissa.back() == '.')
            mantissa.pop_back();
    }
    // Comes after trimming, which looks for '.', and the separator may be longer than one byte.
    if (const auto point = mantissa.find('.'); point != std::string::npos)
        mantissa.replace(point, 1, format.decimalSeparator);
    return localDigits(mantissa + exponent, format);
}

} // namespace pelvaro::calc
