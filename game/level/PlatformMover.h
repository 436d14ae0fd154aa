#pragma once

#include "game/level/IMoving.h"
#include "game/shared/IMinimapObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Routine.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"
#include "platform/tween/TweenPath.h"

#include <array>
#include <memory>

namespace Game::Platforms {

// Moves a platform's kinematic body along its path two points a leg: each leg is a Catmull-Rom curve through three
// path points, travelled in the physics step at the path's speed (its duration value), after which the platform
// waits `_waitTimeAtPoint` seconds and takes the next leg, turning at either end. With an even number of path
// points the last one is never reached. Each step it sets the body's velocity to the step's displacement / the
// fixed step, moves the body there and tells the after-update action; the end of a leg is told as a zero move
// after the physics step that makes the leg's last move.
class PlatformMover : public Engine::Component, public IMoving, public UI::Elements::IMinimapObject {
public:
    void SetBeforeUpdateAction(Runtime::Delegate<void()> action) override { _beforeUpdateAction = std::move(action); }
    void SetAfterUpdateAction(Runtime::Delegate<void(Engine::Vector2)> action) override {
        _afterUpdateAction = std::move(action);
    }
    bool hasBeforeUpdateAction() const { return static_cast<bool>(_beforeUpdateAction); }
    bool hasAfterUpdateAction() const { return static_cast<bool>(_afterUpdateAction); }

    // Tweens the body along the current leg; nothing without a path.
    void Play();
    // The end of a leg: stops the body, tells a zero move once the leg's last move is made (after the physics
    // step) and, after the wait, plays the next leg.
    void Complete();
    // The path's point `index`, or the platform's position when the index is outside the path (or there is none).
    Engine::Vector2 GetPointFromPath(int index) const;
    const std::array<Engine::Vector2, 3>& leg() const { return _wps; }

    Engine::Transform* GetTransform() override;
    UI::Elements::OnMapObjectViewType ShowTypeObject() override {
        return UI::Elements::OnMapObjectViewType::MovePlatform;
    }
    float GetScaleX() override { return 1.0f; }
    std::shared_ptr<Engine::Render::Sprite> GetCustomSprite() override { return nullptr; }

    HALVO_FIELDS(PlatformMover, HALVO_FIELD(_iconTransform, "_iconTransform"), HALVO_FIELD(_rigidbody, "_rigidbody"),
                 HALVO_FIELD(_waitTimeAtPoint, "_waitTimeAtPoint"), HALVO_FIELD(_path, "_path"))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine WaitAndPlayNextLeg();
    void MoveTo(Engine::Vector2 point);
    Engine::Vector2 CurrentPosition() const;

    Engine::ObjectRef<Engine::Transform> _iconTransform;
    Engine::ObjectRef<Engine::Physics2D::Rigidbody2D> _rigidbody;
    float _waitTimeAtPoint = 2.0f;
    Engine::ObjectRef<Engine::Tween::TweenPath> _path;
    std::array<Engine::Vector2, 3> _wps{};
    bool _forward = true;
    int _index = 0;
    Runtime::Delegate<void()> _beforeUpdateAction;
    Runtime::Delegate<void(Engine::Vector2)> _afterUpdateAction;
    Engine::Tween::Handle _tweener;
    Engine::Vector2 _lastPoint;
};

} // namespace Game::Platforms
