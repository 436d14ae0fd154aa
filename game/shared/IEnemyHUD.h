#pragma once

#include "game/shared/IDamageFlyManager.h"
#include "game/shared/IEnemyProfileInfo.h"

namespace UI {

// What an ordinary enemy uses of the battle HUD facade GUIController. Implemented by the battle presentation's
// GUIController.
class IEnemyHUD {
public:
    virtual ~IEnemyHUD() = default;

    // Binds a pooled enemy widget to the enemy; the enemy calls it each time it becomes enabled while alive. An
    // enemy already shown keeps its one widget.
    virtual void AddEnemyProfileShowing(Game::Units::Enemies::IEnemyProfileInfo* enemyProfileInfo) = 0;
    // Unbinds and releases the enemy's widget; nothing when it has none. Called when the enemy is disabled or dies.
    virtual void RemoveEnemyProfileShowing(Game::Units::Enemies::IEnemyProfileInfo* enemyProfileInfo) = 0;
    // The damage numbers; none while the HUD has none.
    virtual Effects::IDamageFlyManager* GetDamageFlyManager() = 0;
};

} // namespace UI
