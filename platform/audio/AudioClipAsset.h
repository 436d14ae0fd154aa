#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <memory>

namespace Engine::Audio {

// A sound stored in a content package ("<path>.asset.json" of type "AudioClip"), named after the asset:
//
// {"length": 1.5, "channels": 2, "frequency": 44100}
class AudioClipAsset : public Engine::DataAsset {
public:
    // Built on first use and shared by every source of it; null when the values make no clip (at least one
    // sample, channel and hertz).
    const std::shared_ptr<AudioClip>& clip();

    HALVO_FIELDS(AudioClipAsset, HALVO_FIELD(_length, "length"), HALVO_FIELD(_channels, "channels"),
                 HALVO_FIELD(_frequency, "frequency"))

private:
    double _length = 1.0; // seconds
    int _channels = 1;
    int _frequency = 44100;
    std::shared_ptr<AudioClip> _clip;
};

} // namespace Engine::Audio
