#pragma once

#include "data/tables/BuffType.h"
#include "game/buffs/EnemyZoneBuff.h"
#include "platform/runtime/Record.h"

namespace Metagame::MetagameTablesData::PlayerHelpers {
class PlayerHelperAbilityData;
}

namespace Game::Buffs {

class IBuffHelper;

// For a time every enemy inside the zone around the hero is stone, and back to default as soon as it leaves;n// hits do
// not free it. Parameters: seconds, cooldown.
class StoneLookBuff : public EnemyZoneBuff {
public:
    static ILevelBuff* Create(Engine::SceneObject& target,
                              const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                              IBuffHelper& buffHelper);
    void Initialization(Engine::SceneObject& target,
                        const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                        IBuffHelper& buffHelper);

    HALVO_FIELDS_DERIVED(StoneLookBuff, EnemyZoneBuff, HALVO_FIELD(_stoneTime, "_stoneTime"))

protected:
    float ActiveTime() const override { return _stoneTime; }

private:
    float _stoneTime = 0.0f;
};

} // namespace Game::Buffs
