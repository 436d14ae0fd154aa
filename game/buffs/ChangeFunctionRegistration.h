#pragma once

#include "game/units/ChangeHPInfo.h"
#include "game/units/IDamageChanger.h"
#include "game/units/SideEffectDamage.h"
#include "game/units/weapons/IAttackChanger.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"

#include <memory>
#include <utility>

namespace Game::Buffs {

namespace Detail {
inline void Add(Units::Weapons::IAttackChanger& changer, const Units::ChangeHPFunc& function) {
    changer.RegisterChangeAttackFunc(function);
}
inline void Remove(Units::Weapons::IAttackChanger& changer, const Units::ChangeHPFunc& function) {
    changer.UnregisterChangeAttackFunc(function);
}
inline void Add(Units::IDamageChanger& changer, const Units::ChangeHPFunc& function) {
    changer.RegisterChangeDamageFunc(function);
}
inline void Remove(Units::IDamageChanger& changer, const Units::ChangeHPFunc& function) {
    changer.UnregisterChangeDamageFunc(function);
}
} // namespace Detail

// One ability's change function on the hero's weapon (IAttackChanger: every hit it deals) or on its health
// (IDamageChanger: every change it takes). The changer keeps registrations as a multiset keyed by (ability,
// function): Register adds one, so the function runs once more per hit; Unregister removes one; Reregister leaves
// exactly one. Whatever this still holds is withdrawn when it goes, so a removed ability leaves nothing on a weapon
// that outlives it. Without a changer (a hero without a weapon) every call does nothing.
template <class Changer> class ChangeFunctionRegistration {
public:
    ChangeFunctionRegistration() = default;
    ChangeFunctionRegistration(const ChangeFunctionRegistration&) = delete;
    ChangeFunctionRegistration& operator=(const ChangeFunctionRegistration&) = delete;
    ~ChangeFunctionRegistration() { UnregisterAll(); }

    // Withdraws what was held, then works on `changer` (none: nothing) with `function`.
    void Reset(Changer* changer, Units::ChangeHPFunc function) {
        UnregisterAll();
        _changer = changer;
        _function = std::move(function);
    }

    void Register() {
        if (Changer* changer = _changer.Get(); changer && _function) {
            Detail::Add(*changer, _function);
            ++_count;
        }
    }
    void Unregister() {
        if (_count < 1)
            return;
        --_count;
        if (Changer* changer = _changer.Get())
            Detail::Remove(*changer, _function);
    }
    void Reregister() {
        UnregisterAll();
        Register();
    }
    void UnregisterAll() {
        while (_count > 0)
            Unregister();
    }

    Changer* changer() const { return _changer.Get(); }
    // Registrations this holds.
    int count() const { return _count; }

private:
    Engine::ObjectRef<Changer> _changer;
    Units::ChangeHPFunc _function;
    int _count = 0;
};

using AttackChangeRegistration = ChangeFunctionRegistration<Units::Weapons::IAttackChanger>;
using DamageChangeRegistration = ChangeFunctionRegistration<Units::IDamageChanger>;

// Makes `hit` run `onStruck(buff, struck)` on the unit it reaches. The struck unit runs it after the hit, which may be
// after the ability is gone: then it does nothing.
template <class Buff, class OnStruck>
void AddStruckUnitEffect(Units::ChangeHPInfo& hit, Units::SideEffectDamageType type, Buff& buff, OnStruck onStruck) {
    hit.SideEffectDamage = std::make_shared<Units::SideEffectDamage>(
        type, [self = Engine::ObjectRef<Buff>(&buff), onStruck](Units::HealthController& struck) {
            if (Buff* live = self.Get())
                onStruck(*live, struck);
        });
}

// The hero's weapon: the first IAttackChanger on the target or its descendants; none without.
inline Units::Weapons::IAttackChanger* FindAttackChanger(const Engine::SceneObject& target) {
    return target.GetComponentInChildren<Units::Weapons::IAttackChanger>();
}

} // namespace Game::Buffs
