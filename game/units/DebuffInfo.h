#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Units {

enum class DebuffState : std::int32_t { NotWork = 0, Work = 1 };
HALVO_ENUM(DebuffState, NotWork, Work)

enum class DebuffType : std::int32_t { None = 0, Poison = 1, Peace = 2, Fear = 3, Shock = 4, Stone = 5 };
HALVO_ENUM(DebuffType, None, Poison, Peace, Fear, Shock, Stone)

// A unit's current debuff, as the debuff buffs report it to the unit's HealthController.
class DebuffInfo {
public:
    DebuffInfo(Units::DebuffState state, Units::DebuffType debuffType)
        : State(state)
        , DebuffType(debuffType) {}

    Units::DebuffState State;
    Units::DebuffType DebuffType;
};

} // namespace Game::Units
