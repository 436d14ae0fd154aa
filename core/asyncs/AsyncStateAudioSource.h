#pragma once

#include "core/asyncs/AsyncState.h"
#include "core/asyncs/IAudioSource.h"
#include "platform/engine/ObjectRef.h"

#include <utility>

namespace Halvo::Core::Asyncs::Internal {

// Done once the source is destroyed or stops playing; terminating it stops the source.
class AsyncStateAudioSource final : public AsyncState {
public:
    explicit AsyncStateAudioSource(Engine::ObjectRef<IAudioSource> audioSource) : _audioSource(std::move(audioSource)) {}

    void Update() override { SetComplete(!_audioSource || !_audioSource->isPlaying()); }
    void Terminate() override {
        if (_audioSource) _audioSource->Stop();
    }

private:
    Engine::ObjectRef<IAudioSource> _audioSource;
};

} // namespace Halvo::Core::Asyncs::Internal
