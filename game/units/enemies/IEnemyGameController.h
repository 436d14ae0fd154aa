#pragma once

#include "game/projectiles/IProjectileSpawner.h"
#include "game/shared/IEnemyHUD.h"
#include "game/units/ReasonChangeHP.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/Delegate.h"

#include <string>

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Game::Units::Enemies {

// What enemies and their spawn points use of the mission controller GameController: its projectile pools, the
// HUD facade, the miss and block texts and the helper charges that dying enemies hand in. Implemented by the
// mission flow's GameController; it lives as long as the level, so enemies hold it as a plain pointer.
class IEnemyGameController : public Projectiles::IProjectileSpawner {
public:
    // (start position, direction, text, reason): a miss or block text to show.
    using MissAttackAction =
        Runtime::Delegate<void(Engine::Vector3, Engine::Vector3, const std::string&, Units::ReasonChangeHP)>;

    // None in a mission without a HUD.
    virtual UI::IEnemyHUD* GetEnemyHUD() = 0;
    // A new callback passing each report on to the mission's miss listeners.
    virtual MissAttackAction GetMissAttackAction() = 0;
    // An enemy carrying a player-helper charge died at `position`: the charge flies to the HUD and counts.
    virtual void IncrementPlayerHelperCharge(Engine::Vector3 position) = 0;
    // The configuration tables (spawn points read their pets' rows there); none in a mission without them.
    virtual const Metagame::MetagameTablesData::MetagameData* GetMetagameData() const { return nullptr; }
};

} // namespace Game::Units::Enemies
