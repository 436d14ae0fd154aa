/*
 * Scales a diagonal noise sample to an index and limits it.
 */
#include "core/utils/NoiseIndex.h"

#include "core/utils/PerlinNoise.h"

namespace Halvo::Core {

int NoiseIndex::GetNoiseValue(float u, float scale, int count) {
    const float p = PerlinNoise(u * scale, u * scale);
    const int i = static_cast<int>(p * static_cast<float>(count));
    // Noise of 1 or more ends here: with count 4, 1.0 gives 4 and returns 3.
    if (i > count - 1)
        return count - 1;
    if (i < 0)
        return 0;
    return i;
}

} // namespace Halvo::Core
