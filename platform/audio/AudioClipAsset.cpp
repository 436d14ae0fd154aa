#include "platform/audio/AudioClipAsset.h"

#include <cmath>

namespace Engine::Audio {

const std::shared_ptr<AudioClip>& AudioClipAsset::clip() {
    if (_clip)
        return _clip;
    const double samples = std::round(_length * _frequency);
    if (samples >= 1.0 && samples <= 2147483647.0 && _channels > 0 && _frequency > 0)
        _clip = std::make_shared<AudioClip>(name(), static_cast<int>(samples), _channels, _frequency);
    return _clip;
}

} // namespace Engine::Audio
