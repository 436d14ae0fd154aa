#pragma once

#include <cstdint>
#include <limits>

namespace Metagame {

// The one rule for changing an amount (a price entry, an inventory count): the result holds at the 32-bit limits
// instead of wrapping, since a wrapped amount would turn a large price or holding negative. The change is 64-bit so
// that a removal can pass the negation of any 32-bit amount.
inline std::int32_t AddAmount(std::int32_t amount, std::int64_t change) {
    std::int32_t sum = 0;
    if (__builtin_add_overflow(amount, change, &sum)) {
        return change < 0 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
    }
    return sum;
}

} // namespace Metagame
