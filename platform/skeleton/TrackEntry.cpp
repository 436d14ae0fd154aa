/*
 * Maps an entry's played time to a position within one pass and guards its speed.
 */
#include "platform/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine::Skeleton {

float TrackEntry::animationTime() const {
    // Also keeps fmod from a zero divisor, which would give NaN.
    if (_duration <= 0.0f)
        return 0.0f;
    // With duration 2, track time 5 gives 1 when looping and 2 when not.
    if (_loop)
        return std::fmod(std::max(_trackTime, 0.0f), _duration);
    return std::clamp(_trackTime, 0.0f, _duration);
}

void TrackEntry::SetTimeScale(float scale) {
    if (scale < 0.0f)
        throw std::invalid_argument("TrackEntry::SetTimeScale: the scale must be 0 or more");
    _timeScale = scale;
}

} // namespace Engine::Skeleton
