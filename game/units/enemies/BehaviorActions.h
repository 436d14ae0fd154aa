#pragma once

#include "game/units/enemies/EnemyEnums.h"
#include "game/units/enemies/IBunnySuperAttackHelper.h"
#include "platform/behaviour/Shared.h"
#include "platform/behaviour/Task.h"
#include "platform/behaviour/Wait.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Record.h"

// The enemies' own action tasks. Tree files name them by class name; fields named as listed, each a value or a
// link to a tree variable unless it is a plain value ("stateId", "canMove", "flip" and "target" are the enemy's
// variables, see EnemyController).
namespace Game::Units::Enemies::Behaviors::Actions {

// start: variable = value; then Success.
template <class T> class SetVariableValue : public Engine::Behaviour::Action {
public:
    Engine::Behaviour::Shared<T> _variable;
    Engine::Behaviour::Shared<T> _value;
    HALVO_FIELDS(SetVariableValue, HALVO_FIELD(_variable, "_variable"), HALVO_FIELD(_value, "_value"))

protected:
    void OnStart() override { _variable.SetValue(_value.Value()); }
    Engine::Behaviour::TaskStatus OnUpdate() override { return Engine::Behaviour::TaskStatus::Success; }
};
using SetIntValue = SetVariableValue<int>;
using SetValue = SetVariableValue<bool>;

// Runs away from the target while the side away from it is free, else stands idle; Running until the tree cuts
// it short, Failure without a target or a body on the owner.
class MoveFromTarget : public Engine::Behaviour::Action {
public:
    AnimationState _runState = AnimationState::Run;
    AnimationState _idleState = AnimationState::Idle;
    Engine::Behaviour::SharedFloat _velocity;
    Engine::Behaviour::SharedInt _stateId;
    Engine::Behaviour::SharedInt _canMove;
    Engine::Behaviour::SharedBool _flip;
    Engine::Behaviour::SharedTransform _target;
    HALVO_FIELDS(MoveFromTarget, HALVO_FIELD(_runState, "_runState"), HALVO_FIELD(_idleState, "_idleState"),
                 HALVO_FIELD(_velocity, "_velocity"), HALVO_FIELD(_stateId, "_stateId"),
                 HALVO_FIELD(_canMove, "_canMove"), HALVO_FIELD(_flip, "_flip"), HALVO_FIELD(_target, "_target"))

protected:
    void OnAwake() override;
    Engine::Behaviour::TaskStatus OnUpdate() override;

private:
    Engine::ObjectRef<Engine::Physics2D::Rigidbody2D> _body;
};

// The bunny's super-attack dash, for the wait's duration: dashes toward the target while farther than
// `_distance`, the side toward it is free and the super-attack controller (when the owner has one) lets it
// move; else holds still. When the wait ends it asks the enemy to reset its anger and succeeds.
class BunnySuperAttack : public Engine::Behaviour::Wait {
public:
    Engine::Behaviour::SharedFloat _distance;
    Engine::Behaviour::SharedFloat _velocity;
    AnimationState _state = AnimationState::SuperAttack;
    Engine::Behaviour::SharedInt _stateId;
    Engine::Behaviour::SharedBool _resetAgressiveValue;
    Engine::Behaviour::SharedInt _canMove;
    Engine::Behaviour::SharedBool _flip;
    Engine::Behaviour::SharedTransform _target;
    HALVO_FIELDS_DERIVED(BunnySuperAttack, Engine::Behaviour::Wait, HALVO_FIELD(_distance, "_distance"),
                         HALVO_FIELD(_velocity, "_velocity"), HALVO_FIELD(_state, "_state"),
                         HALVO_FIELD(_stateId, "_stateId"), HALVO_FIELD(_resetAgressiveValue, "_resetAgressiveValue"),
                         HALVO_FIELD(_canMove, "_canMove"), HALVO_FIELD(_flip, "_flip"),
                         HALVO_FIELD(_target, "_target"))

protected:
    void OnAwake() override;
    void OnStart() override;
    Engine::Behaviour::TaskStatus OnUpdate() override;

private:
    Engine::ObjectRef<Engine::Physics2D::Rigidbody2D> _body;
    Engine::ObjectRef<IBunnySuperAttackHelper> _superAttackHelper;
};

} // namespace Game::Units::Enemies::Behaviors::Actions
