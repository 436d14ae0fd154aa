#pragma once

#include "game/units/ChangeHPInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

namespace Game::Units {
class HealthController;
}

namespace Game::Buffs {

// A shocked unit waiting for a partner (status true) or discharged by a jump (false). The status never expires.
class ShockDebuff : public Engine::Component {
public:
    // Shocks the unit: status true, {Work, Shock} to its health.
    void SetInfo(Units::HealthController& healthController);
    // Reports {Work, Shock} whatever the status.
    void SetDebuff(bool status);
    // The unit takes the record, then is discharged.
    void ApplyDamage(Units::ChangeHPInfo& changeHPInfo);
    bool GetStatus() const { return _status; }

    HALVO_FIELDS(ShockDebuff, HALVO_FIELD(_healthController, "_healthController"), HALVO_FIELD(_status, "_status"))

private:
    Engine::ObjectRef<Units::HealthController> _healthController;
    bool _status = false;
};

} // namespace Game::Buffs
