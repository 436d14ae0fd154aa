#pragma once

#include "ui/metagame/GameWarningType.h"

#include "platform/ui/Sprite.h"

#include <string>

namespace UI::Metagame::Windows::MainWindow {

// The texts and picture of one warning kind; editor data of the warning popup. The Loc… fields are
// localisation terms.
struct GameNotificationSetting {
    Windows::MainWindow::GameWarningType GameWarningType = GameWarningType::NotEquipBestWeapon;
    std::string LocTitle;
    std::string LocText;
    bool HasImage = false;
    Engine::UI::SpriteRef Sprite;
    std::string LocButtonText;
    float CharacterSpacing = 0.0f;
};

} // namespace UI::Metagame::Windows::MainWindow
