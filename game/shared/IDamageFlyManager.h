#pragma once

#include "game/units/ChangeHPInfo.h"
#include "platform/engine/Vector.h"

namespace UI::Effects {

// The HUD's damage numbers as units feed them: each applied health change of a unit shows as a flying number.
// Implemented by the battle presentation's DamageFlyManager.
class IDamageFlyManager {
public:
    virtual ~IDamageFlyManager() = default;
    // (start position, direction, the applied record), as a health controller reports a change.
    virtual void ApplyChangeHP(Engine::Vector3 position, Engine::Vector3 direction,
                               const Game::Units::ChangeHPInfo& changeHPInfo) = 0;
};

} // namespace UI::Effects
