// SPDX-License-Identifier: MIT
// Whatever is typed, the rules never crash, never accept a text they cannot
// convert, and never write inf, nan or a number that does not read back.
#include "calc/calculators.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace pelvaro::calc;

namespace {

// Aborting ends the process, which libFuzzer reports as a crash and keeps the input for; unlike
// assert, this still works when NDEBUG is defined.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

// A written number must read back with the same separator.
void requireNumber(std::string_view text, const NumberFormat& format)
{
    require(text.find("inf") == std::string_view::npos && text.find("nan") == std::string_view::npos);
    require(parseNumber(text, format).has_value());
}

// Verdicts holding neither a length nor a scale result pass through unchecked.
void checkVerdict(const Verdict& verdict, const NumberFormat& format)
{
    if (const auto* lines = std::get_if<LengthResult>(&verdict)) {
        // The number ends at the first space; in a line without one, find gives npos and the whole
        // line must parse.
        for (std::string_view line : {std::string_view(lines->line0), std::string_view(lines->line1)})
            requireNumber(line.substr(0, line.find(' ')), format);
    } else if (const auto* scale = std::get_if<ScaleResult>(&verdict)) {
        const std::string_view answer = scale->answer;
        const auto slash = answer.find('/');
        require(slash != std::string_view::npos);
        requireNumber(answer.substr(0, slash), format);
        // The slash is known to exist here, so slash + 1 cannot wrap round from npos to 0.
        requireNumber(answer.substr(slash + 1), format);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto split = text.find('|');
    const std::string first = text.substr(0, split);
    // Without a '|' the whole input is the first text; "5|" instead gives an empty second one.
    const std::string second = split == std::string::npos ? "72" : text.substr(split + 1);

    for (const NumberFormat& format : {NumberFormat {"."}, NumberFormat {","}}) {
        if (const auto value = parseNumber(first, format)) {
            require(std::isfinite(*value));
            const double rounded = roundHalfEven(*value, 2);
            const std::string written = numberText(rounded, format);
            const auto reread = parseNumber(written, format);
            // The comparison is exact and against the rounded value, since that is what was
            // written; reread is tested first because an empty optional must not be dereferenced.
            require(reread && *reread == rounded);
        }
        // Choices come from the input's length, leaving its bytes to the texts: size 7 gives unit
        // 3 here and (7 / 4) % 4 = 1 for computeScale's second unit.
        const auto unit = static_cast<LengthUnit>(size % 4);
        checkVerdict(computeModel({first, unit, {second, second, size % 2 == 0}, size % 2 == 0, size % 3 == 0}, format), format);
        checkVerdict(computeSubject({first, unit, {second, second, size % 2 == 1}, size % 2 == 1, size % 3 == 1}, format), format);
        checkVerdict(computeScale({first, unit, second, static_cast<LengthUnit>((size / 4) % 4), size % 2 == 0}, format), format);
        checkVerdict(computeConversion({first, unit, second, second, size % 3 == 2}, format), format);
    }
    return 0;
}
