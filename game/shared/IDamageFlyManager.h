#pragma once

#include "game/units/ChangeHPInfo.h"
#include "game/units/ReasonChangeHP.h"
#include "platform/engine/Vector.h"

#include <string>

namespace UI::Effects {

// The HUD's damage numbers and floating messages, as units and the mission controller feed them. Implemented by
// the battle presentation's DamageFlyManager.
class IDamageFlyManager {
public:
    virtual ~IDamageFlyManager() = default;
    // (start position, direction, the applied record), as a health controller reports a change.
    virtual void ApplyChangeHP(Engine::Vector3 startPosition, Engine::Vector3 dir,
                               const Game::Units::ChangeHPInfo& changeHPInfo) = 0;
    // A message (a miss, a block) shown as it stands, from a world start position along a direction.
    virtual void ApplyMessage(Engine::Vector3 startPosition, Engine::Vector3 dir, const std::string& str,
                              Game::Units::ReasonChangeHP reasonChangeHP) = 0;
};

} // namespace UI::Effects
