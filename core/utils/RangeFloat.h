#pragma once

#include "platform/runtime/Record.h"

namespace Halvo::Core {

// A designer-set min/max pair. No order between the ends is enforced; min == max makes UnLerp divide by zero.
struct RangeFloat {
    float min = 0.0f;
    float max = 0.0f;

    constexpr RangeFloat() = default;
    constexpr RangeFloat(float minValue, float maxValue)
        : min(minValue)
        , max(maxValue) {}

    // min + (max - min) * t with t clamped to 0..1.
    float Lerp(float t) const;
    // (value - min) / (max - min), not clamped.
    float UnLerp(float value) const;
    // Uniform in min..max, both ends possible, from the engine's generator.
    float Random() const;
    float Clamp(float value) const;
    // Both ends inclusive.
    bool IsInRange(float value) const { return min <= value && value <= max; }
    float length() const;

    friend bool operator==(const RangeFloat&, const RangeFloat&) = default;

    HALVO_FIELDS(RangeFloat, HALVO_FIELD(min, "min"), HALVO_FIELD(max, "max"))
};

} // namespace Halvo::Core
