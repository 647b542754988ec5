// SPDX-License-Identifier: MIT
#pragma once

#include "lengths.h"
#include "namedScales.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pelvaro::calc {

// The controls a verdict can name. A window maps each one it has to a widget.
enum class Control { SubjectSize, ModelSize, Scale, InvertScale, Current, Scale2, ScaleAnswer };

namespace message {
inline constexpr std::string_view credits = "Application designed and built by Corin Ashdale, BA, AIT";
inline constexpr std::string_view numbersOnly = "Enter Numbers Only";
inline constexpr std::string_view negativeSizes = "Cannot compute negative sizes";
inline constexpr std::string_view subjectActualSize = "Enter the Subject's Actual Size";
inline constexpr std::string_view modelActualSize = "Enter the Model's Actual Size";
inline constexpr std::string_view modelSize = "Enter the Model's Size";
inline constexpr std::string_view modelScale = "Enter the Model's Scale";
inline constexpr std::string_view currentValue = "Enter the current measured value";
inline constexpr std::string_view currentScale = "Enter the Current Scale";
inline constexpr std::string_view desiredScale = "Enter the Desired Scale";
inline constexpr std::string_view zeroScale = "The scale cannot be zero";
inline constexpr std::string_view zeroSize = "Cannot compute a scale from a size of zero";
inline constexpr std::string_view tooLarge = "The result is too large to compute";
} // namespace message

// The credits phrase was typed: show the logo, empty `toEmpty` in order, focus.
struct Credits {
    std::vector<Control> toEmpty;
    Control focus;
    bool operator==(const Credits&) const = default;
};

// A check failed: message, then focus, then (for a bad number) select all.
struct FailedCheck {
    std::string message;
    Control focus;
    bool selectAll;
    bool operator==(const FailedCheck&) const = default;
};

// A size held a minus sign: message, then the window's Reset.
struct NegativeSize {
    std::string message;
    bool operator==(const NegativeSize&) const = default;
};

// Valid numbers that give no finite answer (a zero divisor, a length or a
// result beyond the doubles), refused before or after the arithmetic:
// message, then focus and whole-entry selection; the result stays as it was.
struct Incomputable {
    std::string message;
    Control focus;
    bool operator==(const Incomputable&) const = default;
};

// A conversion's current and desired scale, 1/current to 1/desired.
struct ScaleChange {
    double current = 0.0;
    double desired = 0.0;
    bool operator==(const ScaleChange&) const = default;
};

// The two result lines of a length calculator, line 0 first. The result as
// computed, before rounding, goes with them for its other readouts
// (readouts.h), and a conversion's scales for its enlargement; numbers, not
// texts, so that the verdict does not depend on the decimal separator.
struct LengthResult {
    std::string line0;
    std::string line1;
    double working = 0.0;
    UnitFamily family = UnitFamily::Metric;
    std::optional<ScaleChange> scales;
    bool operator==(const LengthResult&) const = default;
};

// The Scale window's answer, such as "1/72" or "2.5/1", and its N as the
// answer shows it, rounded, for the nearest named scale.
struct ScaleResult {
    std::string answer;
    double ratio = 1.0;
    RatioForm form = RatioForm::OneToN;
    bool operator==(const ScaleResult&) const = default;
};

using Verdict = std::variant<Credits, FailedCheck, NegativeSize, Incomputable, LengthResult, ScaleResult>;

} // namespace pelvaro::calc
