#pragma once

#include "core/keypad/CrossProductFunctions.h"

#include <string>
#include <string_view>
#include <vector>

namespace Corvusk::CsTools::PhoneParser {

// The letters of each key, indexed by the key's digit. Keys 0 and 1 have none.
const std::vector<std::vector<char>>& phoneWords();

// Every letter string the digits spell, lazily, the last letter changing fastest. Keys 0 and 1 have no letters,
// so a number holding one spells nothing; so does an empty number. Throws std::out_of_range for a value that is
// not a key digit 0..9.
inline auto GetPhoneStrings(const std::vector<int>& numbers) {
    std::vector<std::vector<char>> letters;
    for (int digit : numbers)
        letters.push_back(phoneWords().at(static_cast<std::size_t>(digit)));
    return Transformed(CrossProduct(std::move(letters)),
                       [](const std::vector<char>& picked) { return std::string(picked.begin(), picked.end()); });
}

// The digits of the text, each character parsed on its own. Throws std::invalid_argument for a character that is
// not a decimal digit.
std::vector<int> ParseDigits(std::string_view phonestring);

inline auto GetPhoneStrings(std::string_view phonestring) {
    return GetPhoneStrings(ParseDigits(phonestring));
}

} // namespace Corvusk::CsTools::PhoneParser
