#pragma once

#include "game/buffs/ChangeFunctionRegistration.h"
#include "game/units/ChangeHPInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Game::Buffs {

// The tournament's destroy-up modifier on the hero: after a destructible is destroyed, the hero's next hit is
// multiplied. Several destructions before that hit still change one hit.
class DestroyBustNextAttackBuff : public Engine::Component {
public:
    // Keeps the factor; the weapon is the first attack changer of the hero or its descendants.
    void Initialization(float damageMultiplier);
    // A destructible was destroyed: arms the next hit; nothing without a weapon.
    void Apply();
    // Disarms, then the hit times the factor, rounded.
    Units::ChangeHPInfo& ChangeAttack(Units::ChangeHPInfo& changeHPInfo);

private:
    float _damageMultiplier = 1.0f;
    // ChangeAttack on the weapon; whatever it holds is withdrawn with the component.
    AttackChangeRegistration _attackChanger;
};

} // namespace Game::Buffs
