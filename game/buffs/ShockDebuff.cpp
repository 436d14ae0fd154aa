/*
 * Keeps a unit's shock flag and forwards the shock report and the discharge damage to the health
 * given to SetInfo, for as long as that reference resolves.
 */
#include "game/buffs/ShockDebuff.h"

#include "game/units/HealthController.h"

namespace Game::Buffs {

void ShockDebuff::SetInfo(Units::HealthController& healthController) {
    _healthController = &healthController;
    SetDebuff(true);
}

void ShockDebuff::SetDebuff(bool status) {
    _status = status;
    if (Units::HealthController* health = _healthController.Get())
        health->UpdateDebuff(Units::DebuffInfo(Units::DebuffState::Work, Units::DebuffType::Shock));
}

void ShockDebuff::ApplyDamage(Units::ChangeHPInfo& changeHPInfo) {
    if (Units::HealthController* health = _healthController.Get())
        health->ReciveChangerHP(changeHPInfo, nullptr);
    // Cleared only after the health has taken the record, so code run by that call still reads
    // GetStatus as true.
    _status = false;
}

} // namespace Game::Buffs
