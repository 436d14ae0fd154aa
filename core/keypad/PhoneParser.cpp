/*
 * Holds the key-to-letters table and turns digit text into the indices used to look keys up in it.
 */
#include "core/keypad/PhoneParser.h"

#include <stdexcept>

namespace Corvusk::CsTools::PhoneParser {

const std::vector<std::vector<char>>& phoneWords() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<std::vector<char>> words = {
        {},
        {},
        {'A', 'B', 'C'},
        {'D', 'E', 'F'},
        {'G', 'H', 'I'},
        {'J', 'K', 'L'},
        {'M', 'N', 'O'},
        {'P', 'Q', 'R', 'S'},
        {'T', 'U', 'V'},
        {'W', 'X', 'Y', 'Z'},
    };
    return words;
}

std::vector<int> ParseDigits(std::string_view phonestring) {
    std::vector<int> digits;
    for (char c : phonestring) {
        // Checked before the subtraction, so each stored value is 0..9; '7' becomes 7.
        if (c < '0' || c > '9')
            throw std::invalid_argument(std::string("PhoneParser: '") + c + "' is not a digit; pass digits only");
        digits.push_back(c - '0');
    }
    return digits;
}

} // namespace Corvusk::CsTools::PhoneParser
