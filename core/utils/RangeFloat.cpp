/*
 * Interpolates, clamps and draws random values between two ends.
 */
#include "core/utils/RangeFloat.h"

#include "platform/runtime/Random.h"

#include <algorithm>
#include <cmath>

namespace Halvo::Core {

float RangeFloat::Lerp(float t) const {
    // For 2..6, t = 0.25 gives 3, while t = 1.5 is clamped and gives 6.
    return min + (max - min) * std::clamp(t, 0.0f, 1.0f);
}

float RangeFloat::UnLerp(float value) const {
    return (value - min) / (max - min);
}

float RangeFloat::Random() const {
    return Runtime::Random::Shared().Range(min, max);
}

float RangeFloat::Clamp(float value) const {
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

float RangeFloat::length() const {
    // The absolute value keeps the length from going negative when the ends are reversed.
    return std::fabs(max - min);
}

} // namespace Halvo::Core
