#pragma once

#include "platform/engine/Transform.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Player {

enum class PlayerProfileType : std::int32_t { Default = 0, CountAttack = 1, Vampire = 2, SwampBubble = 3 };
HALVO_ENUM(PlayerProfileType, Default, CountAttack, Vampire, SwampBubble)

// A profile a buff shows over the hero (a counter, a bubble). Implemented by the buffs of the battle abilities.
class ISpecialPlayerProfileInfo {
public:
    virtual ~ISpecialPlayerProfileInfo() = default;
    virtual PlayerProfileType GetPlayerProfileType() const = 0;
    virtual Engine::Transform* GetProfileTransform() const = 0;
    // The HUD hands in the action that refreshes the shown count.
    virtual void SetRefreshCountAction(Runtime::Delegate<void(std::int32_t)> refreshCountAction) = 0;
};

} // namespace Game::Player
