#pragma once

#include "platform/engine/Vector.h"

#include <span>
#include <vector>

namespace HalvoLighting {

// n unit directions around the circle, entry i at the angle 2πi/n, computed once for every light.
class LightsCacheCircle {
public:
    // A negative count gives none.
    explicit LightsCacheCircle(int segments);

    std::span<const Engine::Vector2> vertices() const { return _lightCache; }

private:
    std::vector<Engine::Vector2> _lightCache;
};

// What the lights share when they build their meshes.
class LightsCache {
public:
    explicit LightsCache(int segments)
        : circles(segments) {}

    LightsCacheCircle circles;
};

} // namespace HalvoLighting
