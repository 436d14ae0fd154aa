#pragma once

#include "platform/runtime/Record.h"

#include <string>

namespace Halvo::Users {

// The built-in cipher settings, a data asset of the game. The initial values are the ones the game ships; files
// enciphered under other values read only with those values. These texts are secrets: never log them.
struct CryptKeysConfig {
    // DES key and IV of every user file: 8 ASCII characters.
    std::string userFileKey = "k3v9m2qa";
    // DES key and IV of the whole save dump: 8 ASCII characters.
    std::string dumpKey = "d7x4p1zt";
    // The legacy key is this prefix (4 ASCII characters) and the first four characters of the device identifier,
    // padded with the filler (1 ASCII character).
    std::string legacyPrefix = "lg5r";
    std::string legacyFiller = "0";

    HALVO_FIELDS(CryptKeysConfig,
                 HALVO_FIELD(userFileKey, "userFileKey"),
                 HALVO_FIELD(dumpKey, "dumpKey"),
                 HALVO_FIELD(legacyPrefix, "legacyPrefix"),
                 HALVO_FIELD(legacyFiller, "legacyFiller"))
};

} // namespace Halvo::Users
