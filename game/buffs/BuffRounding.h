#pragma once

#include <cmath>

namespace Game::Buffs {

// Nearest integer, exact halves to the even neighbour.
inline float RoundHalfToEven(float value) {
    return std::nearbyint(value);
}

} // namespace Game::Buffs
