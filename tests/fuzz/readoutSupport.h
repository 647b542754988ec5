// SPDX-License-Identifier: MIT
// What the readout targets share: a format with the locale's own digits, any
// double an input can name, the digits of a text checked and read back as
// ASCII, and a shown number against a long double one.
#pragma once

#include "fuzzSupport.h"

#include "calc/readouts.h"

#include <cstring>

namespace pelvaro::fuzz {

// ASCII, Arabic-Indic and Extended Arabic-Indic digits.
inline constexpr std::array<char32_t, 3> zeroDigits {U'0', U'\u0660', U'\u06F0'};

inline NumberFormat consumeReadoutFormat(FuzzedDataProvider& in)
{
    NumberFormat format = consumeFormat(in);
    format.zeroDigit = zeroDigits.at(in.ConsumeIntegralInRange<std::size_t>(0, zeroDigits.size() - 1));
    return format;
}

// Any double by its bits (infinities, NaNs, subnormals), or a decimal
// mantissa and exponent, where lengths and scales mostly lie.
inline double consumeValue(FuzzedDataProvider& in)
{
    if (in.ConsumeBool()) {
        const auto bits = in.ConsumeIntegral<std::uint64_t>();
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    const auto mantissa = in.ConsumeIntegral<std::int64_t>();
    const int exponent = in.ConsumeIntegralInRange(-12, 24);
    return std::strtod((std::to_string(mantissa) + "e" + std::to_string(exponent)).c_str(), nullptr);
}

// The code points of a UTF-8 text; a broken sequence reads as U+FFFD.
inline std::vector<char32_t> codePoints(std::string_view text)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t point = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Which set of digits a code point belongs to, or none.
inline std::optional<char32_t> zeroOf(char32_t point)
{
    for (const char32_t zero : zeroDigits)
        if (point >= zero && point <= zero + 9)
            return zero;
    return std::nullopt;
}

// Every digit of the text is one of the format's.
inline void requireOwnDigits(std::string_view text, const NumberFormat& format, const char* what)
{
    for (const char32_t point : codePoints(text))
        if (const auto zero = zeroOf(point))
            require(*zero == format.zeroDigit, "every text is in the format's digits", std::string(what) + ": " + quoted(text));
}

// The text with the format's digits as ASCII ones; written apart from the
// program's own conversion.
inline std::string asciiText(std::string_view text, const NumberFormat& format)
{
    if (format.zeroDigit == U'0')
        return std::string(text);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both other sets take two bytes in UTF-8: 0xD9 0xA0-0xA9, 0xDB 0xB0-0xB9.
        const unsigned char lead = format.zeroDigit == U'\u0660' ? 0xD9 : 0xDB;
        const unsigned char first = format.zeroDigit == U'\u0660' ? 0xA0 : 0xB0;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == lead && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= first && next <= first + 9) {
                out += static_cast<char>('0' + (next - first));
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// A written number (ASCII digits) as a long double, beyond the doubles too,
// after its form is checked.
inline long double shownLongDouble(std::string_view text, std::string_view separator, const std::string& where)
{
    const auto fault = numberFormFault(text, separator);
    require(!fault, "form of a shown number", where + ": " + quoted(text) + " has " + fault.value_or(""));
    return std::strtold(swapSeparator(text, separator).c_str(), nullptr);
}

inline std::string longText(long double value)
{
    std::array<char, 96> text {};
    std::snprintf(text.data(), text.size(), "%.21Lg", value);
    return text.data();
}

// Half a unit of the last place shown at `places` decimals or at the 15th
// significant digit, whichever is coarser, and what the program's double
// chain costs beyond it.
inline bool nearShown(long double shown, long double exact, int places)
{
    return std::fabs(shown - exact) <= halfShownUnit(exact, places) + std::fabs(exact) * 1e-14L + 1e-300L;
}

} // namespace pelvaro::fuzz
