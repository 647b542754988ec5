// SPDX-License-Identifier: MIT
#pragma once

// A printable scale rule: what it says and where each of its ticks stands,
// in real millimeters from the start of its strip. The page is drawn from
// this alone.

#include "numbers.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelvaro::calc {

// Ticks closer than this cannot be told apart on paper.
inline constexpr double finestTickGap = 0.5;
// The least room between two labels of a strip.
inline constexpr double labelRoom = 8.0;
inline constexpr double calibrationLength = 100.0;

inline constexpr std::string_view calibrationWords = "Print at actual size (100%): this bar measures 100 mm";

// The scale a rule is printed for, from a 1/N box: a number above zero in
// the user's notation; nothing for what a calculator would refuse.
[[nodiscard]] std::optional<double> ruleScaleOfBox(std::string_view text, const NumberFormat& format);

// The same from a Scale answer: its N where it reads "1/N".
[[nodiscard]] std::optional<double> ruleScaleOfAnswer(std::string_view answer, const NumberFormat& format);

// A unit's tick is longer than a subdivision's; a labelled one longer still.
enum class TickRank { Subdivision, Unit, Labelled };

struct Tick {
    double at = 0.0; // mm from the strip's start
    TickRank rank = TickRank::Subdivision;
    std::string label;
    bool operator==(const Tick&) const = default;
};

struct RuleStrip {
    std::string caption; // "Scale feet"
    std::vector<Tick> ticks;
    double length = 0.0; // mm, the last tick's place
    // Why a strip has no ticks, in place of them.
    std::string note;
};

struct ScaleRule {
    std::string title;                // "Scale rule 1/87 HO"
    std::vector<std::string> figures; // "1 ft = 3.50 mm", "1 m = 11.49 mm"
    RuleStrip feet;
    RuleStrip meters;
    RuleStrip calibration;
    std::string calibrationText;
};

// The rule for 1/`n` with strips as long as `width` mm allows. `n` is a
// positive finite number.
[[nodiscard]] ScaleRule scaleRule(double n, double width, const NumberFormat& format);

} // namespace pelvaro::calc
