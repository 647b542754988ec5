// SPDX-License-Identifier: MIT
#include "checks.h"

#include <algorithm>
#include <array>
#include <string>

namespace pelvaro::calc {

namespace {

// Besides A to Z, the only capitals whose lower case is an ASCII letter: the
// dotted capital I that Caps Lock types on a Turkish keyboard, and the Kelvin
// sign. Each lower-cases to its plain letter, as the desktop's does.
struct Capital {
    std::string_view utf8;
    char lower;
};
constexpr std::array<Capital, 2> otherCapitals {{{"\xC4\xB0", 'i'}, {"\xE2\x84\xAA", 'k'}}};

} // namespace

bool isCreditsPhrase(std::string_view text)
{
    std::string lower;
    lower.reserve(text.size());
    while (!text.empty()) {
        const auto other = std::ranges::find_if(otherCapitals, [text](const Capital& c) { return text.starts_with(c.utf8); });
        if (other != otherCapitals.end()) {
            lower += other->lower;
            text.remove_prefix(other->utf8.size());
            continue;
        }
        const char c = text.front();
        lower += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        text.remove_prefix(1);
    }
    return lower == "kestrune" || lower == "corin ashdale";
}

} // namespace pelvaro::calc
