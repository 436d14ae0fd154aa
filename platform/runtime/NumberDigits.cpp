/*
 * Turns integers and floating-point values into decimal digits with a scale, then rounds and
 * slices those digits for number text. Floating-point values pass through the scientific form of
 * to_chars, and non-zero values end in TrimTrailingZeros, so empty digits mean zero. Rounding then
 * works on characters, which adds no binary error.
 */
#include "platform/runtime/NumberDigits.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace Runtime {
namespace {

// A double's exact decimal expansion has at most 767 significant digits.
constexpr int ExactDigitCount = 767;

// The scale counts from the front, so trimming keeps the value: 1200 is "12" with scale 4.
void TrimTrailingZeros(NumberDigits& number) {
    const auto last = number.digits.find_last_not_of('0');
    number.digits.erase(last == std::string::npos ? 0 : last + 1);
    if (number.digits.empty())
        number.scale = 0;
}

// Reads to_chars' scientific form "d.ddde+x" of a finite non-negative value.
NumberDigits FromScientific(bool negative, std::string_view text) {
    NumberDigits number;
    number.negative = negative;
    const auto e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.')
            number.digits.push_back(c);
    int exponent = 0;
    const auto rest = text.substr(e + 1);
    // from_chars accepts a minus but no leading plus, so the plus is skipped.
    const char* first = rest.data() + (rest.front() == '+' ? 1 : 0);
    std::from_chars(first, rest.data() + rest.size(), exponent);
    // The scale puts the mark before the first digit, not after it: 1.25e+01 gives "125" with
    // scale 2.
    number.scale = exponent + 1;
    TrimTrailingZeros(number);
    return number;
}

template <class T> NumberDigits ShortestOf(T value) {
    // signbit also sees the sign of -0.0, which a comparison would miss.
    if (value == 0)
        return {std::signbit(value), {}, 0};
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return FromScientific(std::signbit(value), std::string_view(buffer, result.ptr - buffer));
}

} // namespace

NumberDigits NumberDigits::FromInteger(bool negative, std::uint64_t magnitude) {
    NumberDigits number;
    if (magnitude == 0)
        return number;
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    number.negative = negative;
    number.digits.assign(buffer, result.ptr);
    number.scale = static_cast<int>(number.digits.size());
    TrimTrailingZeros(number);
    return number;
}

NumberDigits NumberDigits::Exact(double value) {
    if (value == 0)
        return {std::signbit(value), {}, 0};
    char buffer[ExactDigitCount + 16];
    // The precision counts the digits after the first one, hence the minus one; the spare buffer
    // bytes hold the mark and the exponent.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                      ExactDigitCount - 1);
    return FromScientific(std::signbit(value), std::string_view(buffer, result.ptr - buffer));
}

NumberDigits NumberDigits::Shortest(double value) {
    return ShortestOf(value);
}
NumberDigits NumberDigits::Shortest(float value) {
    return ShortestOf(value);
}

void NumberDigits::RoundTo(int count) {
    // The first dropped place lies above the first digit, so the value is below half a unit: 0.04
    // to whole numbers has count -1.
    if (count < 0) {
        digits.clear();
        scale = 0;
        return;
    }
    if (static_cast<std::size_t>(count) >= digits.size())
        return;
    const bool up = digits[count] >= '5';
    digits.erase(count);
    if (up) {
        // Carries through nines: 9.96 cut to two digits goes from "99" to "100", the scale rises
        // to 2, and trimming leaves "1", which is 10.
        int i = count - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
            ++scale;
        }
    }
    TrimTrailingZeros(*this);
}

std::string NumberDigits::IntegerPart() const {
    if (scale <= 0)
        return "0";
    std::string text = digits.substr(0, scale);
    // Puts back trimmed zeros: "12" with scale 4 gives "1200".
    text.resize(scale, '0');
    return text;
}

std::string NumberDigits::Fraction(int count) const {
    std::string text;
    text.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Negative positions are the zeros right after the mark: 0.05 has scale -1, so its places
        // are '0', then '5'.
        const long position = static_cast<long>(scale) + i;
        text.push_back(position >= 0 && position < static_cast<long>(digits.size()) ? digits[position] : '0');
    }
    return text;
}

} // namespace Runtime
