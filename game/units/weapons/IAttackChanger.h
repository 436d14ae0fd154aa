#pragma once

#include "game/units/IDamageChanger.h"

namespace Game::Units::Weapons {

// Every outgoing record of a weapon passes through the functions registered here (damage multipliers of buffs).
class IAttackChanger {
public:
    virtual ~IAttackChanger() = default;
    virtual void RegisterChangeAttackFunc(const ChangeHPFunc& func) = 0;
    virtual void UnregisterChangeAttackFunc(const ChangeHPFunc& func) = 0;
};

} // namespace Game::Units::Weapons
