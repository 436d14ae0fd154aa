/*
 * Converts cell text to numbers, booleans and enumeration values for the ConvertFieldValue
 * template. Floating-point cells are first rewritten to the current culture's notation and then
 * parsed. Number cells that fail to parse come back as 0 rather than as a missing value, so the
 * column stores that 0 over the member's default; a failed enumeration leaves the default in
 * place.
 */
#include "core/csv/ConvertFieldValue.h"

#include "platform/runtime/Culture.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberParse.h"

#include <algorithm>
#include <cctype>

namespace CSV::Detail {
namespace {

// A fixed ASCII set: it doesn't depend on the C locale and takes negative char values, which
// std::isspace does not.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Commas become the culture's decimal mark (its first character).
std::string WithCultureDecimalMark(std::string_view value) {
    std::string text(value);
    const std::string& mark = Runtime::Culture::Current().decimalMark;
    // front() of an empty string is the null character, which would otherwise replace the commas.
    if (!mark.empty())
        std::replace(text.begin(), text.end(), ',', mark.front());
    return text;
}

// Group separators are allowed in the integral part of a double, as the platform's default number style does.
std::string WithoutGroupSeparators(const std::string& text) {
    const Runtime::Culture& culture = Runtime::Culture::Current();
    const std::string& group = culture.groupSeparator;
    // An empty separator would be found at the same position again and again, and the loop below
    // would not end.
    if (group.empty() || group == culture.decimalMark)
        return text;
    // With '.' as separator and ',' as mark, "1.234,5" splits into "1.234" and ",5" and comes out
    // as "1234,5". Without a mark the whole text counts as integral.
    const std::size_t integralEnd = std::min(text.find(culture.decimalMark), text.size());
    std::string integral = text.substr(0, integralEnd);
    for (std::size_t at = integral.find(group); at != std::string::npos; at = integral.find(group, at))
        integral.erase(at, group.size());
    return integral + text.substr(integralEnd);
}

} // namespace

// The result is a view into the caller's text and must not outlive it. Text made of blanks alone
// gives an empty view.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Parsed at 64 bits so that ParseEnum can check the range itself: 300 for an enumeration stored in
// 8 unsigned bits is refused instead of wrapping to 44.
std::optional<std::int64_t> ParseEnumNumber(std::string_view trimmed) {
    return Runtime::ParseInt64(trimmed);
}

void LogEnumFailure(const std::string& typeName, std::string_view value) {
    Runtime::Log::Error("Fialed tried to parse enum " + typeName + " from value " + std::string(value));
}

std::int32_t ParseInt32Cell(std::string_view value) {
    return Runtime::ParseInt(value).value_or(0);
}

float ParseFloatCell(std::string_view value) {
    return Runtime::ParseFloat(WithCultureDecimalMark(value), false).value_or(0.0f);
}

double ParseDoubleCell(std::string_view value) {
    // The commas are rewritten first, because the separators are removed up to the decimal mark,
    // which must already be in place.
    return Runtime::ParseDouble(WithoutGroupSeparators(WithCultureDecimalMark(value)), false).value_or(0.0);
}

bool ParseBoolCell(std::string_view value) {
    const std::string_view text = Trim(value);
    // Comparing both ranges by their ends also compares lengths, so "tru" fails. The casts are
    // needed because tolower is undefined for negative char values. " TRUE " reads as true, "1"
    // and "yes" as false.
    auto equalsIgnoringCase = [text](std::string_view word) {
        return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    return equalsIgnoringCase("true");
}

} // namespace CSV::Detail
