#pragma once

#include "data/tables/BuffType.h"
#include "game/buffs/IAbilityFactory.h"

#include <map>

namespace Game::Buffs {

// Builds a player helper's ability from its table row: the creator registered for the row's BuffType adds the
// ability's component to the target and initialises it from the row.
class AbilityFactory : public IAbilityFactory {
public:
    using Creator = ILevelBuff* (*)(Engine::SceneObject& target,
                                    const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& data,
                                    IBuffHelper& buffHelper);

    AbilityFactory();

    // None when no creator is registered for the row's type (nothing is logged).
    ILevelBuff* Create(Engine::SceneObject& target,
                       const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& data,
                       IBuffHelper& buffHelper) override;

private:
    std::map<Metagame::MetagameTablesData::PlayerHelpers::BuffType, Creator> _creators;
};

} // namespace Game::Buffs
