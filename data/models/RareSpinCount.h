#pragma once

#include "platform/runtime/Record.h"

#include <cstdint>
#include <limits>

namespace Metagame {

// Spins since the last prize of one rarity; the lottery clears it when that rarity comes up.
class RareSpinCount {
public:
    std::int32_t Get() const { return _spinCount; }
    // Stops at the largest count instead of wrapping.
    void Increment() {
        if (_spinCount < std::numeric_limits<std::int32_t>::max()) {
            ++_spinCount;
        }
    }
    void Clear() { _spinCount = 0; }

    bool operator==(const RareSpinCount&) const = default;

    HALVO_FIELDS(RareSpinCount, HALVO_FIELD(_spinCount, "_spinCount"))

private:
    std::int32_t _spinCount = 0;
};

} // namespace Metagame
