// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelvaro::calc {

// How the user writes numbers: the decimal separator and the digits, from
// zeroDigit up (U+0660 in Arabic, U+06F0 in Persian); the window layer reads
// both from the user's locale once and passes them down.
struct NumberFormat {
    std::string decimalSeparator = ".";
    char32_t zeroDigit = U'0';
};

// `text` with its ASCII digits written in `format`'s digits; the identity
// where those are ASCII.
[[nodiscard]] std::string localDigits(std::string_view text, const NumberFormat& format);

// The one reader of typed numbers, so that what the numeric check accepts is
// exactly what converts. Blanks (space, tab, no-break space) around the
// number are ignored; then an optional sign, digits with at most one
// separator, an optional exponent. The digits are ASCII or the format's own.
// Overflow is not a number; underflow reads as zero.
[[nodiscard]] std::optional<double> parseNumber(std::string_view text, const NumberFormat& format);

// Rounds to `places` decimals, halves to the even neighbour, deciding on the
// value as written at 15 significant digits so that 0.145 (a hair below as a
// double) rounds like the 0.145 the user sees. A value whose 15 digits lie
// beyond the doubles rounds to infinity.
[[nodiscard]] double roundHalfEven(double value, int places);

// Rounds to `digits` significant digits in the same way, the magnitude also
// taken from the value as written, so that a length far below one unit keeps
// its digits instead of rounding to zero.
[[nodiscard]] double roundSignificant(double value, int digits);

// At most 15 significant digits, no trailing zeros, no thousands separators,
// exponent form (1E+20) from 1e15 up, and never a "-0"; in the format's
// digits and separator.
[[nodiscard]] std::string numberText(double value, const NumberFormat& format);

} // namespace pelvaro::calc
