/*
 * Takes a unit's health changes, applies them within bounds and tells listeners the outcome. A
 * change first has to pass the block and ignore counters, then runs through the registered change
 * functions, alters the health, has its side and feedback position worked out, and is announced:
 * damage listeners, health fraction, side effect, then death. Debug kills take the same path,
 * while resurrection and SetHealthPoints write the health directly. Resurrection shares the ignore
 * counter with god mode and tracks its own hold separately, so that it gives back exactly one.
 */
#include "game/units/HealthController.h"

#include "game/sources/utilites/PhysicsUtils.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <memory>

namespace Game::Units {
namespace {

// A rotated unit axis carries no scale, so a mirrored transform looks unmirrored here; Feedback
// corrects for that.
Engine::Vector3 RightAxis(const Engine::Transform& transform) {
    return transform.rotation() * Engine::Vector3{1.0f, 0.0f, 0.0f};
}

} // namespace

void HealthController::Awake() {
    // Only the maximum is among the serialized fields, so current health has to be taken from it
    // here.
    _currentHealthPoint = _healthPoint;
    for (auto* collider : GetComponentsInChildren<Engine::Physics2D::Collider2D>())
        if (!collider->isTrigger())
            _colliders.emplace_back(collider);
    // Part colliders are added even if they are triggers. One already found above is listed twice,
    // which harms neither the search nor the layer change.
    for (const HealthObject& healthObject : _healthOnbjects)
        _colliders.push_back(healthObject.Collider);
}

void HealthController::OnDisable() {
    // Deactivation stops the routines, so a resurrection's pending release would never come.
    if (!sceneObject().activeInHierarchy())
        EndResurrectionIgnore();
}

void HealthController::SetHealthPoints(float healpoints) {
    _healthPoint = healpoints;
    _currentHealthPoint = healpoints;
    // Health above 0 lets the next death be reported.
    if (_currentHealthPoint > 0.0f)
        _deathReported = false;
}

RecieveDamageType HealthController::ReciveChangerHP(ChangeHPInfo& changeHPInfo, Engine::Physics2D::Collider2D* col) {
    // Block is tested first, so it is the answer when both counters are raised. Either way the
    // change functions and listeners are not called.
    if (_damageBlock > 0)
        return RecieveDamageType::Block;
    if (_damageIgnore > 0)
        return RecieveDamageType::Ignore;

    // A change function may answer with a different object, so everything below uses `record` and
    // not the argument.
    ChangeHPInfo& record = ApplyChangeFunctions(_changeDamageFunc, changeHPInfo);

    const float value = record.TypeChangeHP == TypeChangeHP::Increase ? _currentHealthPoint + record.ChangeHP
                                                                      : _currentHealthPoint - record.ChangeHP;
    // While the last registered healing function returns true, health cannot fall below 1. With 30
    // health, a hit of 50 gives -20, which becomes 1 with healing and 0 without. Healing 25 at 90
    // of 100 stops at 100.
    const float lowerBound = _hasHealingFunc.Invoke(false) ? 1.0f : 0.0f;
    _currentHealthPoint = value < lowerBound ? lowerBound : std::min(value, _healthPoint);

    if (record.ReasonChange == ReasonChangeHP::Trap &&
        (!record.SideEffectDamage || record.SideEffectDamage->SideEffectDamageType == SideEffectDamageType::None))
        _receivedDamage = true;

    Engine::Vector3 position;
    Engine::Vector3 direction;
    // Must run before the next line and the listeners, because it replaces a Back side in the
    // record that they read.
    Feedback(record, col, position, direction);
    _lastAttackLeftSide = record.SideType;

    // Listeners may drop the record's last other owner; the side effect is kept for its call below.
    const std::shared_ptr<SideEffectDamage> sideEffect = record.SideEffectDamage;
    _receiveDamageAction1.Raise(position, direction, record);
    RaiseFraction();
    // Runs before the death check, so health changed by the callback counts there.
    if (sideEffect && sideEffect->SideEffectDamageType != SideEffectDamageType::None && sideEffect->SideEffectCallback)
        sideEffect->SideEffectCallback(*this);

    // Death is told once: later changes at 0 or below are not new deaths.
    if (_currentHealthPoint <= 0.0f) {
        if (!_deathReported) {
            // Set before raising, so a listener that deals damage again does not report the same
            // death twice.
            _deathReported = true;
            _deadAction.Raise();
        }
    } else {
        _deathReported = false;
    }
    return RecieveDamageType::Recieve;
}

// Finds where and in which direction to show the hit. The unit's profile transform takes
// precedence; without one, the part whose collider was hit supplies the position, and if none
// matches both vectors stay zero.
void HealthController::Feedback(ChangeHPInfo& record, const Engine::Physics2D::Collider2D* col,
                                Engine::Vector3& position, Engine::Vector3& direction) const {
    if (const Engine::Transform* profile = _profileTransform.Get()) {
        const bool flipped = profile->lossyScale().x < 0.0f;
        position = profile->position();
        direction = RightAxis(*profile);
        // Turns the axis half round in the plane: an unrotated mirrored unit gets (-1, 0, 0)
        // instead of (1, 0, 0).
        if (flipped)
            direction = {-direction.x, -direction.y, direction.z};
        if (record.SideType == FlyDamageSideType::Back)
            record.SideType = flipped ? FlyDamageSideType::Right : FlyDamageSideType::Left;
        return;
    }
    position = Engine::Vector3::zero();
    direction = Engine::Vector3::zero();
    if (!col)
        return;
    for (const HealthObject& healthObject : _healthOnbjects) {
        const Engine::Physics2D::Collider2D* collider = healthObject.Collider.Get();
        const Engine::Transform* profile = healthObject.ProfileTransform.Get();
        if (!collider || !profile || collider != col)
            continue;
        position = profile->position();
        switch (record.SideType) {
        case FlyDamageSideType::Left:
            direction = {-0.5f, 0.5f, 0.0f};
            break;
        case FlyDamageSideType::Right:
            direction = {0.5f, 0.5f, 0.0f};
            break;
        // Without a unit profile, Back is not resolved and the direction stays zero.
        case FlyDamageSideType::Back:
            break;
        }
        return;
    }
}

void HealthController::RaiseFraction() {
    // A unit without health points has none left to show, rather than a division by zero.
    _receiveDamageAction2.Raise(_healthPoint > 0.0f ? _currentHealthPoint / _healthPoint : 0.0f);
}

bool HealthController::IsFinishKill(const ChangeHPInfo& changeHPInfo) const {
    // Equality counts, since 10 damage at 10 health reaches 0.
    return _damageIgnore < 1 && _damageBlock < 1 && _currentHealthPoint <= changeHPInfo.ChangeHP;
}

bool HealthController::IsValidate(const Engine::Physics2D::Collider2D* col) const {
    // Refused early, because an empty reference in the list would compare equal to null.
    if (!col)
        return false;
    return std::any_of(_colliders.begin(), _colliders.end(),
                       [col](const Engine::ObjectRef<Engine::Physics2D::Collider2D>& c) { return c.Get() == col; });
}

void HealthController::Count(std::int32_t& counter, bool raise) {
    // Stops at 0, so a surplus release cannot cancel out a later hold. Two raises and one release
    // leave 1.
    counter = std::max(0, raise ? counter + 1 : counter - 1);
}

void HealthController::SetDamageBlock(bool damageBlock) {
    Count(_damageBlock, damageBlock);
}

void HealthController::SetDamageIgnore(bool damageIgnore) {
    Count(_damageIgnore, damageIgnore);
}

void HealthController::EndResurrectionIgnore() {
    // The flag makes repeated calls harmless and leaves holds raised by others alone.
    if (!_resurrectionIgnore)
        return;
    _resurrectionIgnore = false;
    Count(_damageIgnore, false);
}

void HealthController::SwitchGodMode(bool godMode) {
    StopAllCoroutines();
    // The stopped routine never reaches its own release, so the hold is given back here.
    EndResurrectionIgnore();
    SetDamageIgnore(godMode);
}

void HealthController::Resurrect(float timeDamageIgnoreAfterResurrect, float resurrectKoef) {
    StopAllCoroutines();
    EndResurrectionIgnore();
    StartCoroutine(ResurrectRoutine(timeDamageIgnoreAfterResurrect, resurrectKoef));
}

Engine::Routine HealthController::ResurrectRoutine(float timeDamageIgnoreAfterResurrect, float resurrectKoef) {
    // Not capped at the maximum: 100 with a factor of 0.5 gives 50, with 1.5 gives 150.
    _currentHealthPoint = _healthPoint * resurrectKoef;
    if (_currentHealthPoint > 0.0f)
        _deathReported = false;
    RaiseFraction();
    Count(_damageIgnore, true);
    // Raised together with the counter, so whichever ends the wait releases the hold once.
    _resurrectionIgnore = true;
    co_await Engine::WaitForSecondsRealtime{timeDamageIgnoreAfterResurrect};
    EndResurrectionIgnore();
}

// Removes exactly the current health, but the intake's rules still apply: a block or ignore
// refuses it, change functions may alter it, and active healing leaves 1.
RecieveDamageType HealthController::Kill() {
    ChangeHPInfo record(nullptr, ReasonChangeHP::Debug, TypeChangeHP::Decrease, _currentHealthPoint, 1.0f,
                        FlyDamageSideType::Back);
    return ReciveChangerHP(record, nullptr);
}

RecieveDamageType HealthController::PreKill() {
    // At 40 health this removes 39.
    ChangeHPInfo record(nullptr, ReasonChangeHP::Debug, TypeChangeHP::Decrease, _currentHealthPoint - 1.0f, 1.0f,
                        FlyDamageSideType::Back);
    return ReciveChangerHP(record, nullptr);
}

void HealthController::RegisterDebuffAction(const DebuffAction& action) {
    _debuffAction.Subscribe(action);
    if (_info)
        _debuffAction.Raise(*_info);
}

Runtime::ScopedSubscription HealthController::RegisterDebuffActionScoped(const DebuffAction& action) {
    RegisterDebuffAction(action);
    // The lambda holds its own copy of the action, as the reference parameter is gone by the time
    // the subscription ends.
    return Engine::ScopedSubscriptionOn(*this,
                                        [action](HealthController& health) { health.UnregisterDebuffAction(action); });
}

Runtime::ScopedSubscription HealthController::RegisterHasHealingFuncScoped(const HasHealingFunc& func) {
    RegisterHasHealingFunc(func);
    return Engine::ScopedSubscriptionOn(*this,
                                        [func](HealthController& health) { health.UnregisterHasHealingFunc(func); });
}

void HealthController::UpdateDebuff(const DebuffInfo& info) {
    // Stored before raising, so ShowBuffs already answers for the new debuff inside a listener,
    // and later registrations can be told of it.
    _info = info;
    _debuffAction.Raise(*_info);
}

bool HealthController::ShowBuffs() const {
    return _info && _info->DebuffType != DebuffType::None && _info->State == DebuffState::Work;
}

void HealthController::SetCollidersLayer(Assets::Sources::Game::Utilites::GameLayer layer) {
    const int engineLayer = Assets::Sources::Game::Utilites::PhysicsUtils::GetLayer(layer);
    // The layer belongs to the collider's object, so other components on that object are affected
    // too. Colliders that no longer exist are skipped.
    for (const auto& reference : _colliders)
        if (Engine::Physics2D::Collider2D* collider = reference.Get())
            collider->sceneObject().SetLayer(engineLayer);
}

} // namespace Game::Units
