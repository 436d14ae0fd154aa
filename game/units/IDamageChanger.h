#pragma once

#include "game/units/ChangeHPInfo.h"
#include "game/units/FunctionList.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/ScopedSubscription.h"

namespace Game::Units {

// A change function takes a record and returns the record to use: the same one changed in place, or another
// that its holder keeps alive.
using ChangeHPFunc = Runtime::Delegate<ChangeHPInfo&(ChangeHPInfo&)>;
using ChangeHPFuncList = FunctionList<ChangeHPInfo&(ChangeHPInfo&)>;

// The record the list yields for `record`: each function sees `record`, the last one's answer is used.
inline ChangeHPInfo& ApplyChangeFunctions(const ChangeHPFuncList& functions, ChangeHPInfo& record) {
    return functions.Invoke(record, record);
}

// Every incoming record of a unit passes through the functions registered here (buffs that scale damage).
// Implemented by components.
class IDamageChanger {
public:
    virtual ~IDamageChanger() = default;
    virtual void RegisterChangeDamageFunc(const ChangeHPFunc& func) = 0;
    virtual void UnregisterChangeDamageFunc(const ChangeHPFunc& func) = 0;
    // Registers now and unregisters when the subscription ends; nothing then when the changer went first.
    [[nodiscard]] Runtime::ScopedSubscription RegisterChangeDamageFuncScoped(const ChangeHPFunc& func) {
        RegisterChangeDamageFunc(func);
        return Engine::ScopedSubscriptionOn(
            *this, [func](IDamageChanger& changer) { changer.UnregisterChangeDamageFunc(func); });
    }
};

} // namespace Game::Units
