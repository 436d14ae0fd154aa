#pragma once

#include <cmath>
#include <cstdint>

namespace Game::Buffs {

// Hits changed by a share are rounded to the nearest whole number, exact halves to the even neighbour (2.5 gives 2,
// 3.5 gives 4, -2.5 gives -2).
inline float RoundHalfToEven(float value) {
    // nearbyint rounds a half to the even integer in the default rounding mode.
    return std::nearbyint(value);
}

// `percent` per cent of `value`, rounded.
inline std::int32_t RoundedShare(float value, float percent) {
    return static_cast<std::int32_t>(RoundHalfToEven(value * percent / 100.0f));
}

// `value` raised (or, for a negative percent, lowered) by `percent` per cent, rounded.
inline float AddPercent(float value, float percent) {
    return RoundHalfToEven(value + value * percent / 100.0f);
}

} // namespace Game::Buffs
