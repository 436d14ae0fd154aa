#pragma once

#include "data/tables/BuffType.h"
#include "game/buffs/BaseLevelBuff.h"
#include "game/projectiles/Projectile.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Vector.h"
#include "platform/engine/VectorJson.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Metagame::MetagameTablesData::PlayerHelpers {
class PlayerHelperAbilityData;
}

namespace Game::Player {
class Player;
}

namespace Game::Buffs {

class IBuffHelper;

// A fan of fireballs from the hero over a half circle: the first to the right, the last to the left, evenly
// spaced (a single one flies right). Each deals a share of the hero's weapon damage, fixed when the mission starts;
// the same fireballs are fired again at every use. Parameters: fireballs (unparsable: 1), per cent of the weapon
// damage per fireball, cooldown, seconds of flight (also the use's length).
class FireHailBuff : public BaseLevelBuff {
public:
    static ILevelBuff* Create(Engine::SceneObject& target,
                              const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                              IBuffHelper& buffHelper);
    void Initialization(Engine::SceneObject& target,
                        const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                        IBuffHelper& buffHelper);

    void Apply(UI::Utils::IActivatorHelper* activatorHelper) override;
    // Runs the finish callback.
    void EndProcess();

    HALVO_FIELDS(FireHailBuff, HALVO_FIELD(_cooldownTime, "_cooldownTime"),
                 HALVO_FIELD(_fireballProjectiles, "_fireballProjectiles"), HALVO_FIELD(_target, "_target"),
                 HALVO_FIELD(_fireballCount, "_fireballCount"),
                 HALVO_FIELD(_percentWeaponDamage, "_percentWeaponDamage"),
                 HALVO_FIELD(_timeToDestroy, "_timeToDestroy"), HALVO_FIELD(_startPos, "_startPos"))

protected:
    void OnPeriodEnd() override { EndProcess(); }

private:
    void InitEffect(Metagame::MetagameTablesData::PlayerHelpers::BuffType buffType, IBuffHelper& buffHelper);

    std::vector<Engine::ObjectRef<Projectiles::Projectile>> _fireballProjectiles;
    Engine::ObjectRef<Player::Player> _target;
    float _fireballCount = 0.0f;
    // A share: the per cent parameter / 100.
    float _percentWeaponDamage = 0.0f;
    float _timeToDestroy = 0.0f;
    Engine::Vector3 _startPos;
};

} // namespace Game::Buffs
