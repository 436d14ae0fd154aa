#pragma once

#include <cstdint>
#include <string>

namespace Runtime {

// A number as its decimal digits, the form every number text is laid out from: value = 0.d1d2d3... x 10^scale.
// Used by the number formatting only.
struct NumberDigits {
    bool negative = false;
    std::string digits; // significant digits without leading or trailing zeros; empty for zero
    int scale = 0;

    static NumberDigits FromInteger(bool negative, std::uint64_t magnitude);
    // Every digit of the binary value (no binary-to-decimal rounding), so that later rounding sees true ties.
    static NumberDigits Exact(double value);
    // The fewest digits that read back as the same value.
    static NumberDigits Shortest(double value);
    static NumberDigits Shortest(float value);

    bool IsZero() const { return digits.empty(); }
    // Keeps the first `count` digits, rounding half away from zero; a negative count leaves zero.
    void RoundTo(int count);
    // The digits before the decimal mark, "0" below one.
    std::string IntegerPart() const;
    // The first `count` digits after the decimal mark, padded with zeros.
    std::string Fraction(int count) const;
};

} // namespace Runtime
