#pragma once

#include "core/utils/Vector3Int.h"

namespace Halvo::Core {

// An axis-aligned box on an integer grid: its lowest corner and its size; max = position + size.
struct BoundsInt {
    Vector3Int position;
    Vector3Int size;

    constexpr Vector3Int min() const { return position; }
    constexpr Vector3Int max() const { return position + size; }

    friend constexpr bool operator==(const BoundsInt&, const BoundsInt&) = default;
};

} // namespace Halvo::Core
