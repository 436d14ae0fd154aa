/*
 * Starts a position shake on the component's own transform, using the duration, strength and
 * vibrato held in its fields.
 */
#include "game/utilites/CameraShake.h"

#include "platform/tween/Tweens.h"

namespace Game::Utilites {

void CameraShake::ApplyShake() {
    constexpr float Randomness = 90.0f;
    Engine::Tween::ShakePosition(transform(), _duration, Engine::Vector3(_strength, _strength, _strength), _vibrato,
                                 Randomness, /*snapping=*/false, /*fadeOut=*/true);
}

} // namespace Game::Utilites
