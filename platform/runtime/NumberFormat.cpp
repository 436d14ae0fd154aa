/*
 * Writes a number as text by a format string, with the signs and marks of the current culture.
 * ParseStandard tells a letter with an optional precision from a custom pattern, which goes to
 * FormatNumberPattern; for a letter, a switch picks the layout function. Most layouts work on
 * NumberDigits and round before they ask for the sign, so a value rounded to zero loses its minus.
 * NaN and infinities are answered before the format is parsed.
 */
#include "platform/runtime/NumberFormat.h"

#include "platform/runtime/Culture.h"
#include "platform/runtime/NumberDigits.h"
#include "platform/runtime/NumberPattern.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace Runtime {
namespace {

constexpr int MaxPrecision = 999;

// The switches use the upper-case letter so that both cases select the same format; the written
// letter still decides the case of hexadecimal digits and of the exponent mark.
struct Standard {
    char letter;   // as written
    char upper;    // upper-case letter
    int precision; // -1 when absent
};

std::string Quoted(std::string_view format) {
    return "\"" + std::string(format) + "\"";
}

// A letter followed only by digits is a standard format; anything else is a custom pattern.
std::optional<Standard> ParseStandard(std::string_view format) {
    if (format.empty())
        return Standard{'G', 'G', -1};
    const char letter = format.front();
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')))
        return std::nullopt;
    const auto digits = format.substr(1);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int precision = -1;
    if (!digits.empty()) {
        // from_chars reports a number too large for int as an error, so "F99999999999" ends in the
        // same exception as "F1000".
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), precision);
        if (result.ec != std::errc{} || precision > MaxPrecision)
            throw std::invalid_argument("NumberFormat: the precision of " + Quoted(format) + " is above " +
                                        std::to_string(MaxPrecision));
    }
    const char upper = letter >= 'a' ? static_cast<char>(letter - 'a' + 'A') : letter;
    return Standard{letter, upper, precision};
}

[[noreturn]] void ThrowUnknown(std::string_view format) {
    throw std::invalid_argument(
        "NumberFormat: " + Quoted(format) +
        " is not a number format; use G, D, X, F, N, P, E, R or a custom pattern like \"0.##\"");
}

// Call it after rounding: -0.001 as "F2" has no digits left by then and gets no minus.
std::string Sign(const NumberDigits& number, const Culture& culture) {
    return number.negative && !number.IsZero() ? culture.negativeSign : std::string();
}

std::string Grouped(const std::string& whole, const Culture& culture) {
    std::string text;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A separator goes in when the digits still to write are a multiple of three: 1234567 gets
        // one before the 2 and one before the 5. The test on i keeps 123456 from starting with
        // one.
        if (i > 0 && (whole.size() - i) % 3 == 0)
            text += culture.groupSeparator;
        text.push_back(whole[i]);
    }
    return text;
}

std::string Exponent(int exponent, char letter, int minDigits) {
    std::string digits = std::to_string(std::abs(exponent));
    // Pads but never cuts: exponent 5 gives "E+005" with a minimum of three digits and "E+05" with
    // two.
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, minDigits - digits.size(), '0');
    return std::string(1, letter) + (exponent < 0 ? '-' : '+') + digits;
}

std::string Fixed(NumberDigits number, int decimals, bool groups, const Culture& culture) {
    // The scale is the number of digits before the mark, so 1234.5 with no decimals keeps 4 digits
    // and becomes 1235. A carry can raise the scale, so the whole part and the fraction are read
    // only afterwards.
    number.RoundTo(number.scale + decimals);
    const std::string whole = number.IntegerPart();
    std::string text = Sign(number, culture) + (groups ? Grouped(whole, culture) : whole);
    if (decimals > 0)
        text += culture.decimalMark + number.Fraction(decimals);
    return text;
}

std::string Percent(NumberDigits number, int decimals, const Culture& culture) {
    // Moving the scale multiplies by 100 without binary arithmetic: 0.125 goes from scale 0 to 2
    // and gives 12.50. Zero must keep scale 0, or its integer part would read "00".
    if (!number.IsZero())
        number.scale += 2;
    return Fixed(std::move(number), decimals, true, culture) + " " + culture.percentSymbol;
}

std::string Scientific(NumberDigits number, int decimals, char letter, const Culture& culture) {
    number.RoundTo(decimals + 1);
    // Taken after rounding, because a carry can raise it: 9.96 with one decimal becomes
    // "1.0E+001". Setting the scale to 1 next puts the mark behind the first digit.
    const int exponent = number.IsZero() ? 0 : number.scale - 1;
    number.scale = 1;
    std::string text = Sign(number, culture) + number.IntegerPart();
    if (decimals > 0)
        text += culture.decimalMark + number.Fraction(decimals);
    return text + Exponent(exponent, letter, 3);
}

// The general form of already rounded digits: fixed point unless the exponent is below -4 or at least maxDigits.
std::string General(const NumberDigits& number, int maxDigits, char letter, const Culture& culture) {
    const int size = static_cast<int>(number.digits.size());
    std::string text = Sign(number, culture);
    // The exponent is the scale minus one, so these tests mean an exponent of at least maxDigits
    // or below -4: 0.0001 has scale -3 and stays fixed, 0.00001 has scale -4 and becomes "1E-05".
    if (!number.IsZero() && (number.scale > maxDigits || number.scale < -3)) {
        text.push_back(number.digits.front());
        if (size > 1)
            text += culture.decimalMark + number.digits.substr(1);
        // Only 'g' gives a small e; 'r' is written with a capital E as well.
        return text + Exponent(number.scale - 1, letter == 'g' ? 'e' : 'E', 2);
    }
    text += number.IntegerPart();
    // The difference counts the places after the mark, leading zeros included: 0.05 has one digit
    // and scale -1, so two places, "05". For 1200, with two digits and scale 4, no mark is
    // written.
    if (size > number.scale)
        text += culture.decimalMark + number.Fraction(size - number.scale);
    return text;
}

