#pragma once

namespace Metagame::MetagameTablesData::PlayerHelpers {
class PlayerHelperAbilityData;
}

namespace UI::Metagame::Windows::MainWindow {

// The player-helper description dialog: the helper's name and ability description at its level.
class IPlayerHelperDescriptionDialog {
public:
    virtual ~IPlayerHelperDescriptionDialog() = default;
    virtual void Fill(const ::Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData* abilityData) = 0;
    virtual void OpenWithFade(float seconds) = 0;
};

} // namespace UI::Metagame::Windows::MainWindow
