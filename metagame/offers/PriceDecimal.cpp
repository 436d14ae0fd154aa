/*
 * Does price arithmetic on the text form of a decimal, without floating point. Split turns an
 * amount into a sign, one run of digits and a count of fraction places; the math works on those
 * integers, and Join writes the result back as text and parses it. Ceiling needs only the split,
 * while ToCultureString just swaps the decimal point for a culture's mark.
 */
#include "metagame/offers/PriceDecimal.h"

#include "platform/runtime/Culture.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberParse.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>

namespace Metagame::Offers::PriceDecimal {
namespace {

struct Parts {
    bool negative = false;
    std::string digits; // whole and fraction digits together
    std::size_t places = 0;
};

Parts Split(const Runtime::Decimal& value) {
    const std::string text = value.ToString();
    Parts parts;
    std::string_view rest = text;
    if (!rest.empty() && rest.front() == '-') {
        parts.negative = true;
        rest.remove_prefix(1);
    }
    const std::size_t mark = rest.find('.');
    if (mark == std::string_view::npos) {
        parts.digits = std::string(rest);
    } else {
        parts.digits = std::string(rest.substr(0, mark)) + std::string(rest.substr(mark + 1));
        parts.places = rest.size() - mark - 1;
    }
    return parts;
}

// Fraction zeros are stripped first, so a mantissa of 2500 with 3 places becomes 25 with 1 place
// and is written "2.5". A zero mantissa loses all its places and is written "0", which is why the
// digit loop runs at least once.
Runtime::Decimal Join(bool negative, unsigned __int128 mantissa, std::size_t places) {
    while (places > 0 && mantissa % 10 == 0) {
        mantissa /= 10;
        --places;
    }
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(mantissa % 10)));
        mantissa /= 10;
    } while (mantissa != 0);
    if (places > 0) {
        // Pads so that a digit is left before the point: 5 with 3 places becomes "0005" and then
        // "0.005".
        if (digits.size() <= places)
            digits.insert(0, places - digits.size() + 1, '0');
        digits.insert(digits.size() - places, ".");
    }
    const auto parsed = Runtime::Decimal::Parse((negative ? "-" : "") + digits);
    if (!parsed)
        throw std::overflow_error("PriceDecimal: the quotient " + digits + " does not fit an amount");
    return *parsed;
}

// Decimal marks by culture name, then by its language; the rest of a culture's number form does not reach a price.
std::string_view KnownMark(std::string_view culture) {
    // Full names are looked up before languages, since "de-CH" would otherwise match "de" and get
    // a comma.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> cultures = {{
        {"de-CH", "."},
        {"fr-CH", "."},
        {"it-CH", "."},
        {"es-MX", "."},
    }};
    for (const auto& [name, mark] : cultures)
        if (name == culture)
            return mark;
    static constexpr std::array<std::string_view, 24> commaLanguages = {"ru", "uk", "be", "kk", "de", "fr", "es", "it",
                                                                        "pt", "nl", "pl", "cs", "sk", "tr", "sv", "fi",
                                                                        "da", "nb", "el", "hu", "ro", "bg", "id", "vi"};
    static constexpr std::array<std::string_view, 8> pointLanguages = {"en", "ja", "zh", "ko", "he", "th", "hi", "ms"};
    // A name without a dash is its own language, because find then gives npos and substr keeps the
    // whole text.
    const std::string_view language = culture.substr(0, culture.find('-'));
    if (std::find(commaLanguages.begin(), commaLanguages.end(), language) != commaLanguages.end())
        return ",";
    if (std::find(pointLanguages.begin(), pointLanguages.end(), language) != pointLanguages.end())
        return ".";
    return {};
}

} // namespace

Runtime::Decimal Ceiling(const Runtime::Decimal& value) {
    const Parts parts = Split(value);
    if (parts.places == 0)
        return value;
    const std::string whole = parts.digits.substr(0, parts.digits.size() - parts.places);
    const bool fraction = parts.digits.find_first_not_of('0', whole.size()) != std::string::npos;
    const std::int64_t magnitude = Runtime::ParseInt64(whole).value_or(0);
    // Up means toward zero for a negative amount, so dropping the fraction is enough: -4.20 gives
    // -4, while 4.20 gives 5 and 4.00 gives 4.
    if (parts.negative)
        return Runtime::Decimal(-magnitude);
    return Runtime::Decimal(fraction ? magnitude + 1 : magnitude);
}

Runtime::Decimal MultiplyDivide(const Runtime::Decimal& value, std::int64_t multiplier, std::int64_t divisor) {
    if (divisor == 0)
        throw std::invalid_argument("PriceDecimal::MultiplyDivide: division by zero; check the divisor first");
    const Parts parts = Split(value);
    // The sign is worked out apart from the digits: each negative input flips it, so two negatives
    // cancel.
    bool negative = (parts.negative != (multiplier < 0)) != (divisor < 0);
    using Wide = unsigned __int128;
    const auto magnitude = [](std::int64_t v) {
        // Negated as unsigned, because the lowest int64 value has no positive counterpart and
        // negating it as signed would overflow.
        return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    };
    const Wide numerator = static_cast<Wide>(Runtime::ParseInt64(parts.digits).value_or(0)) * magnitude(multiplier);
    const Wide div = magnitude(divisor);
    constexpr Wide limit = static_cast<Wide>(std::numeric_limits<std::int64_t>::max());
    Wide quotient = numerator / div;
    Wide remainder = numerator % div;
    std::size_t places = parts.places;
    // Long division, one more fraction digit per turn. For 4.99 × 50 / 100 the start is 24950 /
    // 100 = 249, remainder 50, 2 places; one turn gives 2495, remainder 0, 3 places, so 2.495. The
    // +9 leaves room for the largest next digit within int64.
    while (remainder != 0 && places < static_cast<std::size_t>(Runtime::Decimal::MaxScale) &&
           quotient * 10 + 9 <= limit) {
        remainder *= 10;
        quotient = quotient * 10 + remainder / div;
        remainder %= div;
        ++places;
    }
    if (remainder != 0) {
        // Compares the remainder with half the divisor. An exact half goes to the even neighbour:
        // 2 stays 2, 3 becomes 4.
        const Wide twice = remainder * 2;
        if (twice > div || (twice == div && quotient % 2 == 1))
            ++quotient;
    }
    // A quotient rounded to nothing must not be written as "-0".
    if (quotient == 0)
        negative = false;
    return Join(negative, quotient, places);
}

std::string ToCultureString(const Runtime::Decimal& value, std::string_view culture) {
    std::string mark = Runtime::Culture::Current().decimalMark;
    if (!culture.empty()) {
        const std::string_view known = KnownMark(culture);
        if (!known.empty()) {
            mark = std::string(known);
        } else {
            // Frame thread only, as every price label.
            static std::set<std::string, std::less<>> warned;
            if (warned.insert(std::string(culture)).second)
                Runtime::Log::Warning("PriceDecimal: no decimal mark is known for the culture \"" +
                                      std::string(culture) + "\"; the current culture's is used");
        }
    }
    std::string text = value.ToString();
    if (const std::size_t at = text.find('.'); at != std::string::npos)
        text.replace(at, 1, mark);
    return text;
}

} // namespace Metagame::Offers::PriceDecimal
