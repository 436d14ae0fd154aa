#pragma once

#include "data/models/HeroType.h"

#include <cstdint>
#include <string>

namespace Metagame {

// The figures of one hero on the hero screen, with the equipment worn.
class HeroInfo {
public:
    Metagame::HeroType HeroType = Metagame::HeroType::Alesha;
    // The name term of the hero's row.
    std::string Name;
    std::int32_t Health = 0;
    // The middle of the hit damage spread.
    std::int32_t Damage = 0;
    std::int32_t SuperDamage = 0;
    std::int32_t Power = 0;
    // The power the hero's next story mission asks for, 0 for none.
    std::int32_t RequirementPower = 0;
    // -1, 0 or +1: the direction the view animates the change in.
    std::int32_t TransitionDirection = 0;
};

} // namespace Metagame
