#pragma once

#include "game/sources/utilites/GameLayer.h"
#include "game/units/ChangeHPInfo.h"
#include "game/units/DebuffInfo.h"
#include "game/units/FunctionList.h"
#include "game/units/HealthObject.h"
#include "game/units/IDamageBlocker.h"
#include "game/units/IDamageChanger.h"
#include "game/units/IDamageReceiver.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Game::Units {

// The health of one unit (the hero, an enemy, a pet, a boss, a destructible): every change arrives here as a
// ChangeHPInfo. Two reference counters block or ignore all damage; listeners hear of every applied change, of
// the health fraction and of death. Listener lists keep registration order; the same listener registered twice
// is called twice, and unregistering removes its last registration.
class HealthController : public Engine::Component,
                         public IDamageReceiver,
                         public IDamageBlocker,
                         public IDamageChanger {
public:
    using ReceiveDamageAction = Runtime::Delegate<void(Engine::Vector3, Engine::Vector3, const ChangeHPInfo&)>;
    using HealthFractionAction = Runtime::Delegate<void(float)>;
    using DeadAction = Runtime::Delegate<void()>;
    using HasHealingFunc = Runtime::Delegate<bool()>;
    using DebuffAction = Runtime::Delegate<void(const DebuffInfo&)>;

    // Maximum and current health both become `healpoints`.
    void SetHealthPoints(float healpoints);
    void SetProfileTransform(Engine::Transform* trform) { _profileTransform = trform; }

    RecieveDamageType ReciveChangerHP(ChangeHPInfo& changeHPInfo, Engine::Physics2D::Collider2D* col) override;
    // Change functions and the record's type are not considered.
    bool IsFinishKill(const ChangeHPInfo& changeHPInfo) const override;
    bool IsValidate(const Engine::Physics2D::Collider2D* col) const override;

    bool IsDead() const { return _currentHealthPoint <= 0.0f; }
    bool IsFullLife() const { return _healthPoint <= _currentHealthPoint; }
    // Set by trap damage without a side effect; cleared only here.
    bool IsReceivedDamage() const { return _receivedDamage; }
    void ResetReceiveDamage() { _receivedDamage = false; }
    float GetCurrentHealthPoint() const { return _currentHealthPoint; }
    float GetTotalHealthPoint() const { return _healthPoint; }
    FlyDamageSideType GetLastAttackLeftSide() const { return _lastAttackLeftSide; }

    void SetDamageBlock(bool damageBlock) override;
    void SetDamageIgnore(bool damageIgnore);
    // Ends a resurrection's ignore wait (handing its hold back), then the same as SetDamageIgnore.
    void SwitchGodMode(bool godMode);
    // Health becomes maximum x resurrectKoef; damage is ignored for timeDamageIgnoreAfterResurrect seconds of
    // real time. A resurrection still waiting hands its hold back first, so holds never pile up.
    void Resurrect(float timeDamageIgnoreAfterResurrect, float resurrectKoef);
    // Debug kills through the intake: to 0, and to 1.
    RecieveDamageType Kill();
    RecieveDamageType PreKill();

    // Each Register… has a …Scoped form: the same registration, withdrawn by the matching Unregister… when the
    // returned subscription ends (nothing when this controller went first). A listener bound to an object keeps it.
    void RegisterReceiveDamageAction(const ReceiveDamageAction& listener) { _receiveDamageAction1.Subscribe(listener); }
    void UnregisterReceiveDamageAction(const ReceiveDamageAction& listener) {
        _receiveDamageAction1.Unsubscribe(listener);
    }
    [[nodiscard]] Runtime::ScopedSubscription RegisterReceiveDamageActionScoped(const ReceiveDamageAction& listener) {
        return _receiveDamageAction1.SubscribeScoped(listener);
    }
    void RegisterReceiveDamageAction(const HealthFractionAction& listener) {
        _receiveDamageAction2.Subscribe(listener);
    }
    void UnregisterReceiveDamageAction(const HealthFractionAction& listener) {
        _receiveDamageAction2.Unsubscribe(listener);
    }
    [[nodiscard]] Runtime::ScopedSubscription RegisterReceiveDamageActionScoped(const HealthFractionAction& listener) {
        return _receiveDamageAction2.SubscribeScoped(listener);
    }
    void RegisterDeadAction(const DeadAction& listener) { _deadAction.Subscribe(listener); }
    void UnregisterDeadAction(const DeadAction& listener) { _deadAction.Unsubscribe(listener); }
    [[nodiscard]] Runtime::ScopedSubscription RegisterDeadActionScoped(const DeadAction& listener) {
        return _deadAction.SubscribeScoped(listener);
    }
    void RegisterHasHealingFunc(const HasHealingFunc& func) { _hasHealingFunc.Register(func); }
    void UnregisterHasHealingFunc(const HasHealingFunc& func) { _hasHealingFunc.Unregister(func); }
    [[nodiscard]] Runtime::ScopedSubscription RegisterHasHealingFuncScoped(const HasHealingFunc& func);
    void RegisterChangeDamageFunc(const ChangeHPFunc& func) override { _changeDamageFunc.Register(func); }
    void UnregisterChangeDamageFunc(const ChangeHPFunc& func) override { _changeDamageFunc.Unregister(func); }
    // Adds the listener; while a debuff is held the whole list hears it again.
    void RegisterDebuffAction(const DebuffAction& action);
    void UnregisterDebuffAction(const DebuffAction& action) { _debuffAction.Unsubscribe(action); }
    [[nodiscard]] Runtime::ScopedSubscription RegisterDebuffActionScoped(const DebuffAction& action);
    void UpdateDebuff(const DebuffInfo& info);
    // A working debuff of some type is held.
    bool ShowBuffs() const;

    // Puts every hittable collider's object on the game layer.
    void SetCollidersLayer(Assets::Sources::Game::Utilites::GameLayer layer);

    HALVO_FIELDS(HealthController, HALVO_FIELD(_healthOnbjects, "_healthOnbjects"),
                 HALVO_FIELD(_profileTransform, "_profileTransform"), HALVO_FIELD(_healthPoint, "_healthPoint"))

protected:
    void Awake() override;
    void OnDisable() override;

private:
    static void Count(std::int32_t& counter, bool raise);
    // Hands back the hold of a resurrection whose wait was cut short.
    void EndResurrectionIgnore();
    Engine::Routine ResurrectRoutine(float timeDamageIgnoreAfterResurrect, float resurrectKoef);
    void Feedback(ChangeHPInfo& record, const Engine::Physics2D::Collider2D* col, Engine::Vector3& position,
                  Engine::Vector3& direction) const;
    void RaiseFraction();

    std::vector<HealthObject> _healthOnbjects;
    Engine::ObjectRef<Engine::Transform> _profileTransform;
    float _healthPoint = 100.0f;
    float _currentHealthPoint = 100.0f;
    bool _receivedDamage = false;
    Runtime::Event<Engine::Vector3, Engine::Vector3, const ChangeHPInfo&> _receiveDamageAction1;
    Runtime::Event<float> _receiveDamageAction2;
    FunctionList<bool()> _hasHealingFunc;
    Runtime::Event<const DebuffInfo&> _debuffAction;
    std::int32_t _damageIgnore = 0;
    std::int32_t _damageBlock = 0;
    FlyDamageSideType _lastAttackLeftSide = FlyDamageSideType::Back;
    ChangeHPFuncList _changeDamageFunc;
    std::optional<DebuffInfo> _info;
    Runtime::Event<> _deadAction;
    std::vector<Engine::ObjectRef<Engine::Physics2D::Collider2D>> _colliders;
    // The death listeners heard of the current death; cleared once health is above 0 again.
    bool _deathReported = false;
    // A resurrection's ignore hold is still raised.
    bool _resurrectionIgnore = false;
};

} // namespace Game::Units
