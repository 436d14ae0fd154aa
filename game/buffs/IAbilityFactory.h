#pragma once

namespace Engine {
class SceneObject;
}

namespace Metagame::MetagameTablesData::PlayerHelpers {
class PlayerHelperAbilityData;
}

namespace Game::Buffs {

class IBuffHelper;
class ILevelBuff;

// Builds a player helper's ability from its table row. Implemented by AbilityFactory.
class IAbilityFactory {
public:
    virtual ~IAbilityFactory() = default;
    // The ability, added to `target`; none when the row names no ability this factory builds.
    virtual ILevelBuff* Create(Engine::SceneObject& target,
                               const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& data,
                               IBuffHelper& buffHelper) = 0;
};

} // namespace Game::Buffs
