#pragma once

#include "game/units/ReasonChangeHP.h"
#include "platform/engine/Vector.h"

#include <string>

namespace UI::Effects {

// The damage-number manager's floating messages (a miss, a block), beside the numbers of IDamageFlyManager.
// Implemented by DamageFlyManager (damage numbers, issue M3).
class IDamageFlyMessages {
public:
    virtual ~IDamageFlyMessages() = default;
    // The text shown as it stands, from a world start position along a direction.
    virtual void ApplyMessage(Engine::Vector3 startPosition, Engine::Vector3 dir, const std::string& str,
                              Game::Units::ReasonChangeHP reasonChangeHP) = 0;
};

} // namespace UI::Effects
