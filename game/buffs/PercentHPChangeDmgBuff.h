#pragma once

#include "game/buffs/ChangeFunctionRegistration.h"
#include "game/units/ChangeHPInfo.h"
#include "game/units/HealthController.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Game::Buffs {

// The tournament's enemy health modifier on one enemy: its hits are multiplied while its health fraction is
// above a positive threshold, or below the size of a negative one (a threshold of 0 never changes a hit).
class PercentHPChangeDmgBuff : public Engine::Component {
public:
    // `persentHP` is a signed fraction of the maximum health. Registers on the enemy's first attack changer for
    // the rest of its life; the health is its first health controller (both on it or its descendants).
    void Initialization(float persentHP, float damageMultiplier);
    // The hit times the factor, rounded, when the enemy's health at this moment is past the threshold.
    Units::ChangeHPInfo& ChangeAttack(Units::ChangeHPInfo& changeHPInfo);

private:
    float _thresholdHP = 0.0f;
    float _damageMultiplier = 1.0f;
    // ChangeAttack on the enemy's weapon, withdrawn with the component.
    AttackChangeRegistration _attackChanger;
    Engine::ObjectRef<Units::HealthController> _healthController;
};

} // namespace Game::Buffs
