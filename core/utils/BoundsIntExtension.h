#pragma once

#include "core/utils/BoundsInt.h"

namespace Halvo::Core::BoundsIntExtension {

// A copy grown, axis by axis, just enough to reach the point: a coordinate below the min becomes the min (the max
// stays), one above the max becomes the max.
constexpr BoundsInt Expand(BoundsInt bounds, Vector3Int point) {
    auto expandAxis = [](int& position, int& size, int value) {
        const int max = position + size;
        if (value < position) {
            position = value;
            size = max - value;
        }
        if (value > position + size)
            size = value - position;
    };
    expandAxis(bounds.position.x, bounds.size.x, point.x);
    expandAxis(bounds.position.y, bounds.size.y, point.y);
    expandAxis(bounds.position.z, bounds.size.z, point.z);
    return bounds;
}

} // namespace Halvo::Core::BoundsIntExtension
