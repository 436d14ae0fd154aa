/*
 * Applies the settings in a fixed order, first the subscribers, then the base model, then the
 * language, and converts the stored popup date.
 */
#include "data/root/UserSettingsConfig.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Json.h"

#include <algorithm>
#include <vector>

HALVO_JSON_INSTANTIATE(Data::UserSettings)

namespace Data {

Runtime::DateTime UserSettingsConfig::lastSeenNotificationPopup() const {
    // A stored number that is not a valid binary date reads as the zero date instead of failing.
    return Runtime::DateTime::TryFromBinary(data()._lastSeenNotificationPopup).value_or(Runtime::DateTime());
}

void UserSettingsConfig::SetCurrentLanguage(const std::string& languageID) {
    using Engine::Localization::LocalizationManager;
    const std::vector<std::string> languages = LocalizationManager::Languages();
    if (std::find(languages.begin(), languages.end(), languageID) != languages.end())
        LocalizationManager::SetCurrentLanguage(languageID);
}

void UserSettingsConfig::OnApply() {
    apply.Raise();
    HalvoUserModel::OnApply();
    SetCurrentLanguage(data().languageID);
}

} // namespace Data
