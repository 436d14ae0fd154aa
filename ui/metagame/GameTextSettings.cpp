/*
 * Looks up popup texts by a linear scan of the rows, falling back to a default LocalizedString
 * when no row has the type.
 */
#include "ui/metagame/GameTextSettings.h"

namespace UI::Metagame {

const TextSetting* GameTextSettings::GetTextSettings(MetagameTextSettingType type) const {
    for (const auto& setting : _textSettings)
        if (setting.ID() == type)
            return &setting;
    return nullptr;
}

LocalizedString GameTextSettings::GetLocTextByType(MetagameTextSettingType type) const {
    const auto* setting = GetTextSettings(type);
    return setting ? setting->LocText() : LocalizedString{};
}

LocalizedString GameTextSettings::GetLocTitleByType(MetagameTextSettingType type) const {
    const auto* setting = GetTextSettings(type);
    return setting ? setting->LocTitle() : LocalizedString{};
}

} // namespace UI::Metagame
