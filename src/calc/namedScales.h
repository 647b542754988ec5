// SPDX-License-Identifier: MIT
#pragma once

#include "numbers.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace pelvaro::calc {

// A scale modellers call by a name: 1/n and what is built at it.
struct NamedScale {
    std::string_view denominator; // n as written with a '.', "76.2"
    double n;
    std::string_view name;
};

struct NamedScaleSection {
    std::string_view title;
    std::span<const NamedScale> items;
};

inline constexpr std::string_view commonScalesMenuTitle = "Co&mmon Scales";

inline constexpr std::array<NamedScale, 11> railwayScales {{
    {"220", 220.0, "Z"},
    {"160", 160.0, "N"},
    {"148", 148.0, "N (British)"},
    {"120", 120.0, "TT"},
    {"87", 87.0, "HO"},
    {"76.2", 76.2, "OO"},
    {"64", 64.0, "S"},
    {"48", 48.0, "O (American)"},
    {"43.5", 43.5, "O (British, European)"},
    {"32", 32.0, "Gauge 1"},
    {"22.5", 22.5, "G"},
}};

inline constexpr std::array<NamedScale, 9> kitScales {{
    {"700", 700.0, "ships (waterline)"},
    {"350", 350.0, "ships"},
    {"144", 144.0, "aircraft, airliners"},
    {"72", 72.0, "aircraft, armour, figures"},
    {"48", 48.0, "aircraft"},
    {"35", 35.0, "armour, figures"},
    {"32", 32.0, "aircraft, cars"},
    {"24", 24.0, "cars"},
    {"12", 12.0, "figures, motorcycles, dolls' houses"},
}};

// In menu order; the menu, the nearest scale and the tests all read this.
inline constexpr std::array<NamedScaleSection, 2> namedScaleSections {{
    {"Railways", railwayScales},
    {"Kits and figures", kitScales},
}};

// "1/76.2  OO", its digits and separator in the user's format.
[[nodiscard]] std::string scaleMenuText(const NamedScale& scale, const NumberFormat& format);

// What choosing the item puts into a 1/N scale box: "76.2", or "76,2".
[[nodiscard]] std::string scaleBoxText(const NamedScale& scale, const NumberFormat& format);

// Which side of the ratio a Scale answer has its N on.
enum class RatioForm { OneToN, NToOne };

inline constexpr std::string_view noCommonScaleNear = "No common scale is near";

// The named scale nearest a ratio, for the Scale answer's tool-tip. `ratio`
// is the N the answer shows, rounded as shown, so that a "1/87" answer is
// never said to be off 1/87. For 1/N and a listed 1/n the
// difference is |n − N| ÷ N, shown as a percentage to two decimals, and
// "smaller" where N > n; the nearest n has the least difference, a tie going
// to the smaller n. Up to 0.05 % as shown it reads "Exactly 1/72 aircraft,
// armour, figures"; up to 10 % "Nearest common scale: 1/87 HO, 3.33% smaller";
// beyond that, for an N/1 form, and for a ratio that is not a positive finite
// number, `noCommonScaleNear`. Items sharing an n are joined by " and ", in
// menu order: "1/48 O (American) and aircraft". Every digit of the text,
// those of the names too, is in the format's digits.
[[nodiscard]] std::string nearestScaleText(double ratio, RatioForm form, const NumberFormat& format);

} // namespace pelvaro::calc
