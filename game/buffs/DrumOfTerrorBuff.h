#pragma once

#include "data/tables/BuffType.h"
#include "game/buffs/EnemyZoneBuff.h"
#include "platform/runtime/Record.h"

namespace Metagame::MetagameTablesData::PlayerHelpers {
class PlayerHelperAbilityData;
}

namespace Game::Buffs {

class IBuffHelper;

// For a time every enemy that enters the zone around the hero is frightened, once per use, until the hero hitsn// it;
// leaving the zone does not end the fear. Parameters: seconds, cooldown.
class DrumOfTerrorBuff : public EnemyZoneBuff {
public:
    static ILevelBuff* Create(Engine::SceneObject& target,
                              const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                              IBuffHelper& buffHelper);
    void Initialization(Engine::SceneObject& target,
                        const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                        IBuffHelper& buffHelper);

    HALVO_FIELDS_DERIVED(DrumOfTerrorBuff, EnemyZoneBuff, HALVO_FIELD(_activeTime, "_activeTime"))

protected:
    float ActiveTime() const override { return _activeTime; }

private:
    float _activeTime = 0.0f;
};

} // namespace Game::Buffs
