/*
 * Carries out the waits, moves, tests and sight checks that an enemy's tree ticks. The tasks meet
 * through linked tree variables: sight tasks and LookAtDamager write the target and its seen flag,
 * movers and distance tests read that target, and waits and movers post the state id. A sight task
 * gets its object from PossibleTarget, tests it with Sees, then takes it, renews its countdown or
 * lets Forget run the countdown down. That countdown belongs to each task object, so two sight
 * tasks on one enemy forget separately.
 */
#include "game/units/enemies/BehaviorConditions.h"

#include "game/units/enemies/TaskMotion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Game::Units::Enemies::Behaviors::Conditions {

using Engine::Behaviour::TaskStatus;

namespace {

// Turns the test around when invert is set: holds false with invert true gives Success, true with
// true gives Failure.
TaskStatus Answer(bool holds, bool invert) {
    return holds != invert ? TaskStatus::Success : TaskStatus::Failure;
}

void DropTarget(Engine::Behaviour::SharedTransform& target, Engine::Behaviour::SharedBool& seeTarget) {
    target.SetValue(nullptr);
    seeTarget.SetValue(false);
}

void TakeTarget(Engine::Behaviour::SharedTransform& target, Engine::Behaviour::SharedBool& seeTarget,
                Engine::Transform& seen) {
    target.SetValue(&seen);
    seeTarget.SetValue(true);
}

} // namespace

void Idle::OnStart() {
    Wait::OnStart();
    _stateId.SetValue(static_cast<int>(_state));
}

TaskStatus Idle::OnUpdate() {
    return Wait::OnUpdate();
}

void Attack::OnStart() {
    Wait::OnStart();
    _stateId.SetValue(static_cast<int>(_state));
}

TaskStatus Attack::OnUpdate() {
    const TaskStatus status = Wait::OnUpdate();
    // The reset is requested only on the tick the wait succeeds, so an attack cut short earlier
    // does not request it.
    if (status == TaskStatus::Success)
        _resetAgressiveValue.SetValue(true);
    return status;
}

void RangeAttack::OnStart() {
    Wait::OnStart();
    _stateId.SetValue(static_cast<int>(AnimationState::RangeAttack));
}

TaskStatus RangeAttack::OnUpdate() {
    const TaskStatus status = Wait::OnUpdate();
    if (status == TaskStatus::Success)
        _resetAgressiveValue.SetValue(true);
    return status;
}

void TutorialEntBossAttack::OnStart() {
    _stateId.SetValue(static_cast<int>(_attackInfo.AttackState));
    // The attack's duration goes into the base wait before its OnStart runs, so the wait starts
    // with this attack's time and not an earlier value.
    waitTime.SetValue(_attackInfo.AttackTime.Value());
    Wait::OnStart();
}

TaskStatus TutorialEntBossAttack::OnUpdate() {
    return Wait::OnUpdate();
}

void WaitAttack::OnStart() {
    _stateId.SetValue(static_cast<int>(_state));
}

TaskStatus WaitAttack::OnUpdate() {
    // Anger is tested first, so full anger succeeds even when the target is gone or out of reach.
    if (_agressiveValue.Value() >= 1.0f)
        return TaskStatus::Success;
    Engine::Transform* target = _target.Value().Get();
    if (!target)
        return TaskStatus::Failure;
    const Engine::Vector3 offset = OffsetTo(*target, transform());
    if (std::abs(offset.x) > _distanceToTarget.Value() || std::abs(offset.y) > _deltaHeightToTarget.Value())
        return TaskStatus::Failure;
    return TaskStatus::Running;
}

void Move::OnAwake() {
    _body = sceneObject().GetComponent<Engine::Physics2D::Rigidbody2D>();
}

