/*
 * Prints the strings GetPhoneStrings returns for "3868", then waits for a line of input.
 */
#include "core/keypad/PhoneParser.h"

#include <iostream>
#include <string>

int main() {
    for (const std::string& word : Corvusk::CsTools::PhoneParser::GetPhoneStrings("3868"))
        std::cout << word << '\n';
    std::string line;
    std::getline(std::cin, line);
    return 0;
}
