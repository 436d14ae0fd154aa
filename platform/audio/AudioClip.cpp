#include "platform/audio/AudioClip.h"

#include <cmath>
#include <stdexcept>

namespace Engine::Audio {

AudioClip::AudioClip(std::string name, int samples, int channels, int frequency)
    : _name(std::move(name))
    , _samples(samples)
    , _channels(channels)
    , _frequency(frequency) {
    if (samples <= 0 || channels <= 0 || frequency <= 0)
        throw std::invalid_argument("AudioClip: '" + _name + "' needs positive samples, channels and frequency");
}

AudioClip AudioClip::WithLength(std::string name, double lengthSeconds, int frequency) {
    const auto samples = static_cast<int>(std::lround(lengthSeconds * frequency));
    return AudioClip(std::move(name), samples, 1, frequency);
}

} // namespace Engine::Audio
