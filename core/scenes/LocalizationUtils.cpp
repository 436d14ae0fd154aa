#include "core/scenes/LocalizationUtils.h"

#include "platform/localization/LocalizationManager.h"

#include <algorithm>
#include <string>

namespace Utils {

std::string_view ToString(RusLanguageRegiomAndroid language) {
    switch (language) {
    case RusLanguageRegiomAndroid::Armenian:
        return "Armenian";
    case RusLanguageRegiomAndroid::Azerbaijani:
        return "Azerbaijani";
    case RusLanguageRegiomAndroid::Estonian:
        return "Estonian";
    case RusLanguageRegiomAndroid::Georgian:
        return "Georgian";
    case RusLanguageRegiomAndroid::Kazakh:
        return "Kazakh";
    case RusLanguageRegiomAndroid::Kirghiz:
        return "Kirghiz";
    case RusLanguageRegiomAndroid::Latvian:
        return "Latvian";
    case RusLanguageRegiomAndroid::Lithuanian:
        return "Lithuanian";
    case RusLanguageRegiomAndroid::Russian:
        return "Russian";
    case RusLanguageRegiomAndroid::Tatar:
        return "Tatar";
    case RusLanguageRegiomAndroid::Turkmen:
        return "Turkmen";
    case RusLanguageRegiomAndroid::Ukrainian:
        return "Ukrainian";
    case RusLanguageRegiomAndroid::Uzbek:
        return "Uzbek";
    case RusLanguageRegiomAndroid::Belarusian:
        return "Belarusian";
    }
    return {};
}

std::string_view ToString(LocalizationLanguages language) {
    switch (language) {
    case LocalizationLanguages::Russian:
        return "Russian";
    case LocalizationLanguages::English:
        return "English";
    }
    return {};
}

void LocalizationUtils::Init(const std::vector<LocaleInfo>& rusLocales) {
    const std::string device = Engine::Localization::LocalizationManager::DeviceLanguage();
    const bool regional = std::any_of(rusLocales.begin(), rusLocales.end(), [&](const LocaleInfo& locale) {
        const std::string_view name = ToString(locale.RusLanguageRegiomAndroid);
        return !name.empty() && device.find(name) != std::string::npos;
    });
    Engine::Localization::LocalizationManager::SetCurrentLanguage(
        ToString(regional ? LocalizationLanguages::Russian : LocalizationLanguages::English));
}

bool LocalizationUtils::CanShowStoryDialog() {
    return Engine::Localization::LocalizationManager::CurrentLanguage() == ToString(LocalizationLanguages::Russian);
}

} // namespace Utils
