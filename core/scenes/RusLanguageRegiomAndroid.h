#pragma once

#include "platform/runtime/Enum.h"

#include <string_view>

namespace Utils {

// Device languages of the regions where the game runs in Russian.
enum class RusLanguageRegiomAndroid {
    Armenian = 0,
    Azerbaijani = 1,
    Estonian = 2,
    Georgian = 3,
    Kazakh = 4,
    Kirghiz = 5,
    Latvian = 6,
    Lithuanian = 7,
    Russian = 8,
    Tatar = 9,
    Turkmen = 10,
    Ukrainian = 11,
    Uzbek = 12,
    Belarusian = 13,
};

HALVO_ENUM(RusLanguageRegiomAndroid, Armenian, Azerbaijani, Estonian, Georgian, Kazakh, Kirghiz, Latvian, Lithuanian,
           Russian, Tatar, Turkmen, Ukrainian, Uzbek, Belarusian)

// The member's name ("Ukrainian"); empty for a value outside the enumeration.
std::string_view ToString(RusLanguageRegiomAndroid language);

// The languages the game runs in; their names are the localisation tables' language names.
enum class LocalizationLanguages { Russian = 0, English = 1 };

HALVO_ENUM(LocalizationLanguages, Russian, English)

std::string_view ToString(LocalizationLanguages language);

} // namespace Utils
