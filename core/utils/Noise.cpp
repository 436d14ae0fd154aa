/*
 * Turns diagonal Perlin noise into a range value; Lerp's clamp absorbs stray samples.
 */
#include "core/utils/Noise.h"

#include "core/utils/PerlinNoise.h"

namespace Halvo::Core {

float Noise::GetNoiseValue(float u) const {
    const float p = PerlinNoise(u * _scale, u * _scale);
    return _range.Lerp(p);
}

} // namespace Halvo::Core