TaskStatus Move::OnUpdate() {
    Engine::Physics2D::Rigidbody2D* body = _body.Get();
    if (!body)
        return TaskStatus::Failure;
    const bool right = _moveType == Game::Player::MoveType::Right;
    const int canMove = _canMove.Value();
    // Set before the blocked test, so the enemy faces its side even if that side is blocked on the
    // first tick; the walk state is sent only on ticks that move.
    _flip.SetValue(right);
    if (right ? !IsRightFree(canMove) : !IsLeftFree(canMove)) {
        Stop(*body);
        return TaskStatus::Success;
    }
    MoveSideways(*body, right, _velocity.Value());
    _stateId.SetValue(static_cast<int>(_state));
    return TaskStatus::Running;
}

void MoveToTarget::OnAwake() {
    _body = sceneObject().GetComponent<Engine::Physics2D::Rigidbody2D>();
}

TaskStatus MoveToTarget::OnUpdate() {
    Engine::Transform* target = _target.Value().Get();
    Engine::Physics2D::Rigidbody2D* body = _body.Get();
    if (!target || !body)
        return TaskStatus::Failure;
    const float dx = OffsetTo(*target, transform()).x;
    // Arrival is tested before the blocked side, so a target within reach succeeds even if the way
    // is blocked. With a distance of 1.5, dx = -1.5 succeeds, while dx = -4 needs the left side
    // free.
    if (std::abs(dx) <= _distance.Value()) {
        Stop(*body);
        return TaskStatus::Success;
    }
    const int canMove = _canMove.Value();
    if ((dx < 0.0f && !IsLeftFree(canMove)) || (dx > 0.0f && !IsRightFree(canMove))) {
        Stop(*body);
        return TaskStatus::Failure;
    }
    MoveSideways(*body, dx > 0.0f, _velocity.Value());
    _stateId.SetValue(static_cast<int>(_state));
    _flip.SetValue(dx > 0.0f);
    return TaskStatus::Running;
}

TaskStatus LookAtTarget::OnUpdate() {
    Engine::Transform* target = _target.Value().Get();
    const auto state = static_cast<AnimationState>(_stateId.Value());
    const bool ignored = std::find(_ignoreState.begin(), _ignoreState.end(), state) != _ignoreState.end();
    // Anger equal to the skip level already stops the turning; a skipped tick leaves the flip at
    // its last value.
    if (target && !ignored && _angerValue.Value() < _angerLevelSkip.Value())
        _flip.SetValue(OffsetTo(*target, transform()).x > 0.0f);
    return TaskStatus::Running;
}

