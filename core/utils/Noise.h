#pragma once

#include "core/utils/RangeFloat.h"

namespace Halvo::Core {

// A smooth pseudo-random value along one parameter: Perlin noise sampled on the diagonal at u * scale, mapped into
// the range (0.9..1.1 by default).
class Noise {
public:
    Noise() = default;
    Noise(float scale, RangeFloat range)
        : _scale(scale)
        , _range(range) {}

    float GetNoiseValue(float u) const;

private:
    float _scale = 1.0f;
    RangeFloat _range{0.9f, 1.1f};
};

} // namespace Halvo::Core
