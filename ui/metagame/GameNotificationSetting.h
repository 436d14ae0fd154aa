#pragma once

#include "ui/metagame/GameWarningType.h"

#include "platform/render/SpriteJson.h"
#include "platform/runtime/Record.h"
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

    HALVO_FIELDS(GameNotificationSetting, HALVO_FIELD(GameWarningType, "GameWarningType"),
                 HALVO_FIELD(LocTitle, "LocTitle"), HALVO_FIELD(LocText, "LocText"), HALVO_FIELD(HasImage, "HasImage"),
                 HALVO_FIELD(Sprite, "Sprite"), HALVO_FIELD(LocButtonText, "LocButtonText"),
                 HALVO_FIELD(CharacterSpacing, "CharacterSpacing"))
};

} // namespace UI::Metagame::Windows::MainWindow
