#pragma once

#include "platform/engine/Component.h"
#include "ui/metagame/IPlayerHelperDescriptionDialog.h"

namespace Metagame::Offers {

// Holds the player-helper description dialog's place in the map scene until that window is built: keeps the row
// it shows and the fade it was opened with.
class PlayerHelperDescriptionDialogStandIn final
    : public Engine::Component,
      public UI::Metagame::Windows::MainWindow::IPlayerHelperDescriptionDialog {
public:
    void Fill(const MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData* abilityData) override {
        _abilityData = abilityData;
    }
    void OpenWithFade(float seconds) override {
        _opened = true;
        _fade = seconds;
    }

    const MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData* abilityData() const { return _abilityData; }
    bool opened() const { return _opened; }
    float fade() const { return _fade; }

private:
    const MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData* _abilityData = nullptr;
    bool _opened = false;
    float _fade = 0.0f;
};

} // namespace Metagame::Offers
