/*
 * Chooses between Russian and English by searching the device language's name for the configured
 * regional names, then sets the choice by its enum name. CanShowStoryDialog compares the current
 * language with that same name.
 */
#include "core/scenes/LocalizationUtils.h"

#include "platform/localization/LocalizationManager.h"

#include <algorithm>
#include <string>

namespace Utils {

std::string_view ToString(RusLanguageRegiomAndroid language) {
    return Runtime::FindEnumName(language).value_or(std::string_view());
}

std::string_view ToString(LocalizationLanguages language) {
    return Runtime::FindEnumName(language).value_or(std::string_view());
}

void LocalizationUtils::Init(const std::vector<LocaleInfo>& rusLocales) {
    const std::string device = Engine::Localization::LocalizationManager::DeviceLanguage();
    const bool regional = std::any_of(rusLocales.begin(), rusLocales.end(), [&](const LocaleInfo& locale) {
        const std::string_view name = ToString(locale.RusLanguageRegiomAndroid);
        // An empty name must be ruled out first: find would report it at position 0, so an entry
        // outside the enumeration would match every device.
        return !name.empty() && device.find(name) != std::string::npos;
    });
    // An empty list matches nothing and so gives English.
    Engine::Localization::LocalizationManager::SetCurrentLanguage(
        ToString(regional ? LocalizationLanguages::Russian : LocalizationLanguages::English));
}

bool LocalizationUtils::CanShowStoryDialog() {
    return Engine::Localization::LocalizationManager::CurrentLanguage() == ToString(LocalizationLanguages::Russian);
}

} // namespace Utils
