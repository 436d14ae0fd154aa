#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Vector.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Record.h"

namespace Game::Effects::DamageFly {

// The world mover of a damage number: one impulse at the start, then its body slows along the drag curve over
// the lifetime and keeps the curve's end value afterwards. Without a 2D body it only moves to the start.
class DamageFlyGame : public Engine::Component {
public:
    // From 0 to 1 of the lifetime to a drag value.
    Engine::AnimationCurve _linearDragCurve;

    HALVO_FIELDS(DamageFlyGame, HALVO_FIELD(_linearDragCurve, "_linearDragCurve"),
                 HALVO_FIELD(_rigidbody, "_rigidbody"), HALVO_FIELD(_timelife, "_timelife"),
                 HALVO_FIELD(_time, "_time"), HALVO_FIELD(_baseDrag, "_baseDrag"))

    void SetInfo(float timelife, Engine::Vector3 startPosition, Engine::Vector3 velocity);

    float timeLeft() const { return _time; }
    Engine::Physics2D::Rigidbody2D* body() const { return _rigidbody.Get(); }

protected:
    void Update() override;

private:
    // Found on the object at the first start unless set.
    Engine::ObjectRef<Engine::Physics2D::Rigidbody2D> _rigidbody;
    float _timelife = 0.0f;
    // Below 0 until the first start.
    float _time = -1.0f;
    // Replaced by the body's own drag the first time the body is found.
    float _baseDrag = 8.0f;
};

} // namespace Game::Effects::DamageFly
