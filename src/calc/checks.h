// SPDX-License-Identifier: MIT
#pragma once

#include "numbers.h"

#include <string_view>

namespace pelvaro::calc {

// The whole text, lower-cased the same in every locale (a Turkish İ is an i),
// is one of the two credits phrases. Blanks are not trimmed: " kestrune" does
// not match.
[[nodiscard]] bool isCreditsPhrase(std::string_view text);

// Only the empty text is missing; blanks are an entry (and fail as a number).
[[nodiscard]] constexpr bool isMissing(std::string_view text) { return text.empty(); }

// A "-" anywhere refuses a size, even in an exponent such as 1e-3.
[[nodiscard]] constexpr bool hasNegativeSign(std::string_view text) { return text.find('-') != std::string_view::npos; }

[[nodiscard]] inline bool isNumeric(std::string_view text, const NumberFormat& format)
{
    return parseNumber(text, format).has_value();
}

} // namespace pelvaro::calc
