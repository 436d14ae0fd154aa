/*
 * Maps a locale string to an English language name by cutting out the language code, lowering its
 * case and scanning a fixed table, with English as the answer when nothing matches.
 */
#include "platform/localization/DeviceLanguage.h"

#include <array>
#include <utility>

namespace Localization {

namespace {

// ISO 639-1 codes; the names are those the engine reports for the device language.
constexpr std::array<std::pair<std::string_view, std::string_view>, 35> Languages{{
    {"ar", "Arabic"},   {"az", "Azerbaijani"}, {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"cs", "Czech"},
    {"da", "Danish"},   {"de", "German"},      {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"},
    {"et", "Estonian"}, {"fi", "Finnish"},     {"fr", "French"},     {"he", "Hebrew"},    {"hu", "Hungarian"},
    {"hy", "Armenian"}, {"it", "Italian"},     {"ja", "Japanese"},   {"ka", "Georgian"},  {"kk", "Kazakh"},
    {"ko", "Korean"},   {"ky", "Kirghiz"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},   {"nl", "Dutch"},
    {"pl", "Polish"},   {"pt", "Portuguese"},  {"ro", "Romanian"},   {"ru", "Russian"},   {"sv", "Swedish"},
    {"tk", "Turkmen"},  {"tr", "Turkish"},     {"tt", "Tatar"},      {"uk", "Ukrainian"}, {"uz", "Uzbek"},
}};

} // namespace

std::string LanguageNameOfLocale(std::string_view locale) {
    // With no separator the search gives npos and the whole string is taken as the code. "PT-br"
    // is cut to "PT", then lowered to "pt", which gives "Portuguese".
    std::string code(locale.substr(0, locale.find_first_of("_-.@")));
    // Lowers ASCII letters by hand, so the result does not depend on the C locale.
    for (char& c : code) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    // The whole code must match, not a prefix: "fil" does not match "fi" and falls through to
    // English.
    for (const auto& [known, name] : Languages) {
        if (code == known)
            return std::string(name);
    }
    return "English";
}

} // namespace Localization
