/*
 * Checks how LanguageNameOfLocale turns a locale string into an English language name, whatever
 * region, encoding, modifier or letter case it carries.
 */
#include "platform/localization/DeviceLanguage.h"

#include <gtest/gtest.h>

using namespace Localization;

TEST(DeviceLanguage, NamesTheLanguageOfALocale) {
    // An empty, "C", "POSIX" or unknown locale such as "xx_YY" gives English, not an empty name.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ru_RU.UTF-8", "Russian"},
        {"en_US.UTF-8", "English"},
        {"uk_UA", "Ukrainian"},
        {"be", "Belarusian"},
        {"kk-KZ", "Kazakh"},
        {"ky_KG", "Kirghiz"},
        {"DE_de", "German"},
        {"tt_RU@iqtelif", "Tatar"},
        {"az_AZ.UTF-8", "Azerbaijani"},
        {"", "English"},
        {"C", "English"},
        {"POSIX", "English"},
        {"xx_YY", "English"},
    };
    for (const auto& [locale, name] : cases)
        EXPECT_EQ(LanguageNameOfLocale(locale), name) << locale;
}
