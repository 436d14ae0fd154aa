#pragma once

#include "game/shared/IBossEnemyProfileInfo.h"

namespace UI {

// What a boss uses of the battle HUD facade GUIController, besides what every enemy does (IEnemyHUD). Implemented
// by the battle presentation's GUIController.
class IBossHUD {
public:
    virtual ~IBossHUD() = default;

    // The boss shown on the HUD's boss panel; none clears it.
    virtual void SetBossEnemyProfile(Game::Units::Enemies::EntBoss::IBossEnemyProfileInfo* info) = 0;
};

} // namespace UI
