#pragma once

#include "platform/runtime/Delegate.h"
#include "platform/runtime/Enum.h"

#include <cstdint>
#include <utility>

namespace Game::Units {

class HealthController;

// Vampire: the attacker heals from a hit the receiver takes (the vampire ability's).
enum class SideEffectDamageType : std::int32_t { None = 0, Stun = 1, Poison = 2, Shock = 3, Solar = 4, Vampire = 5 };
HALVO_ENUM(SideEffectDamageType, None, Stun, Poison, Shock, Solar, Vampire)

// What a receiver does to itself after an applied change (stun, poison ...). Records share the object, so a
// change to it reaches every record holding it. Type None, or an unset callback, does nothing.
class SideEffectDamage {
public:
    using Callback = Runtime::Delegate<void(HealthController&)>;

    SideEffectDamage(Units::SideEffectDamageType sideEffectDamageType, Callback sideEffectCallback)
        : SideEffectDamageType(sideEffectDamageType)
        , SideEffectCallback(std::move(sideEffectCallback)) {}

    Units::SideEffectDamageType SideEffectDamageType;
    Callback SideEffectCallback;
};

} // namespace Game::Units
