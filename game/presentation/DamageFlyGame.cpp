/*
 * SetInfo restarts the countdown, position and drag for each flight, and Update turns the time
 * left into progress for the drag curve.
 */
#include "game/presentation/DamageFlyGame.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace Game::Effects::DamageFly {

void DamageFlyGame::SetInfo(float timelife, Engine::Vector3 startPosition, Engine::Vector3 velocity) {
    _timelife = timelife;
    _time = timelife;
    transform().SetPosition(startPosition);
    if (!_rigidbody.Get()) {
        _rigidbody = sceneObject().GetComponent<Engine::Physics2D::Rigidbody2D>();
        // The base drag is read only once, because Update later overwrites the body's drag and a
        // second flight would otherwise start from the curve's end value.
        if (Engine::Physics2D::Rigidbody2D* found = _rigidbody.Get())
            _baseDrag = found->drag();
    }
    if (Engine::Physics2D::Rigidbody2D* body = _rigidbody.Get()) {
        body->AddForce({velocity.x, velocity.y}, Engine::Physics2D::ForceMode2D::Impulse);
        body->SetDrag(_baseDrag);
    }
}

void DamageFlyGame::Update() {
    if (_time < 0.0f)
        return;
    // Stops at 0 and not below, so Update keeps applying the curve's end value after the flight.
    _time = std::clamp(_time - static_cast<float>(Engine::Time::deltaTime()), 0.0f, std::max(_timelife, 0.0f));
    Engine::Physics2D::Rigidbody2D* body = _rigidbody.Get();
    if (!body)
        return;
    // A zero lifetime is at its end at once.
    const float progress = _timelife > 0.0f ? 1.0f - _time / _timelife : 1.0f;
    body->SetDrag(std::max(_linearDragCurve.Evaluate(progress), 0.0f));
}

} // namespace Game::Effects::DamageFly
