/*
 * Draws, clamps and measures against the min/max pair.
 */
#include "core/utils/RangeInteger.h"

#include "platform/runtime/Random.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace Halvo::Core {

int RangeInteger::Random() const {
    return Runtime::Random::Shared().Range(min, max);
}

int RangeInteger::RandomInclusive() const {
    if (max == std::numeric_limits<int>::max())
        throw std::out_of_range("RangeInteger::RandomInclusive: max is the largest int, so max + 1 overflows; "
                                "lower max");
    // The generator's upper bound is exclusive, so 1 to 6 is drawn as Range(1, 7).
    return Runtime::Random::Shared().Range(min, max + 1);
}

int RangeInteger::Clamp(int value) const {
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

int RangeInteger::length() const {
    // Order doesn't matter here: 2 and 5 give 3, and so do 5 and 2.
    return std::abs(max - min);
}

} // namespace Halvo::Core
