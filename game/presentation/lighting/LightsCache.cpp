/*
 * Fills the table of unit directions that round lights scale into rims.
 */
#include "game/presentation/lighting/LightsCache.h"

#include <cmath>
#include <numbers>

namespace HalvoLighting {

LightsCacheCircle::LightsCacheCircle(int segments) {
    if (segments <= 0)
        return;
    _lightCache.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        // Four segments give 0, 90, 180 and 270 degrees; 360 is left out, as the index builders
        // close the circle.
        const double angle = 2.0 * std::numbers::pi * i / segments;
        _lightCache.push_back({static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))});
    }
}

} // namespace HalvoLighting
