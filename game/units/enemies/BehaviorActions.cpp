/*
 * Steers an enemy's body along x by the sign of the target's offset, where negative means the
 * target is to the left. OnAwake caches the body; each tick then reads the linked tree variables,
 * moves or stops the body and posts a state id and a flip, true facing right. The two tasks share
 * nothing beyond those variables.
 */
#include "game/units/enemies/BehaviorActions.h"

#include "game/units/enemies/TaskMotion.h"
#include "platform/engine/SceneObject.h"

#include <cmath>

namespace Game::Units::Enemies::Behaviors::Actions {

using Engine::Behaviour::TaskStatus;

void MoveFromTarget::OnAwake() {
    _body = sceneObject().GetComponent<Engine::Physics2D::Rigidbody2D>();
}

TaskStatus MoveFromTarget::OnUpdate() {
    Engine::Transform* target = _target.Value().Get();
    Engine::Physics2D::Rigidbody2D* body = _body.Get();
    if (!target || !body)
        return TaskStatus::Failure;
    const float dx = OffsetTo(*target, transform()).x;
    const int canMove = _canMove.Value();
    // The side tested is the one opposite the target: at dx = -3 the target is on the left, so the
    // right must be free, and the enemy then runs right with the flip true.
    if ((dx < 0.0f && !IsRightFree(canMove)) || (dx > 0.0f && !IsLeftFree(canMove))) {
        Stop(*body);
        _stateId.SetValue(static_cast<int>(_idleState));
    } else {
        MoveSideways(*body, dx < 0.0f, _velocity.Value());
        _stateId.SetValue(static_cast<int>(_runState));
        _flip.SetValue(dx < 0.0f);
    }
    return TaskStatus::Running;
}

void BunnySuperAttack::OnAwake() {
    _body = sceneObject().GetComponent<Engine::Physics2D::Rigidbody2D>();
    _superAttackHelper = sceneObject().GetComponentInChildren<IBunnySuperAttackHelper>(true);
}

void BunnySuperAttack::OnStart() {
    Wait::OnStart();
    _stateId.SetValue(static_cast<int>(_state));
}

TaskStatus BunnySuperAttack::OnUpdate() {
    const TaskStatus waited = Wait::OnUpdate();
    Engine::Transform* target = _target.Value().Get();
    Engine::Physics2D::Rigidbody2D* body = _body.Get();
    // A lost target or body outranks a finished wait, so the anger reset is not requested then.
    if (!target || !body)
        return TaskStatus::Failure;
    if (waited == TaskStatus::Success) {
        _resetAgressiveValue.SetValue(true);
        return TaskStatus::Success;
    }
    IBunnySuperAttackHelper* helper = _superAttackHelper.Get();
    const float dx = OffsetTo(*target, transform()).x;
    const int canMove = _canMove.Value();
    const bool towardFree = (dx < 0.0f && IsLeftFree(canMove)) || (dx > 0.0f && IsRightFree(canMove));
    if ((!helper || helper->CanMove()) && std::abs(dx) > _distance.Value() && towardFree) {
        MoveSideways(*body, dx > 0.0f, _velocity.Value());
        _stateId.SetValue(static_cast<int>(_state));
        _flip.SetValue(dx > 0.0f);
    } else {
        // The state id and flip are left alone, so holding still keeps the dash's state and
        // facing.
        Stop(*body);
    }
    return TaskStatus::Running;
}

} // namespace Game::Units::Enemies::Behaviors::Actions
