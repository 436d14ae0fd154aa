#pragma once

#include "game/player/PlayerEnums.h"
#include "game/units/HealthController.h"
#include "game/units/TargetType.h"
#include "game/units/enemies/AttackInfo.h"
#include "game/units/enemies/CompareOperator.h"
#include "game/units/enemies/EnemyEnums.h"
#include "platform/behaviour/Shared.h"
#include "platform/behaviour/Task.h"
#include "platform/behaviour/Wait.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Record.h"

#include <string>
#include <vector>

// The enemies' own tree tasks of the conditions namespace: waits, moves and tests alike (the base class tells the
// kind). Tree files name them by class name; fields named as listed, each a value or a link to a tree variable
// unless it is a plain value. dx and dy are the target's position minus the owner's.
namespace Game::Units::Enemies::Behaviors::Conditions {

// Sends its state on start, then waits.
class Idle : public Engine::Behaviour::Wait {
public:
    AnimationState _state = AnimationState::Idle;
    Engine::Behaviour::SharedInt _stateId;
    HALVO_FIELDS_DERIVED(Idle, Engine::Behaviour::Wait, HALVO_FIELD(_state, "_state"),
                         HALVO_FIELD(_stateId, "_stateId"))

protected:
    void OnStart() override;
    Engine::Behaviour::TaskStatus OnUpdate() override;
};

// Sends its state on start, then waits; when the wait ends, asks the enemy to reset its anger.
class Attack : public Engine::Behaviour::Wait {
public:
    AnimationState _state = AnimationState::Attack;
    Engine::Behaviour::SharedInt _stateId;
    Engine::Behaviour::SharedBool _resetAgressiveValue;
    HALVO_FIELDS_DERIVED(Attack, Engine::Behaviour::Wait, HALVO_FIELD(_state, "_state"),
                         HALVO_FIELD(_stateId, "_stateId"), HALVO_FIELD(_resetAgressiveValue, "_resetAgressiveValue"))

protected:
    void OnStart() override;
    Engine::Behaviour::TaskStatus OnUpdate() override;
};

// As Attack, always in the RangeAttack state.
class RangeAttack : public Engine::Behaviour::Wait {
public:
    Engine::Behaviour::SharedInt _stateId;
    Engine::Behaviour::SharedBool _resetAgressiveValue;
    HALVO_FIELDS_DERIVED(RangeAttack, Engine::Behaviour::Wait, HALVO_FIELD(_stateId, "_stateId"),
                         HALVO_FIELD(_resetAgressiveValue, "_resetAgressiveValue"))

protected:
    void OnStart() override;
    Engine::Behaviour::TaskStatus OnUpdate() override;
};

// The boss's one scripted attack of the tutorial: sends the attack's state and waits the attack's time.
class TutorialEntBossAttack : public Engine::Behaviour::Wait {
public:
    AttackInfo _attackInfo;
    Engine::Behaviour::SharedTransform _target;
    Engine::Behaviour::SharedInt _stateId;
    HALVO_FIELDS_DERIVED(TutorialEntBossAttack, Engine::Behaviour::Wait, HALVO_FIELD(_attackInfo, "_attackInfo"),
                         HALVO_FIELD(_target, "_target"), HALVO_FIELD(_stateId, "_stateId"))

protected:
    void OnStart() override;
    Engine::Behaviour::TaskStatus OnUpdate() override;
};

// Stands in its state while the target stays within reach: Success once fully angry, Failure without a target
// or when it is more than `_distanceToTarget` away along x or `_deltaHeightToTarget` along y.
class WaitAttack : public Engine::Behaviour::Action {
public:
    Engine::Behaviour::SharedTransform _target;
    Engine::Behaviour::SharedFloat _distanceToTarget;
    Engine::Behaviour::SharedFloat _deltaHeightToTarget;
    Engine::Behaviour::SharedFloat _agressiveValue;
    AnimationState _state = AnimationState::AgressiveIdle;
    Engine::Behaviour::SharedInt _stateId;
    HALVO_FIELDS(WaitAttack, HALVO_FIELD(_target, "_target"), HALVO_FIELD(_distanceToTarget, "_distanceToTarget"),
                 HALVO_FIELD(_deltaHeightToTarget, "_deltaHeightToTarget"),
                 HALVO_FIELD(_agressiveValue, "_agressiveValue"), HALVO_FIELD(_state, "_state"),
                 HALVO_FIELD(_stateId, "_stateId"))

protected:
    void OnStart() override;
    Engine::Behaviour::TaskStatus OnUpdate() override;
};

// Walks to one side until that side is blocked, then stops facing it and succeeds.
class Move : public Engine::Behaviour::Action {
public:
    Game::Player::MoveType _moveType = Game::Player::MoveType::Left;
    Engine::Behaviour::SharedFloat _velocity;
    AnimationState _state = AnimationState::Walk;
    Engine::Behaviour::SharedInt _stateId;
    Engine::Behaviour::SharedInt _canMove;
    Engine::Behaviour::SharedBool _flip;
    HALVO_FIELDS(Move, HALVO_FIELD(_moveType, "_moveType"), HALVO_FIELD(_velocity, "_velocity"),
                 HALVO_FIELD(_state, "_state"), HALVO_FIELD(_stateId, "_stateId"), HALVO_FIELD(_canMove, "_canMove"),
                 HALVO_FIELD(_flip, "_flip"))

protected:
    void OnAwake() override;
    Engine::Behaviour::TaskStatus OnUpdate() override;

private:
    Engine::ObjectRef<Engine::Physics2D::Rigidbody2D> _body;
};

// Walks toward the target: Success (stopped) within `_distance` along x, Failure (stopped) when the side toward
// it is blocked or there is no target or body.
class MoveToTarget : public Engine::Behaviour::Action {
public:
    Engine::Behaviour::SharedFloat _distance;
    Engine::Behaviour::SharedFloat _velocity;
    AnimationState _state = AnimationState::Run;
    Engine::Behaviour::SharedInt _stateId;
    Engine::Behaviour::SharedInt _canMove;
    Engine::Behaviour::SharedBool _flip;
    Engine::Behaviour::SharedTransform _target;
    HALVO_FIELDS(MoveToTarget, HALVO_FIELD(_distance, "_distance"), HALVO_FIELD(_velocity, "_velocity"),
                 HALVO_FIELD(_state, "_state"), HALVO_FIELD(_stateId, "_stateId"), HALVO_FIELD(_canMove, "_canMove"),
                 HALVO_FIELD(_flip, "_flip"), HALVO_FIELD(_target, "_target"))

protected:
    void OnAwake() override;
    Engine::Behaviour::TaskStatus OnUpdate() override;

private:
    Engine::ObjectRef<Engine::Physics2D::Rigidbody2D> _body;
};

// Always Running: turns toward the target unless the current state is one it ignores or the anger has passed
// the skip level.
class LookAtTarget : public Engine::Behaviour::Action {
public:
    Engine::Behaviour::SharedTransform _target;
    Engine::Behaviour::SharedBool _flip;
    Engine::Behaviour::SharedInt _stateId;
    Engine::Behaviour::SharedFloat _angerValue;
    Engine::Behaviour::SharedFloat _angerLevelSkip;
    std::vector<AnimationState> _ignoreState;
    HALVO_FIELDS(LookAtTarget, HALVO_FIELD(_target, "_target"), HALVO_FIELD(_flip, "_flip"),
                 HALVO_FIELD(_stateId, "_stateId"), HALVO_FIELD(_angerValue, "_angerValue"),
                 HALVO_FIELD(_angerLevelSkip, "_angerLevelSkip"), HALVO_FIELD(_ignoreState, "_ignoreState"))

protected:
    Engine::Behaviour::TaskStatus OnUpdate() override;
};

// Success when the target is less than `_height` away along y.
class CanAttack : public Engine::Behaviour::Conditional {
public:
    Engine::Behaviour::SharedTransform _target;
    Engine::Behaviour::SharedFloat _height;
    HALVO_FIELDS(CanAttack, HALVO_FIELD(_target, "_target"), HALVO_FIELD(_height, "_height"))

protected:
    Engine::Behaviour::TaskStatus OnUpdate() override;
};

// Success once the enemy was hit while not about to attack and not playing a hit; Running until then.
class CheckHasDamage : public Engine::Behaviour::Conditional {
public:
    Engine::Behaviour::SharedBool _readyAttack;
    Engine::Behaviour::SharedBool _readySuperAttack;
    Engine::Behaviour::SharedBool _hasDamage;
    Engine::Behaviour::SharedBool _playHit;
    HALVO_FIELDS(CheckHasDamage, HALVO_FIELD(_readyAttack, "_readyAttack"),
                 HALVO_FIELD(_readySuperAttack, "_readySuperAttack"), HALVO_FIELD(_hasDamage, "_hasDamage"),
                 HALVO_FIELD(_playHit, "_playHit"))

protected:
    Engine::Behaviour::TaskStatus OnUpdate() override;
};

// Success when the two target types are equal (unequal with `_invert`).
class CheckTargetType : public Engine::Behaviour::Conditional {
public:
    Engine::Behaviour::Shared<TargetType> _variable1;
    Engine::Behaviour::Shared<TargetType> _variable2;
    bool _invert = false;
    HALVO_FIELDS(CheckTargetType, HALVO_FIELD(_variable1, "_variable1"), HALVO_FIELD(_variable2, "_variable2"),
                 HALVO_FIELD(_invert, "_invert"))

protected:
    Engine::Behaviour::TaskStatus OnUpdate() override;
};

// Success when the value is true (false with `_invert`).
class CheckValue : public Engine::Behaviour::Conditional {
public:
    Engine::Behaviour::SharedBool _value;
    bool _invert = false;
    HALVO_FIELDS(CheckValue, HALVO_FIELD(_value, "_value"), HALVO_FIELD(_invert, "_invert"))

protected:
    Engine::Behaviour::TaskStatus OnUpdate() override;
};

// Compares |dx| with `_distance`: Greater and Less test strictly; any other operator (the default Equals
// included) fails.
class DistanceToTarget : public Engine::Behaviour::Conditional {
public:
    Engine::Behaviour::SharedFloat _distance;
    Engine::Behaviour::SharedTransform _target;
    CompareOperator _compareOperator = CompareOperator::Equals;
    HALVO_FIELDS(DistanceToTarget, HALVO_FIELD(_distance, "_distance"), HALVO_FIELD(_target, "_target"),
                 HALVO_FIELD(_compareOperator, "_compareOperator"))

protected:
    Engine::Behaviour::TaskStatus OnUpdate() override;
};

// Success when there is a target (when there is none with `_invert`).
class HasTarget : public Engine::Behaviour::Conditional {
public:
    Engine::Behaviour::SharedTransform _target;
    bool _invert = false;
    HALVO_FIELDS(HasTarget, HALVO_FIELD(_target, "_target"), HALVO_FIELD(_invert, "_invert"))

protected:
    Engine::Behaviour::TaskStatus OnUpdate() override;
};

// The object a sight task looks for, found by tag once and kept while it lives.
class TaggedTarget {
public:
    // A tick of a sight task: true while an object is kept; else looks it up (and, found or not, the task
    // answers Running for this tick).
    bool Known(const std::string& tag);
    Engine::Transform* transform() const { return _transform.Get(); }
    Game::Units::HealthController* health() const { return _health.Get(); }
    bool IsAlive() const;

private:
    Engine::ObjectRef<Engine::Transform> _transform;
    Engine::ObjectRef<Game::Units::HealthController> _health;
};

// Turns toward whoever hit it: once hit while not already seeing the tagged object, it takes that object as its
// target (Success); a Peace target type drops the target (Success); Running otherwise.
class LookAtDamager : public Engine::Behaviour::Conditional {
public:
    Engine::Behaviour::SharedTransform _target;
    Engine::Behaviour::Shared<TargetType> _targetType;
    Engine::Behaviour::SharedBool _seeTarget;
    std::string _targetTag;
    Engine::Behaviour::SharedBool _hasDamage;
    HALVO_FIELDS(LookAtDamager, HALVO_FIELD(_target, "_target"), HALVO_FIELD(_targetType, "_targetType"),
                 HALVO_FIELD(_seeTarget, "_seeTarget"), HALVO_FIELD(_targetTag, "_targetTag"),
                 HALVO_FIELD(_hasDamage, "_hasDamage"))

protected:
    Engine::Behaviour::TaskStatus OnUpdate() override;

private:
    TaggedTarget _possibleTarget;
};

// What the two sight tasks share: the tagged object looked for within `_seeRadius`, the target and "seeTarget"
// they set, and the countdown that drops a target out of sight for `_forgetTime` seconds.
class SightTask : public Engine::Behaviour::Conditional {
public:
    Engine::Behaviour::SharedFloat _seeRadius = 10.0f;
    Engine::Behaviour::SharedTransform _target;
    Engine::Behaviour::SharedBool _seeTarget;
    std::string _targetTag;
    float _forgetTime = 2.0f;
    HALVO_FIELDS(SightTask, HALVO_FIELD(_seeRadius, "_seeRadius"), HALVO_FIELD(_target, "_target"),
                 HALVO_FIELD(_seeTarget, "_seeTarget"), HALVO_FIELD(_targetTag, "_targetTag"),
                 HALVO_FIELD(_forgetTime, "_forgetTime"))

protected:
    // The tagged object, once found; null on the ticks it is still looked for (the task answers Running).
    Engine::Transform* PossibleTarget();
    // Whether the object is alive within the radius, and (with `inFrontOf`) on the side the flip faces.
    bool Sees(const Engine::Transform& possible, const bool* inFrontOf) const;
    // Takes the object as the target and winds the countdown up.
    void Take(Engine::Transform& seen);
    Engine::Behaviour::TaskStatus Drop();
    // A tick out of sight: Success on the tick the countdown runs out (the target dropped), else Running.
    Engine::Behaviour::TaskStatus Forget();
    void Remember() { _time = _forgetTime; }

private:
    TaggedTarget _possibleTarget;
    // Seconds left before an unseen target is dropped; at 0 at first, so the first unseen tick drops it.
    float _time = 0.0f;
};

// Sight in front of the owner. Normal: takes the tagged object as its target once it is seen alive (Success)
// and never drops it but for a Peace target type. Inverse: succeeds by dropping the target once it has been out
// of sight for the forget time.
class SeeTarget : public SightTask {
public:
    bool _inverse = false;
    Engine::Behaviour::Shared<TargetType> _targetType;
    Engine::Behaviour::SharedBool _flip;
    HALVO_FIELDS_DERIVED(SeeTarget, SightTask, HALVO_FIELD(_inverse, "_inverse"),
                         HALVO_FIELD(_targetType, "_targetType"), HALVO_FIELD(_flip, "_flip"))

protected:
    Engine::Behaviour::TaskStatus OnUpdate() override;
};

// Sight on both sides: takes the tagged object as its target while it is seen alive (Success), drops it after
// the forget time out of sight or at once in peace mode (Success).
class SeeDoubleSideTarget : public SightTask {
public:
    Engine::Behaviour::SharedBool _peaceMode;
    HALVO_FIELDS_DERIVED(SeeDoubleSideTarget, SightTask, HALVO_FIELD(_peaceMode, "_peaceMode"))

protected:
    Engine::Behaviour::TaskStatus OnUpdate() override;
};

} // namespace Game::Units::Enemies::Behaviors::Conditions
