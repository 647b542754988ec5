// SPDX-License-Identifier: MIT
// Reading, rounding and writing numbers: the reader agrees with the C
// library's, a written number reads back at 15 significant digits and has
// the form of a result number, rounding is idempotent and near, and a tie
// rounds to its even neighbour.
#include "fuzzSupport.h"

#include "calc/checks.h"

#include <cstring>

using namespace pelvaro::fuzz;

namespace {

// Takes a finite value and follows it through one round trip: written by numberText, judged as
// text, then read back by parseNumber. The fuzz entry point calls it for the typed and the raw
// double, and requireRounding for each finite rounded result.
void requireWritten(double value, const NumberFormat& format, const std::string& where)
{
    const std::string text = numberText(value, format);
    const auto fault = numberFormFault(text, format.decimalSeparator);
    require(!fault, "form of a written number", where + " " + fifteenDigits(value) + " -> " + quoted(text) + ": " + fault.value_or(""));
    require(text == swapSeparator(numberText(value, NumberFormat {"."}), format.decimalSeparator),
            "the separator is the only difference between locales", quoted(text));

    const auto reread = parseNumber(text, format);
    // The form is judged on the value its 15 digits show, not on the double itself:
    // 999999999999999.875 shows as 1e15, so it must take the exponent form.
    const double limit = std::strtod(fifteenDigits(value).c_str(), nullptr);
    // The largest double, 1.7976931348623157e308, becomes 1.79769313486232e308 at 15 digits, which
    // strtod turns into infinity. No finite number can be read back there, so the round trip ends
    // early.
    if (!std::isfinite(limit)) {
        // Its 15-digit text lies beyond the doubles; rounding refuses it.
        require(std::isinf(roundHalfEven(value, 2)), "rounding a value whose 15 digits overflow gives infinity",
                fifteenDigits(value));
        return;
    }
    require(reread.has_value(), "a written number reads back", where + " " + quoted(text));
    // The exponent form from 1e15 up, plain digits from 1e-4 to there.
    const bool exponentForm = text.find('E') != std::string::npos;
    // Below 1e-4, zero included, neither branch applies and either form passes.
    if (std::fabs(limit) >= 1e15)
        require(exponentForm, "exponent form from 1e15 up", where + " " + quoted(text));
    else if (std::fabs(limit) >= 1e-4)
        require(!exponentForm, "plain digits below 1e15", where + " " + quoted(text));
    // A zero reads back as 0 whatever its sign: "-0" is never written.
    require(value == 0.0 ? *reread == 0.0 : fifteenDigits(*reread) == fifteenDigits(value), "a written number reads back at 15 significant digits",
            where + " " + fifteenDigits(value) + " -> " + quoted(text) + " -> " + fifteenDigits(*reread));
}

// Checks one rounding against the value's 15-digit text, then hands the result to requireWritten,
// so rounded numbers pass the same round trip as unrounded ones.
void requireRounding(double value, int places, const NumberFormat& format)
{
    const double rounded = roundHalfEven(value, places);
    const std::string detail = fifteenDigits(value) + " at " + std::to_string(places) + " places -> " + fifteenDigits(rounded);
    if (std::isinf(rounded)) {
        require(!std::isfinite(std::strtod(fifteenDigits(value).c_str(), nullptr)),
                "rounding gives infinity only beyond the doubles", detail);
        return;
    }
    require(!std::isnan(rounded), "rounding gives a number", detail);
    require(roundHalfEven(rounded, places) == rounded, "rounding is idempotent", detail);
    // Half a unit of the place kept, from the value the 15 digits show.
    const long double written = std::strtold(fifteenDigits(value).c_str(), nullptr);
    const long double error = std::fabs(static_cast<long double>(rounded) - written);
    // The slack is needed because a decimal result is seldom an exact double: 2.675 at 2 places
    // may give 2.68, whose nearest double can lie a hair more than 0.005 away.
    require(error <= halfShownUnit(written, places) * (1 + 1e-12L) + std::fabs(written) * 1e-15L,
            "rounding stays within half a unit of the last place kept", detail);
    // A small negative value may round to plain zero, so a zero result is exempt from the sign
    // rule.
    require(std::signbit(rounded) == std::signbit(value) || rounded == 0.0, "rounding keeps the sign", detail);

    const std::string text = numberText(rounded, format);
    // In exponent form the digits after the separator belong to the mantissa and say nothing about
    // places, so such text is left out.
    if (std::fabs(rounded) < 1e15 && text.find('E') == std::string::npos) {
        const auto separator = text.find(format.decimalSeparator);
        // The separator's own length is taken off, as it is a string: "2,75" gives 4 - 1 - 1 = 2
        // decimals.
        const std::size_t decimals = separator == std::string::npos ? 0 : text.size() - separator - format.decimalSeparator.size();
        require(decimals <= static_cast<std::size_t>(places), "a rounded number shows no more places than kept",
                detail + " " + quoted(text));
    }
    requireWritten(rounded, format, "rounded");
}

// A typed tie of either sign at `places` decimals rounds to its even neighbour.
void requireTie(TieMaker& tie, int places, const NumberFormat& format)
{
    const std::uint64_t m = tie.lastPlaces();
    const bool negative = tie.below(2) == 0;
    // The last kept digits m are followed by a final 5. At 2 places, m = 12 gives 0.125, which
    // must round to 0.12, and m = 13 gives 0.135, which must round to 0.14.
    const std::string text = (negative ? "-" : "") + tieText(m, places, format.decimalSeparator);
    const auto parsed = parseNumber(text, format);
    require(parsed.has_value(), "a tie reads as a number", quoted(text));
    const double even = evenNeighbour(m, places);
    const double rounded = roundHalfEven(*parsed, places);
    require(rounded == (negative ? -even : even), "a tie rounds to the even neighbour",
            text + " at " + std::to_string(places) + " places -> " + fifteenDigits(rounded));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const NumberFormat format = consumeFormat(in);
    const int places = in.ConsumeIntegralInRange(0, 3);
    // Any double at all, to write, beside the typed text.
    double anyValue = 0.0;
    // Every bit pattern can occur, NaN and the infinities too; the isfinite test further down
    // keeps those from the checks.
    const auto bits = in.ConsumeIntegral<std::uint64_t>();
    std::memcpy(&anyValue, &bits, sizeof anyValue);
    // Takes all the bytes left, so the format, places and raw double must be drawn before it.
    const std::string text = in.ConsumeRemainingBytesAsString();

    const auto parsed = parseNumber(text, format);
    const Reading reference = readReference(text, format.decimalSeparator);
    require(parsed.has_value() == reference.number, "the reader accepts what the C library reads as a double",
            quoted(text) + (parsed ? " accepted" : " refused"));
    require(isNumeric(text, format) == parsed.has_value(), "the numeric check is the reader", quoted(text));
    if (format.decimalSeparator != ".") {
        const auto swapped = parseNumber(swapSeparator(text, format.decimalSeparator), NumberFormat {"."});
        // Comparing bytes also tells -0 from 0, which == would not.
        require(swapped.has_value() == parsed.has_value() && (!parsed || std::memcmp(&*swapped, &*parsed, sizeof(double)) == 0),
                "the same number with the separator swapped", quoted(text));
    }
    if (parsed) {
        require(std::memcmp(&*parsed, &reference.value, sizeof(double)) == 0, "the reader's double is the nearest one",
                quoted(text) + " read " + fifteenDigits(*parsed) + " not " + fifteenDigits(reference.value));
        requireWritten(*parsed, format, "typed");
        requireRounding(*parsed, places, format);
    }
    if (std::isfinite(anyValue)) {
        requireWritten(anyValue, format, "any");
        requireRounding(anyValue, places, format);
    }
    // Starts again from the whole input, since the provider has nothing left, so each input tests
    // a tie whether or not its text was a number.
    TieMaker tie(data, size);
    requireTie(tie, places, format);
    return 0;
}
