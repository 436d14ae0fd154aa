#pragma once

#include "game/units/weapons/WeaponDamager.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"

namespace Game::Units::Weapons {

// Pulses a weapon: on for one frame, then off, every _periodTime seconds of game time (or once). The period is
// read when the component is created.
class PeriodicWeaponDamagerEnabler : public Engine::Component {
public:
    void SetWeaponDamager(WeaponDamager* weaponDamager) { _weaponDamager = weaponDamager; }
    // Restarts the pulses; with `once` only one more pulse comes.
    void SetOnce(bool once);

    HALVO_FIELDS(PeriodicWeaponDamagerEnabler, HALVO_FIELD(_periodTime, "_periodTime"),
                 HALVO_FIELD(_weaponDamager, "_weaponDamager"), HALVO_FIELD(_once, "_once"))

protected:
    void Awake() override;

private:
    Engine::Routine Pulse();
    void Switch(bool enable);

    float _periodTime = 1.0f;
    Engine::ObjectRef<WeaponDamager> _weaponDamager;
    double _waiter = 1.0;
    bool _once = false;
};

} // namespace Game::Units::Weapons
