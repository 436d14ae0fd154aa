#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Runtime {

// An exact base-10 amount for money values: a signed 64-bit mantissa over a power of ten from 10^0 to 10^18.
// A value keeps the decimal places it was given, as a store's price does: 2.50 prints "2.50" and 149.00 prints
// "149.00", while comparing equal to 2.5 and 149. Sums keep the larger count of places of their operands, products
// with a whole number the places of the amount. An operation whose exact result does not fit throws
// std::overflow_error.
class Decimal {
public:
    static constexpr int MaxScale = 18;

    constexpr Decimal() = default;
    explicit Decimal(std::int64_t whole);

    // Invariant text: an optional sign, digits, and optionally '.' followed by digits ("-12.345", "0.99").
    // No white space, exponent or group separators. The places written are kept ("2.50" has two); trailing
    // zeros beyond 18 places, or beyond what the mantissa holds, are dropped. None when the text has another
    // form or its value is not exactly representable (more than 18 significant fraction digits, or too large).
    static std::optional<Decimal> Parse(std::string_view text);

    // The shortest text that reads back as `value`, rounded to at most `maxFraction` fraction digits, half
    // away from zero; a double carries no places of its own, so the result has no trailing zeros. Throws
    // std::invalid_argument for a value that is not finite or a maxFraction outside 0..18, std::overflow_error when the
    // value does not fit.
    static Decimal FromDouble(double value, int maxFraction = MaxScale);

    // Exact invariant text with the value's places: "149", "2.50", "-12.345"; '.' as the decimal mark.
    std::string ToString() const;
    // The nearest double when the mantissa has at most 15 digits; within a unit in the last place otherwise.
    double ToDouble() const;

    // By value: 2.50 == 2.5.
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, std::int64_t factor);
    friend Decimal operator*(std::int64_t factor, const Decimal& a) { return a * factor; }

private:
    // mantissa / 10^scale, exactly as given.
    Decimal(std::int64_t mantissa, int scale);
    // The same value without trailing fraction zeros.
    Decimal Shortest() const;
    // a + bMantissa / 10^bScale.
    static Decimal Sum(const Decimal& a, std::int64_t bMantissa, int bScale, const char* operation);

    std::int64_t _mantissa = 0;
    int _scale = 0;
};

// Composite-format hook: amounts print their exact text.
inline std::string ToFormattedString(const Decimal& value, std::string_view) { return value.ToString(); }

} // namespace Runtime
