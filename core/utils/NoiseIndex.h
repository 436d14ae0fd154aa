#pragma once

namespace Halvo::Core {

// A smooth pseudo-random index along one parameter: Perlin noise at u * scale times count, truncated and limited to
// 0..count-1. A count of 0 gives -1; pass a positive count.
class NoiseIndex {
public:
    NoiseIndex() = default;
    explicit NoiseIndex(float scale)
        : _scale(scale) {}

    int GetNoiseValue(float u, int count) const { return GetNoiseValue(u, _scale, count); }
    static int GetNoiseValue(float u, float scale, int count);

private:
    float _scale = 1.0f;
};

} // namespace Halvo::Core
