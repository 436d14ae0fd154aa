#pragma once

#include "ui/metagame/LocalizedString.h"
#include "ui/metagame/TextSetting.h"

#include "data/global/MetagameTextSettingType.h"
#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace UI::Metagame {

// The titles and texts of the popups, by type; the first row of a type counts.
class GameTextSettings : public Engine::DataAsset {
public:
    // The first row of the type, or none.
    const TextSetting* GetTextSettings(MetagameTextSettingType type) const;
    // That row's terms, or the empty term.
    LocalizedString GetLocTextByType(MetagameTextSettingType type) const;
    LocalizedString GetLocTitleByType(MetagameTextSettingType type) const;

    void SetTextSettings(std::vector<TextSetting> textSettings) { _textSettings = std::move(textSettings); }

    HALVO_FIELDS(GameTextSettings, HALVO_FIELD(_textSettings, "_textSettings"))

private:
    std::vector<TextSetting> _textSettings;
};

} // namespace UI::Metagame
