#pragma once

#include "platform/engine/Vector.h"
#include "platform/runtime/Delegate.h"

namespace Game::Level {

// What a super-attack altar asks of the mission controller, which binds itself under this interface in the
// scene's service locator.
class ISuperAttackAltarHost {
public:
    virtual ~ISuperAttackAltarHost() = default;
    // Counts the altar and queues its set-up for the end of the mission start.
    virtual void RegistrationAltar(Runtime::Delegate<void()> init) = 0;
    // Whether altars of the Additional kind take part in this mission.
    virtual bool IsUseAdditionalAltars() const = 0;
    // Flies a super attack from the position to the hero; `effectAction` runs when it lands.
    virtual void UseSuperAttackAltar(Engine::Vector3 position, Runtime::Delegate<void()> effectAction) = 0;
};

} // namespace Game::Level
