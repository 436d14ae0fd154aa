#pragma once

#include "game/units/IDamageChanger.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/ScopedSubscription.h"

namespace Game::Units::Weapons {

// Every outgoing record of a weapon passes through the functions registered here (damage multipliers of buffs).
// Implemented by components.
class IAttackChanger {
public:
    virtual ~IAttackChanger() = default;
    virtual void RegisterChangeAttackFunc(const ChangeHPFunc& func) = 0;
    virtual void UnregisterChangeAttackFunc(const ChangeHPFunc& func) = 0;
    // Registers now and unregisters when the subscription ends; nothing then when the weapon went first.
    [[nodiscard]] Runtime::ScopedSubscription RegisterChangeAttackFuncScoped(const ChangeHPFunc& func) {
        RegisterChangeAttackFunc(func);
        return Engine::ScopedSubscriptionOn(
            *this, [func](IAttackChanger& changer) { changer.UnregisterChangeAttackFunc(func); });
    }
};

} // namespace Game::Units::Weapons
