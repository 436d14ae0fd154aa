#pragma once

#include "game/presentation/IBombHelper.h"
#include "game/shared/IEnemyProfileInfo.h"

namespace UI {

// A pooled enemy widget as the HUD facade binds it. Implemented by EnemyBattleInfoView (battle info views, issue
// P3).
class IEnemyBattleInfoView : public IBombHelper {
public:
    // Binds the widget to the enemy; none unbinds it.
    virtual void SetHealthController(Game::Units::Enemies::IEnemyProfileInfo* enemyProfileInfo) = 0;
    virtual bool HasHealthController(const Game::Units::Enemies::IEnemyProfileInfo* enemyProfileInfo) const = 0;
    // None while unbound.
    virtual Game::Units::Enemies::IEnemyProfileInfo* GetEnemyProfileInfo() const = 0;
};

} // namespace UI
