/*
 * Checks number texts by hand before std::from_chars converts them. Integers need only a look at
 * the sign and digits. Floating-point text first goes through Normalise, which rewrites it into
 * the form from_chars reads whatever the culture, and notes the sign and rough size that
 * ParseFloating needs when the result is out of range. Text refused at either stage comes back as
 * an empty optional.
 */
#include "platform/runtime/NumberParse.h"

#include "platform/runtime/Culture.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace Runtime {
namespace {

// The range from '\t' to '\r' also takes in line feed, vertical tab and form feed.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);
    return text;
}

template <class T> std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    const bool plus = !text.empty() && text.front() == '+';
    // from_chars takes no leading '+', so it is dropped here. A '-' stays in the text, because the
    // magnitude of the type's lowest value does not fit without its sign. After a '+' it counts as
    // a wrong character, so "+-5" fails.
    if (plus)
        text.remove_prefix(1);
    const std::size_t digitsFrom = !plus && !text.empty() && text.front() == '-' ? 1 : 0;
    if (text.size() == digitsFrom)
        return std::nullopt;
    for (std::size_t i = digitsFrom; i < text.size(); ++i)
        if (!IsDigit(text[i]))
            return std::nullopt;
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A validated number rewritten for from_chars: '-'? digits ('.' digits)? ('e' sign? digits)?
struct Normalised {
    std::string text;
    bool negative = false;
    bool belowOne = false; // the magnitude is under 1 (an out-of-range result is then an underflow)
};

std::optional<Normalised> Normalise(std::string_view text, bool acceptCommaMark) {
    const std::string& mark = Culture::Current().decimalMark;
    text = Trim(text);
    Normalised out;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        out.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (out.negative)
        out.text.push_back('-');
    // The magnitude stays below 10 to the power of order: "123.4" gives 3, "0.5" gives 0 and
    // "0.05" gives -1.
    long order = 0; // position of the first significant digit relative to the decimal mark
    bool seenMark = false, seenDigit = false, seenSignificant = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            seenDigit = true;
            seenSignificant = seenSignificant || c != '0';
            if (seenSignificant && !seenMark)
                ++order; // a significant whole digit
            else if (!seenSignificant && seenMark)
                --order; // a zero ahead of the first significant fraction digit
            out.text.push_back(c);
        } else if (!seenMark && acceptCommaMark && c == ',') {
            seenMark = true;
            out.text.push_back('.');
        } else if (!seenMark && !mark.empty() && text.substr(i).starts_with(mark)) {
            seenMark = true;
            // The loop's own ++i steps over the last byte of the mark.
            i += mark.size() - 1;
            out.text.push_back('.');
        } else {
            break;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out.text.push_back('e');
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            out.text.push_back(text[i++]);
        }
        if (i == text.size() || !IsDigit(text[i]))
            return std::nullopt;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            out.text.push_back(text[i]);
            // The cap keeps a very long exponent from overflowing the sum; the rewritten text
            // still holds all its digits.
            exponent = std::min(exponent * 10 + (text[i] - '0'), 1'000'000L);
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    // Whatever stopped the digit loop, such as a second decimal mark, is still unread here and
    // fails the whole text.
    if (i != text.size())
        return std::nullopt;
    out.belowOne = order + exponent <= 0;
    return out;
}

template <class T> std::optional<T> ParseFloating(std::string_view text, bool acceptCommaMark) {
    const auto number = Normalise(text, acceptCommaMark);
    if (!number)
        return std::nullopt;
    T value{};
    const char* end = number->text.data() + number->text.size();
    const auto result = std::from_chars(number->text.data(), end, value);
    // from_chars reports overflow and underflow with the same code, so the rough size decides:
    // "1e-400" has order 1 and exponent -400, is below one and reads as zero, while "1e400" fails.
    // A negative underflow gives -0.
    if (result.ec == std::errc::result_out_of_range && number->belowOne)
        return number->negative ? -T{0} : T{0};
    if (result.ec != std::errc{} || result.ptr != end)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::int32_t> ParseInt(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text, bool acceptCommaMark) {
    return ParseFloating<float>(text, acceptCommaMark);
}

std::optional<double> ParseDouble(std::string_view text, bool acceptCommaMark) {
    return ParseFloating<double>(text, acceptCommaMark);
}

} // namespace Runtime
