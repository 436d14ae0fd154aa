#include "game/units/pets/PetStateMachine.h"

#include "game/units/pets/PetController.h"
#include "platform/engine/Time.h"

#include <limits>

namespace Game::Units::Pets::PetStateMachine {

void AttackState::Enter() {
    _time = context().FirstShotTime();
}

void AttackState::Update() {
    if (_time > 0.0f)
        _time -= static_cast<float>(Engine::Time::deltaTime());
    if (_time > 0.0f)
        return;
    // Without an attack rate the first shot is the only one.
    const float rate = context().ShotPerSecond();
    _time = rate > 0.0f ? 1.0f / rate : std::numeric_limits<float>::infinity();
    context().Fire();
}

} // namespace Game::Units::Pets::PetStateMachine
