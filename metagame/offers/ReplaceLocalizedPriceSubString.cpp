/*
 * Replaces a piece of a price text in one pass from left to right, copying the text between
 * matches unchanged.
 */
#include "metagame/offers/ReplaceLocalizedPriceSubString.h"

#include <algorithm>

namespace Metagame::Offers {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsDecimalTail(std::string_view origin) {
    return origin.size() >= 2 && (origin.front() == '.' || origin.front() == ',') &&
           std::all_of(origin.begin() + 1, origin.end(), IsDigit);
}

} // namespace

std::string ReplaceLocalizedPriceSubString::Replace(std::string_view value) const {
    if (value.empty())
        return {};
    if (_origin.empty())
        return std::string(value);
    const bool tailOnly = IsDecimalTail(_origin);
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = value.find(_origin); at != std::string_view::npos; at = value.find(_origin, at + 1)) {
        // The search restarts one character on, so it can find a match inside text already
        // replaced: for "aa" in "aaa" the one at 1 is dropped, as from is 2.
        if (at < from)
            continue;
        const std::size_t end = at + _origin.size();
        // With the origin ",00", "4,00" matches, but in "1,000" a digit follows the match and it
        // is skipped.
        if (tailOnly && (at == 0 || !IsDigit(value[at - 1]) || (end < value.size() && IsDigit(value[end]))))
            continue;
        result.append(value.substr(from, at - from));
        result.append(_replace);
        from = end;
    }
    result.append(value.substr(from));
    return result;
}

} // namespace Metagame::Offers
