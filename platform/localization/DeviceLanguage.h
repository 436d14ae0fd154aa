#pragma once

#include <string>
#include <string_view>

namespace Localization {

// The English name of a locale's language ("Russian" for "ru_RU.UTF-8", "Ukrainian" for "uk"), the names the
// localisation tables use. The language code is read up to the first '_', '-', '.' or '@', in any letter case.
// An empty, "C" or "POSIX" locale, or a language this table does not know, gives "English".
std::string LanguageNameOfLocale(std::string_view locale);

} // namespace Localization
