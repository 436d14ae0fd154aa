#pragma once

#include "game/sources/utilites/GameLayer.h"
#include "game/units/ChangeHPInfo.h"
#include "game/units/IDamageChanger.h"
#include "game/units/RecieveDamageType.h"
#include "game/units/weapons/IAttackChanger.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"
#include "platform/tween/TweenAnimation.h"

#include <memory>
#include <vector>

namespace Game::Units::Weapons {

// A trigger area that hands its record to the receiver of every valid collider inside it while it is on (a
// sword swing, claws, a damage zone, a blast). Between two switchings it remembers whom it damaged and what the
// receivers answered; with OnceAttakWeapon a collider takes at most one blow between two switchings. Receivers
// and change functions get a private copy of the base record, so their changes never accumulate.
class WeaponDamager : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D, public IAttackChanger {
public:
    using GameLayer = Assets::Sources::Game::Utilites::GameLayer;
    using ColliderList = std::vector<Engine::ObjectRef<Engine::Physics2D::Collider2D>>;
    using HitAction = Runtime::Delegate<void()>;

    // Shares the record, fixes its ChangeHP for this use from Factor (half to even) and draws the next Factor.
    void SetDamageInfo(std::shared_ptr<ChangeHPInfo> damageInfo);
    const std::shared_ptr<ChangeHPInfo>& GetDamageInfo() const { return _damageInfo; }
    // On: every collider inside takes a blow, the last entered first. Either way the memory of blows is cleared.
    virtual void SetEnable(bool enable);
    void SetActionHit(HitAction actionHit) { _actionHit = std::move(actionHit); }
    // Only colliders in the caller's list take blows (super-attack damage excepted); the list is read at each
    // blow, so the caller's later changes count. Null removes the filter.
    void SetTargets(std::shared_ptr<const ColliderList> targets) { _targets = std::move(targets); }
    void SwitchPeaceMode(bool peaceMode) { _peaceMode = peaceMode; }

    bool IsEnabled() const { return _enable; }
    bool IsDamaged() const { return !_damages.empty(); }
    // Every answer since the last switching was Block; also when there was none.
    bool IsBlocked() const;
    // An enemy inside would die of the base record (change functions are not asked).
    bool IsFinishKill() const;

    // `record` changed by the registered attack functions, as a blow of this weapon would be.
    void ApplyChangeAttackFunctions(ChangeHPInfo& record) const;

    void RegisterChangeAttackFunc(const ChangeHPFunc& func) override { _changeAttackFunc.Register(func); }
    void UnregisterChangeAttackFunc(const ChangeHPFunc& func) override { _changeAttackFunc.Unregister(func); }

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

    // A collider takes at most one blow between two switchings.
    bool OnceAttakWeapon = true;

    HALVO_FIELDS(WeaponDamager, HALVO_FIELD(_damageInfo, "_damageInfo"), HALVO_FIELD(_ignoreLayers, "_ignoreLayers"),
                 HALVO_FIELD(_supperAttackAnimation, "_supperAttackAnimation"),
                 HALVO_FIELD(_baseSideChecker, "_baseSideChecker"), HALVO_FIELD(OnceAttakWeapon, "OnceAttakWeapon"))

protected:
    void Blow(Engine::Physics2D::Collider2D& c);

    std::shared_ptr<ChangeHPInfo> _damageInfo;

private:
    bool OnIgnoredLayer(const Engine::Physics2D::Collider2D& collider) const;
    static bool Contains(const ColliderList& list, const Engine::Physics2D::Collider2D* collider);

    std::vector<GameLayer> _ignoreLayers;
    ColliderList _colliders;
    std::shared_ptr<const ColliderList> _targets;
    ColliderList _damages;
    std::vector<RecieveDamageType> _results;
    HitAction _actionHit;
    bool _enable = false;
    bool _peaceMode = false;
    Engine::ObjectRef<Engine::Tween::TweenAnimation> _supperAttackAnimation;
    Engine::ObjectRef<Engine::Transform> _baseSideChecker;
    ChangeHPFuncList _changeAttackFunc;
    ChangeHPInfo _changeHPInfo;
    bool _missingRecordLogged = false;
};

} // namespace Game::Units::Weapons
