#pragma once

#include "core/asyncs/IAudioSource.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

namespace Halvo::Core::Asyncs {

// What a chain's sound step watches: one audio source of the same object. A destroyed source counts as stopped.
class AudioSourceAdapter final : public Engine::Component, public IAudioSource {
public:
    // The adapter of `source`, added to its object when it has none yet.
    static AudioSourceAdapter& For(Engine::Audio::AudioSource& source);

    Engine::Audio::AudioSource* source() const { return _source.Get(); }
    bool isPlaying() const override { return _source && _source->isPlaying(); }
    void Stop() override {
        if (_source)
            _source->Stop();
    }

    HALVO_FIELDS(AudioSourceAdapter, HALVO_FIELD(_source, "_source"))

private:
    Engine::ObjectRef<Engine::Audio::AudioSource> _source;
};

} // namespace Halvo::Core::Asyncs
