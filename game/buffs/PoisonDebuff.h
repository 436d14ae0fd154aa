#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Game::Units {
class HealthController;
}

namespace Game::Buffs {

// A poisoned unit: once a second (game time) its health takes the tick damage, until the poison's seconds run out.
// A poison of T seconds ticks ceil(T) times, the first a second after the poisoning. Its health hears {Work,
// Poison} when the poison starts and {NotWork, Poison} after the last tick; a dead unit stops ticking unreported.
class PoisonDebuff : public Engine::Component {
public:
    // Poisons the unit. While a poison runs it keeps its one-second rhythm and takes the new tick damage and time.
    void SetInfo(Units::HealthController& healthController, std::int32_t debuffDamage, float debuffTime);

    HALVO_FIELDS(PoisonDebuff, HALVO_FIELD(_healthController, "_healthController"),
                 HALVO_FIELD(_debuffDamage, "_debuffDamage"), HALVO_FIELD(_debuffTime, "_debuffTime"))

protected:
    void OnDisable() override;

private:
    Engine::Routine Ticks();

    Engine::ObjectRef<Units::HealthController> _healthController;
    std::int32_t _debuffDamage = 0;
    // Seconds left; a poison runs while above 0.
    float _debuffTime = 0.0f;
};

} // namespace Game::Buffs
