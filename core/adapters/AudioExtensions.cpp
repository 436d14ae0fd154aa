#include "core/adapters/AudioExtensions.h"

#include "core/adapters/AudioSourceAdapter.h"

#include <utility>

namespace Halvo::Core::Asyncs::AudioExtensions {

std::shared_ptr<AsyncChain> PlayOneShotAsync(Engine::Audio::AudioSource& source,
                                             std::shared_ptr<Engine::Audio::AudioClip> clip, float volume) {
    auto& adapter = AudioSourceAdapter::For(source);
    auto play = [clip = std::move(clip), volume](IAudioSource& target) {
        if (auto* playing = static_cast<AudioSourceAdapter&>(target).source())
            playing->PlayOneShot(clip, volume);
    };
    auto chain = Planner::Chain();
    chain->AddCommand(
        std::make_shared<Internal::AsyncCommandAudio>(Engine::ObjectRef<IAudioSource>(&adapter), std::move(play)));
    return chain;
}

} // namespace Halvo::Core::Asyncs::AudioExtensions
