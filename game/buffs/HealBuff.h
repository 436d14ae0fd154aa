#pragma once

#include "game/buffs/IBuff.h"
#include "game/units/IDamageReceiver.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Game::Buffs {

// Heals a unit over time: at once, then every _delay seconds, _count heals of _restoreHP in all; the buff's object
// goes 0.1 s after the last wait.
class HealBuff : public Engine::Component, public IBuff {
public:
    // Moves this buff's object under the target and starts healing the target's health.
    void ApplyTarget(Engine::SceneObject& target) override;

    HALVO_FIELDS(HealBuff, HALVO_FIELD(_delay, "_delay"), HALVO_FIELD(_count, "_count"),
                 HALVO_FIELD(_restoreHP, "_restoreHP"))

private:
    Engine::Routine Healing();

    Engine::ObjectRef<Units::IDamageReceiver> _damageReceiver;
    float _delay = 1.0f;
    std::int32_t _count = 10;
    float _restoreHP = 10.0f;
    std::int32_t _currentCount = 0;
};

} // namespace Game::Buffs