TaskStatus CanAttack::OnUpdate() {
    Engine::Transform* target = _target.Value().Get();
    if (!target)
        return TaskStatus::Failure;
    return std::abs(OffsetTo(*target, transform()).y) < _height.Value() ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus CheckHasDamage::OnUpdate() {
    if (_readyAttack.Value() || _readySuperAttack.Value() || !_hasDamage.Value() || _playHit.Value())
        return TaskStatus::Running;
    return TaskStatus::Success;
}

TaskStatus CheckTargetType::OnUpdate() {
    return Answer(_variable1.Value() == _variable2.Value(), _invert);
}

TaskStatus CheckValue::OnUpdate() {
    return Answer(_value.Value(), _invert);
}

TaskStatus DistanceToTarget::OnUpdate() {
    Engine::Transform* target = _target.Value().Get();
    if (!target)
        return TaskStatus::Failure;
    const float distance = std::abs(OffsetTo(*target, transform()).x);
    switch (_compareOperator) {
    case CompareOperator::Greater:
        return distance > _distance.Value() ? TaskStatus::Success : TaskStatus::Failure;
    case CompareOperator::Less:
        return distance < _distance.Value() ? TaskStatus::Success : TaskStatus::Failure;
    default:
        return TaskStatus::Failure;
    }
}

TaskStatus HasTarget::OnUpdate() {
    return Answer(_target.Value().Get() != nullptr, _invert);
}

bool TaggedTarget::Known(const std::string& tag) {
    if (_transform)
        return true;
    // The tick that finds the object still returns false, so callers use it from the next tick on.
    // Transform and health are cached together and so belong to the same object.
    if (Engine::SceneObject* found = Engine::Behaviour::Task::FindWithTag(tag)) {
        _transform = &found->transform();
        _health = found->GetComponent<HealthController>();
    }
    return false;
}

bool TaggedTarget::IsAlive() const {
    HealthController* health = _health.Get();
    // An object without a HealthController counts as not alive, so Sees rejects it.
    return health && !health->IsDead();
}

TaskStatus LookAtDamager::OnUpdate() {
    if (!_possibleTarget.Known(_targetTag))
        return TaskStatus::Running;
    // Tested before the damage flag, so a hit cannot win a target in this mode.
    if (_targetType.Value() == TargetType::Peace) {
        DropTarget(_target, _seeTarget);
        return TaskStatus::Success;
    }
    if (!_hasDamage.Value())
        return TaskStatus::Running;
    Engine::Transform* possible = _possibleTarget.transform();
    // Holding this object already answers Running, so a damage flag that stays set does not
    // succeed tick after tick.
    if (_seeTarget.Value() && _target.Value().Get() == possible)
        return TaskStatus::Running;
    TakeTarget(_target, _seeTarget, *possible);
    return TaskStatus::Success;
}

Engine::Transform* SightTask::PossibleTarget() {
    return _possibleTarget.Known(_targetTag) ? _possibleTarget.transform() : nullptr;
}

bool SightTask::Sees(const Engine::Transform& possible, const bool* inFrontOf) const {
    const Engine::Vector3 offset = OffsetTo(possible, transform());
    const float radius = _seeRadius.Value();
    // Compares squares to avoid a root, and the edge is excluded: radius 10 with an offset of (6,
    // 8, 0) tests 100 < 100, so the object is not seen.
    return offset.sqrMagnitude() < radius * radius && (!inFrontOf || IsInFront(offset.x, *inFrontOf)) &&
           _possibleTarget.IsAlive();
}

void SightTask::Take(Engine::Transform& seen) {
    Remember();
    TakeTarget(_target, _seeTarget, seen);
}

TaskStatus SightTask::Drop() {
    DropTarget(_target, _seeTarget);
    return TaskStatus::Success;
}

TaskStatus SightTask::Forget() {
    // A negative countdown means it has already run out, so Forget succeeds once and then stays
    // Running until Remember winds it up again.
    if (_time < 0.0f)
        return TaskStatus::Running;
    // With a forget time of 2 and ticks of 0.5, the fourth unseen tick reaches 0 and is still
    // Running; the fifth reaches -0.5 and drops the target.
    _time -= static_cast<float>(Engine::Time::deltaTime());
    return _time < 0.0f ? Drop() : TaskStatus::Running;
}

TaskStatus SeeTarget::OnUpdate() {
    Engine::Transform* possible = PossibleTarget();
    if (!possible)
        return TaskStatus::Running;
    if (_targetType.Value() == TargetType::Peace)
        return Drop();
    const bool flip = _flip.Value();
    const bool seen = Sees(*possible, &flip);
    if (!_inverse) {
        if (!seen)
            return TaskStatus::Running;
        Take(*possible);
        return TaskStatus::Success;
    }
    // Inverse mode does not take a target itself; seeing the object only renews the countdown.
    if (!seen)
        return Forget();
    Remember();
    return TaskStatus::Running;
}

TaskStatus SeeDoubleSideTarget::OnUpdate() {
    Engine::Transform* possible = PossibleTarget();
    if (!possible)
        return TaskStatus::Running;
    if (_peaceMode.Value())
        return Drop();
    // Each seen tick takes the target again, so the forget time counts from the last sighting.
    if (!Sees(*possible, nullptr))
        return Forget();
    Take(*possible);
    return TaskStatus::Success;
}

} // namespace Game::Units::Enemies::Behaviors::Conditions