std::string GeneralWithPrecision(NumberDigits number, int precision, char letter, const Culture& culture) {
    // Rounding comes first so that the choice of form sees the carry: 999.5 as "G3" becomes "1"
    // with scale 4, which is above 3 and gives "1E+03".
    number.RoundTo(precision);
    return General(number, precision, letter, culture);
}

// The bits come zero-extended from the type's own width, so -1 in an 8-bit type gives "FF" and not
// sixteen digits. An absent precision is -1 and pads nothing.
std::string Hex(std::uint64_t bits, bool upper, int precision) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
    std::string text(buffer, result.ptr);
    if (upper)
        std::transform(text.begin(), text.end(), text.begin(),
                       [](char c) { return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c; });
    if (static_cast<int>(text.size()) < precision)
        text.insert(0, precision - text.size(), '0');
    return text;
}

template <class T> std::string FloatingText(T value, std::string_view format) {
    constexpr bool single = std::is_same_v<T, float>;
    const Culture& culture = Culture::Current();
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? culture.negativeSign + "Infinity" : "Infinity";
    const auto standard = ParseStandard(format);
    if (!standard) {
        NumberDigits number = NumberDigits::Exact(value);
        // This cut removes binary noise before the pattern rounds: 1.005 is stored slightly low
        // but is 1.005 again at 15 digits, so "0.00" gives "1.01" where "F2" gives "1.00".
        number.RoundTo(single ? 7 : 15);
        return FormatNumberPattern(std::move(number), format, culture);
    }
    const int precision = standard->precision;
    switch (standard->upper) {
    case 'G':
        // "G0" is treated like a plain "G".
        if (precision > 0)
            return GeneralWithPrecision(NumberDigits::Exact(value), precision, standard->letter, culture);
        if constexpr (single) {
            // Seven digits hide the float's binary tail: 0.1f is 0.10000000149... exactly and
            // comes out as "0.1".
            return GeneralWithPrecision(NumberDigits::Exact(value), 7, standard->letter, culture);
        } else {
            const NumberDigits number = NumberDigits::Shortest(value);
            // The digits are not rounded here; the maximum only sets where scientific form starts.
            // 1e16 has scale 17 and is written in full, 1e17 has scale 18 and becomes "1E+17".
            return General(number, std::max(static_cast<int>(number.digits.size()), 17), standard->letter, culture);
        }
    case 'R': {
        // The overload for T matters: a float gets the digits that read back as that float, not
        // those of the double it widens to.
        const NumberDigits number = NumberDigits::Shortest(value);
        return General(number, std::max(static_cast<int>(number.digits.size()), single ? 9 : 17), standard->letter,
                       culture);
    }
    case 'F':
        return Fixed(NumberDigits::Exact(value), precision < 0 ? 2 : precision, false, culture);
    case 'N':
        return Fixed(NumberDigits::Exact(value), precision < 0 ? 2 : precision, true, culture);
    case 'P':
        return Percent(NumberDigits::Exact(value), precision < 0 ? 2 : precision, culture);
    case 'E':
        return Scientific(NumberDigits::Exact(value), precision < 0 ? 6 : precision, standard->letter, culture);
    case 'D':
    case 'X':
        throw std::invalid_argument("NumberFormat: " + Quoted(format) +
                                    " needs an integer; use F or a custom pattern for floating-point numbers");
    default:
        ThrowUnknown(format);
    }
}

} // namespace

std::string NumberFormat::ToString(float value, std::string_view format) {
    return FloatingText(value, format);
}
std::string NumberFormat::ToString(double value, std::string_view format) {
    return FloatingText(value, format);
}

// Decimal formats use the magnitude with its sign, hexadecimal uses the bits: -1 in a 16-bit type
// has magnitude 1 and bits 65535, so "D" gives "-1" and "X" gives "FFFF".
std::string NumberFormat::Integer(bool negative, std::uint64_t magnitude, std::uint64_t bits, std::string_view format) {
    const Culture& culture = Culture::Current();
    const NumberDigits number = NumberDigits::FromInteger(negative, magnitude);
    const auto standard = ParseStandard(format);
    if (!standard)
        return FormatNumberPattern(number, format, culture);
    const int precision = standard->precision;
    switch (standard->upper) {
    case 'G':
        if (precision > 0)
            return GeneralWithPrecision(number, precision, standard->letter, culture);
        // The precision is -1 or 0 here, so the shared code adds no padding, and a plain "G" never
        // turns an integer scientific.
        [[fallthrough]];
    case 'D': {
        // Built from the magnitude because NumberDigits has dropped the trailing zeros. The width
        // counts digits only, with the sign added outside: -5 as "D2" is "-05".
        std::string digits = std::to_string(magnitude);
        if (static_cast<int>(digits.size()) < precision)
            digits.insert(0, precision - digits.size(), '0');
        return Sign(number, culture) + digits;
    }
    case 'X':
        return Hex(bits, standard->letter == 'X', precision);
    case 'F':
        return Fixed(number, precision < 0 ? 2 : precision, false, culture);
    case 'N':
        return Fixed(number, precision < 0 ? 2 : precision, true, culture);
    case 'P':
        return Percent(number, precision < 0 ? 2 : precision, culture);
    case 'E':
        return Scientific(number, precision < 0 ? 6 : precision, standard->letter, culture);
    case 'R':
        throw std::invalid_argument("NumberFormat: " + Quoted(format) +
                                    " applies to floating-point numbers only; use G or D for integers");
    default:
        ThrowUnknown(format);
    }
}

} // namespace Runtime
