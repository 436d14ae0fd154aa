#pragma once

#include "game/level/IMoving.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/VectorJson.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Record.h"

#include <cstddef>
#include <vector>

namespace Game::Platforms {

// Moves a platform's kinematic body along a path of world points, one leg (point to next point) every
// `_legDuration` seconds of fixed steps, back and forth. Each fixed step it sets the body's velocity to the step's
// displacement / the fixed step and moves the body there, then tells the after-update action. The end of a leg is
// told (a zero move) at the start of the next step, before that step's move.
class PlatformMover : public Engine::Component, public IMoving {
public:
    void SetBeforeUpdateAction(Runtime::Delegate<void()> action) override { _beforeUpdate = std::move(action); }
    void SetAfterUpdateAction(Runtime::Delegate<void(Engine::Vector2)> action) override {
        _afterUpdate = std::move(action);
    }
    bool hasBeforeUpdateAction() const { return static_cast<bool>(_beforeUpdate); }
    bool hasAfterUpdateAction() const { return static_cast<bool>(_afterUpdate); }

    HALVO_FIELDS(PlatformMover, HALVO_FIELD(_rigidbody, "_rigidbody"), HALVO_FIELD(_points, "_points"),
                 HALVO_FIELD(_legDuration, "_legDuration"))

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    Engine::Vector2 PointOnLeg(float progress) const;
    void NextLeg();

    Engine::ObjectRef<Engine::Physics2D::Rigidbody2D> _rigidbody;
    std::vector<Engine::Vector2> _points;
    float _legDuration = 2.0f;
    Runtime::Delegate<void()> _beforeUpdate;
    Runtime::Delegate<void(Engine::Vector2)> _afterUpdate;
    std::size_t _from = 0;
    std::size_t _to = 1;
    float _time = 0.0f;
    bool _legCompleted = false;
};

} // namespace Game::Platforms
