#pragma once

#include "game/buffs/ChangeFunctionRegistration.h"
#include "game/player/ITrapBuff.h"
#include "game/units/ChangeHPInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"

namespace Game::Buffs {

// The tournament's trap buster on the hero: every trap hit opens (or restarts) a window of `time` seconds in
// which each hit of the hero's weapon is multiplied. The hero adds it by its registered name "TrapBuff" and calls
// Apply after each trap hit.
class TrapBuff : public Engine::Component, public Game::Player::ITrapBuff {
public:
    // Keeps the factor and the window; the weapon is the first attack changer of the hero or its descendants.
    void Initialization(float time, float damageMultiplier) override;
    // Opens the window again from now; nothing without a weapon.
    void Apply() override;
    // The hit times the factor, rounded.
    Units::ChangeHPInfo& ChangeAttack(Units::ChangeHPInfo& changeHPInfo);

private:
    Engine::Routine Window();

    float _damageMultiplier = 1.0f;
    float _time = 0.0f;
    // ChangeAttack on the weapon; whatever it holds is withdrawn with the component.
    AttackChangeRegistration _attackChanger;
};

} // namespace Game::Buffs
