/*
 * Does exact decimal arithmetic on a 64-bit mantissa and a count of fraction digits, so 2.50 is
 * held as 250 with scale 2. Arithmetic goes through the checked helpers, which throw instead of
 * wrapping, and its results are built by the private constructor, which checks the mantissa again.
 * Doubles take a detour through text: FromDouble prints the value, cuts the digits, lets Parse
 * read them and rounds with Sum. Parse itself answers bad or oversized text with an empty
 * optional, which FromDouble turns into an overflow error.
 */
#include "platform/runtime/Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Runtime {
namespace {

constexpr std::int64_t MaxMantissa = std::numeric_limits<std::int64_t>::max();

// 10^18 is the largest power of ten an int64 can hold, so a larger MaxScale would overflow this
// table. It is indexed by a scale or by the difference of two scales.
constexpr std::array<std::int64_t, Decimal::MaxScale + 1> Powers = [] {
    std::array<std::int64_t, Decimal::MaxScale + 1> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

[[noreturn]] void ThrowOverflow(const char* operation) {
    throw std::overflow_error(std::string("Decimal: the result of ") + operation +
                              " does not fit in 64 bits with up to 18 fraction digits; keep amounts smaller");
}

// INT64_MIN is kept out so that every mantissa can be negated.
std::int64_t Checked(bool overflowed, std::int64_t value, const char* operation) {
    // After an overflow the builtins leave a wrapped value, so the flag decides first and the
    // range test only matters for a true result.
    if (overflowed || value < -MaxMantissa) ThrowOverflow(operation);
    return value;
}

std::int64_t Multiply(std::int64_t a, std::int64_t b, const char* operation) {
    std::int64_t result = 0;
    bool overflowed = __builtin_mul_overflow(a, b, &result);
    return Checked(overflowed, result, operation);
}

std::int64_t Add(std::int64_t a, std::int64_t b, const char* operation) {
    std::int64_t result = 0;
    bool overflowed = __builtin_add_overflow(a, b, &result);
    return Checked(overflowed, result, operation);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

Decimal::Decimal(std::int64_t whole) : Decimal(whole, 0) {}

// The scale is taken on trust and must lie in 0..18, because it later indexes Powers.
Decimal::Decimal(std::int64_t mantissa, int scale) : _mantissa(Checked(false, mantissa, "Decimal(value)")), _scale(scale) {}

Decimal Decimal::Shortest() const {
    Decimal shortest = *this;
    // Zero can be divided by ten without end, so the scale test is what stops the loop: 0.000
    // becomes 0.
    while (shortest._scale > 0 && shortest._mantissa % 10 == 0) {
        shortest._mantissa /= 10;
        --shortest._scale;
    }
    return shortest;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    auto point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // A point needs digits on both sides, so ".5" and "5." are refused.
    if (whole.empty() || (point != std::string_view::npos && fraction.empty())) return std::nullopt;
    // A second '.' lands in fraction and fails here as a non-digit.
    for (std::string_view part : {whole, fraction})
        for (char c : part)
            if (!IsDigit(c)) return std::nullopt;

    // The places written are kept, but trailing zeros add nothing to the value: those that don't fit are dropped
    // rather than refusing the text.
    std::size_t significant = fraction.size();
    while (significant > 0 && fraction[significant - 1] == '0') --significant;
    if (significant > static_cast<std::size_t>(MaxScale)) return std::nullopt;

    // Gathered without its sign and capped at MaxMantissa, so the negation at the end always fits.
    std::uint64_t magnitude = 0;
    for (char c : whole) {
        auto digit = static_cast<std::uint64_t>(c - '0');
        if (magnitude > (static_cast<std::uint64_t>(MaxMantissa) - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    std::size_t places = 0;
    for (char c : fraction.substr(0, std::min(fraction.size(), static_cast<std::size_t>(MaxScale)))) {
        auto digit = static_cast<std::uint64_t>(c - '0');
        if (magnitude > (static_cast<std::uint64_t>(MaxMantissa) - digit) / 10) {
            // A digit that does not fit is fatal only while significant ones remain.
            // "9223372036854775807.00" drops its zeros and gets scale 0, while the same number
            // with ".5" is refused.
            if (places < significant) return std::nullopt;
            break;
        }
        magnitude = magnitude * 10 + digit;
        ++places;
    }
    auto mantissa = static_cast<std::int64_t>(magnitude);
    return Decimal(negative ? -mantissa : mantissa, static_cast<int>(places));
}

Decimal Decimal::FromDouble(double value, int maxFraction) {
    if (!std::isfinite(value))
        throw std::invalid_argument("Decimal::FromDouble: the value is not finite; pass a finite amount");
    if (maxFraction < 0 || maxFraction > MaxScale)
        throw std::invalid_argument("Decimal::FromDouble: maxFraction must lie in 0..18");
    // Bounds the text length early. Values from 2^63 up to 1e19 still get through and fail in
    // Parse.
    if (std::fabs(value) >= 1e19) ThrowOverflow("FromDouble");

    // Below 1e19 the shortest fixed text is at most a few hundred characters (the smallest subnormals).
    std::array<char, 400> buffer{};
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed).ptr;
    std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));

    auto point = text.find('.');
    bool roundAway = false;
    if (point != std::string_view::npos && text.size() - point - 1 > static_cast<std::size_t>(maxFraction)) {
        // Looks at the first digit to be cut. For 2.345 and maxFraction 2 that is the 5, leaving
        // "2.34" to be raised to 2.35.
        roundAway = text[point + 1 + maxFraction] >= '5';
        // With no fraction digits the point must go as well, since Parse refuses "2.".
        text = text.substr(0, maxFraction == 0 ? point : point + 1 + maxFraction);
    }
    auto truncated = Parse(text);
    if (!truncated) ThrowOverflow("FromDouble");
    if (!roundAway) return truncated->Shortest();
    // The sign comes from value because the cut text may have lost it: -0.005 at two places parses
    // as 0 and must still become -0.01.
    return Sum(*truncated, value < 0 ? -1 : 1, maxFraction, "FromDouble").Shortest();
}

std::string Decimal::ToString() const {
    std::uint64_t magnitude = _mantissa < 0 ? 0 - static_cast<std::uint64_t>(_mantissa) : static_cast<std::uint64_t>(_mantissa);
    std::string digits = std::to_string(magnitude);
    auto scale = static_cast<std::size_t>(_scale);
    if (scale > 0) {
        // Pads so that one digit stays before the point: mantissa 5 with scale 3 becomes "0005"
        // and then "0.005".
        if (digits.size() <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
        digits.insert(digits.size() - scale, 1, '.');
    }
    return _mantissa < 0 ? "-" + digits : digits;
}

double Decimal::ToDouble() const {
    // 10^0..10^18 are exact doubles, so for mantissas exact in a double this is one correctly rounded division.
    return static_cast<double>(_mantissa) / static_cast<double>(Powers[static_cast<std::size_t>(_scale)]);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    // Whole parts first, then fractions brought to a common scale; neither step can overflow.
    std::int64_t aPower = Powers[static_cast<std::size_t>(a._scale)];
    std::int64_t bPower = Powers[static_cast<std::size_t>(b._scale)];
    // Division truncates toward zero and the remainder keeps the sign, so negatives order
    // correctly too: -2.5 and -2.25 tie at -2, then -50 is less than -25.
    if (auto order = a._mantissa / aPower <=> b._mantissa / bPower; order != 0) return order;
    int scale = std::max(a._scale, b._scale);
    std::int64_t aFraction = (a._mantissa % aPower) * Powers[static_cast<std::size_t>(scale - a._scale)];
    std::int64_t bFraction = (b._mantissa % bPower) * Powers[static_cast<std::size_t>(scale - b._scale)];
    return aFraction <=> bFraction;
}

// Brings both mantissas to the larger scale before adding: 1.5 + 2.25 is 150 + 225, or 375 with
// scale 2. Aligning can overflow by itself and then throws. operation only names the caller in the
// message.
Decimal Decimal::Sum(const Decimal& a, std::int64_t bMantissa, int bScale, const char* operation) {
    int scale = std::max(a._scale, bScale);
    std::int64_t aAligned = Multiply(a._mantissa, Powers[static_cast<std::size_t>(scale - a._scale)], operation);
    std::int64_t bAligned = Multiply(bMantissa, Powers[static_cast<std::size_t>(scale - bScale)], operation);
    return Decimal(Add(aAligned, bAligned, operation), scale);
}

Decimal operator+(const Decimal& a, const Decimal& b) { return Decimal::Sum(a, b._mantissa, b._scale, "+"); }

// Mantissas exclude INT64_MIN, so negating one is safe.
Decimal operator-(const Decimal& a, const Decimal& b) { return Decimal::Sum(a, -b._mantissa, b._scale, "-"); }

Decimal operator*(const Decimal& a, std::int64_t factor) { return Decimal(Multiply(a._mantissa, factor, "*"), a._scale); }

} // namespace Runtime
