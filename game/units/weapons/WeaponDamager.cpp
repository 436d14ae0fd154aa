/*
 * The trigger callbacks keep a list of the valid colliders inside, whether the weapon is on or
 * off. Switching on strikes the colliders on that list, and one that enters while the weapon is on
 * is struck at once; both paths go through Blow, which filters, sets the side and passes the
 * changed copy of the record to the receiver. Blow also fills the memory of hits and answers that
 * IsDamaged and IsBlocked read, until the next SetEnable call clears it.
 */
#include "game/units/weapons/WeaponDamager.h"

#include "game/sources/utilites/PhysicsUtils.h"
#include "game/units/IDamageReceiver.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

#include <algorithm>
#include <cmath>

namespace Game::Units::Weapons {

using Assets::Sources::Game::Utilites::PhysicsUtils;

void WeaponDamager::SetDamageInfo(std::shared_ptr<ChangeHPInfo> damageInfo) {
    _damageInfo = std::move(damageInfo);
    if (!_damageInfo)
        return;
    // With a minimum of 10, a maximum of 20 and a Factor of 0.25 the value is 12.5, which rounds
    // to 12. The Factor drawn at the end serves the next call with this record, and other holders
    // of the shared record see both changes.
    const float f = std::clamp(_damageInfo->Factor, 0.0f, 1.0f);
    // nearbyint rounds a half to the even integer in the default rounding mode.
    _damageInfo->ChangeHP =
        std::nearbyint(_damageInfo->MinChangeHP + (_damageInfo->MaxChangeHP - _damageInfo->MinChangeHP) * f);
    _damageInfo->Factor = Runtime::Random::Shared().Value();
}

bool WeaponDamager::OnIgnoredLayer(const Engine::Physics2D::Collider2D& collider) const {
    const int layer = collider.sceneObject().layer();
    return std::any_of(_ignoreLayers.begin(), _ignoreLayers.end(), [layer](GameLayer gameLayer) {
        // The range check comes first, so an authored value outside the enum matches no layer and
        // never reaches GetLayer.
        return gameLayer >= GameLayer::Default && gameLayer < GameLayer::Count &&
               PhysicsUtils::GetLayer(gameLayer) == layer;
    });
}

bool WeaponDamager::Contains(const ColliderList& list, const Engine::Physics2D::Collider2D* collider) {
    return std::any_of(list.begin(), list.end(), [collider](const auto& entry) { return entry.Get() == collider; });
}

void WeaponDamager::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    if (OnIgnoredLayer(other))
        return;
    IDamageReceiver* receiver = FindDamageReceiver(other);
    if (!receiver || !receiver->IsValidate(&other))
        return;
    // Checked before the collider is listed, so one that was struck, left and came back takes no
    // second blow.
    if (OnceAttakWeapon && Contains(_damages, &other))
        return;
    // A collider listed twice would be struck twice by one SetEnable(true).
    if (Contains(_colliders, &other))
        return;
    _colliders.emplace_back(&other);
    if (_enable)
        Blow(other);
}

void WeaponDamager::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    // Entries whose collider no longer exists are dropped along the way.
    std::erase_if(_colliders, [&other](const auto& entry) { return entry.Get() == &other || !entry; });
}

void WeaponDamager::Blow(Engine::Physics2D::Collider2D& c) {
    if (_peaceMode)
        return;
    if (!_damageInfo) {
        if (!_missingRecordLogged)
            Runtime::Log::Error("WeaponDamager '" + name() +
                                "': switched on without a damage record; set one with SetDamageInfo or in the "
                                "template");
        _missingRecordLogged = true;
        return;
    }
    if (_damageInfo->TypeChangeHP != TypeChangeHP::SuperAttackDecrease && _targets && !Contains(*_targets, &c))
        return;
    if (const Engine::Transform* checker = _baseSideChecker.Get()) {
        // A positive x scale faces -x and a mirrored one +x. At scale 1 a collider 2 units to the
        // right gives 2 * -1 = -2, lies behind and is passed over; a product of 0 still counts as
        // in front.
        const Engine::Vector3 facing = Engine::Vector3{-1.0f, 0.0f, 0.0f} * checker->localScale().x;
        const Engine::Vector3 d = c.transform().position() - checker->position();
        if (d.x * facing.x + d.y * facing.y + d.z * facing.z < 0.0f)
            return;
    }
    IDamageReceiver* receiver = FindDamageReceiver(c);
    const Engine::Transform* parent = transform().parent();
    const float ownX = (parent ? *parent : transform()).position().x;
    // The side goes into the base record before it is copied, so the receiver gets it too. A
    // collider at x 5 against a parent at x 3 gives Left; equal positions give Right.
    _damageInfo->SideType =
        c.transform().position().x - ownX > 0.0f ? FlyDamageSideType::Left : FlyDamageSideType::Right;
    if (receiver) {
        _changeHPInfo.Set(*_damageInfo);
        ApplyChangeAttackFunctions(_changeHPInfo);
        _results.push_back(receiver->ReciveChangerHP(_changeHPInfo, &c));
    }
    // The hit action and the entry in _damages do not depend on the answer: a blocked blow counts
    // as a hit as well.
    if (_actionHit)
        _actionHit();
    _damages.emplace_back(&c);
}

void WeaponDamager::SetEnable(bool enable) {
    _enable = enable;
    _damages.clear();
    _results.clear();
    if (!enable)
        return;
    if (auto* animation = _supperAttackAnimation.Get();
        animation && _damageInfo && _damageInfo->TypeChangeHP == TypeChangeHP::SuperAttackDecrease) {
        animation->Rewind();
        animation->Restart(true);
    }
    // Receivers may end contacts or destroy objects while they take their blows.
    const ColliderList inside = _colliders;
    // An earlier blow in this loop may have destroyed a later collider, so each reference is
    // resolved only when its turn comes.
    for (auto it = inside.rbegin(); it != inside.rend(); ++it)
        if (Engine::Physics2D::Collider2D* collider = it->Get())
            Blow(*collider);
}

void WeaponDamager::ApplyChangeAttackFunctions(ChangeHPInfo& record) const {
    if (!_changeAttackFunc.empty())
        record.Set(ApplyChangeFunctions(_changeAttackFunc, record));
}

bool WeaponDamager::IsBlocked() const {
    return std::all_of(_results.begin(), _results.end(),
                       [](RecieveDamageType result) { return result == RecieveDamageType::Block; });
}

bool WeaponDamager::IsFinishKill() const {
    if (!_damageInfo)
        return false;
    const int enemies = PhysicsUtils::GetLayer(GameLayer::Enemies);
    // Looks at the colliders inside, not at those already struck, so it can answer before the
    // weapon is switched on.
    return std::any_of(_colliders.begin(), _colliders.end(), [&](const auto& entry) {
        const Engine::Physics2D::Collider2D* collider = entry.Get();
        if (!collider || collider->sceneObject().layer() != enemies)
            return false;
        const IDamageReceiver* receiver = FindDamageReceiver(*collider);
        return receiver && receiver->IsFinishKill(*_damageInfo);
    });
}

} // namespace Game::Units::Weapons
