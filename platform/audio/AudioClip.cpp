/*
 * Checks and builds sound clips, and reads and writes references to them in files. WithLength goes
 * through the public constructor too, so length() can divide by the frequency without a check.
 * Reading relies on the shared-asset helper, which is given a function that gets the clip from its
 * asset.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioClipAsset.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SharedAssetJson.h"

#include <cmath>
#include <stdexcept>

namespace Engine::Audio {

AudioClip::AudioClip(std::string name, int samples, int channels, int frequency)
    : _name(std::move(name))
    , _samples(samples)
    , _channels(channels)
    , _frequency(frequency) {
    // The message uses _name because the parameter has already been moved from.
    if (samples <= 0 || channels <= 0 || frequency <= 0)
        throw std::invalid_argument("AudioClip: '" + _name + "' needs positive samples, channels and frequency");
}

AudioClip AudioClip::WithLength(std::string name, double lengthSeconds, int frequency) {
    // Rounds to the nearest sample: 0.5 s at 44100 Hz gives 22050. A length that rounds to 0, or a
    // negative one, makes the constructor throw.
    const auto samples = static_cast<int>(std::lround(lengthSeconds * frequency));
    return AudioClip(std::move(name), samples, 1, frequency);
}

void AudioClip::SetData(Runtime::Bytes data) {
    _data = std::move(data);
    // The audio output decodes only when this is null, so keeping it would go on playing the old
    // bytes.
    _decoded.reset();
}

bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<AudioClip>& value, std::string& error) {
    auto share = [](AudioClipAsset& asset, std::string& reason) {
        reason = "its length, channels and frequency make no sound";
        return asset.clip();
    };
    return Detail::ReadSharedAsset<AudioClipAsset>(in, AssetTypeOf<AudioClipAsset>(), "audio clip", share, value,
                                                   error);
}

void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<AudioClip>& value) {
    Detail::WriteSharedAssetReference(out, value.get());
}

} // namespace Engine::Audio
