// SPDX-License-Identifier: MIT
#include "checks.h"

#include <algorithm>
#include <string>

namespace pelvaro::calc {

bool isCreditsPhrase(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower == "kestrune" || lower == "corin ashdale";
}

} // namespace pelvaro::calc
