#pragma once

#include "platform/runtime/Record.h"

namespace Halvo::Core {

// A designer-set min/max pair of integers.
struct RangeInteger {
    int min = 0;
    int max = 0;

    constexpr RangeInteger() = default;
    constexpr RangeInteger(int minValue, int maxValue)
        : min(minValue)
        , max(maxValue) {}

    // Uniform from min inclusive to max exclusive, from the engine's generator.
    int Random() const;
    // Uniform from min to max, both inclusive. Throws std::out_of_range when max is the largest int.
    int RandomInclusive() const;
    int Clamp(int value) const;
    bool IsInRange(int value) const { return min <= value && value <= max; }
    int length() const;

    friend bool operator==(const RangeInteger&, const RangeInteger&) = default;

    HALVO_FIELDS(RangeInteger, HALVO_FIELD(min, "min"), HALVO_FIELD(max, "max"))
};

} // namespace Halvo::Core
