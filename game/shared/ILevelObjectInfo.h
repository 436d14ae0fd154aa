#pragma once

#include <cstdint>

namespace Game {

enum class LevelObjectType : std::int32_t {
    ChainAxe = 0,
    Door = 1,
};

// How a level object announces itself to the battle HUD, which shows a widget by its type. The chain axe and the
// doors (game/level/traps) implement it with their IRechargeableInfo and IDoorInfo kinds.
class ILevelObjectInfo {
public:
    virtual ~ILevelObjectInfo() = default;
    virtual LevelObjectType GetLevelObjectType() = 0;
};

} // namespace Game
