#pragma once

#include "game/presentation/IBombHelper.h"

namespace Game::Units::Enemies::EntBoss {
class IBossEnemyProfileInfo;
} // namespace Game::Units::Enemies::EntBoss

namespace UI {

// The boss panel as the HUD facade binds it. Implemented by BossEnemyBattleInfoView (battle info views, issue P3).
class IBossEnemyBattleInfoView : public IBombHelper {
public:
    // Shows the boss's panel; none fades it out.
    virtual void SetHealthController(Game::Units::Enemies::EntBoss::IBossEnemyProfileInfo* info) = 0;
    // The boss's bomb target exists and lies on the enemies' physics layer.
    virtual bool IsBombTargetValid() const = 0;
};

} // namespace UI
