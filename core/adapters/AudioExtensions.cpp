/*
 * Builds a planner chain of one step that plays a clip once, with one template serving both
 * planner editions. The step gets a reference to the source's adapter, through which the chain
 * watches and stops the sound, and a callback that starts it.
 */
#include "core/adapters/AudioExtensions.h"

#include "core/adapters/AudioSourceAdapter.h"

#include <utility>

namespace Halvo::Core::Asyncs::Internal {

namespace {
template <class Edition>
std::shared_ptr<BasicAsyncChain<Edition>> PlayOneShotOn(Engine::Audio::AudioSource& source,
                                                        std::shared_ptr<Engine::Audio::AudioClip> clip, float volume) {
    auto& adapter = AudioSourceAdapter::For(source);
    // The callback shares ownership of the clip, so the clip stays alive for as long as the step
    // may still have to play it.
    auto play = [clip = std::move(clip), volume](IAudioSource& target) {
        // The cast relies on the command passing back the adapter it is given below. The source is
        // looked up only when the callback runs; if it has been destroyed by then, nothing plays.
        if (auto* playing = static_cast<AudioSourceAdapter&>(target).source())
            playing->PlayOneShot(clip, volume);
    };
    auto chain = BasicPlanner<Edition>::Chain();
    chain->AddCommand(std::make_shared<AsyncCommandAudio>(Engine::ObjectRef<IAudioSource>(&adapter), std::move(play)));
    return chain;
}
} // namespace

} // namespace Halvo::Core::Asyncs::Internal

namespace Halvo::Core::Asyncs::AudioExtensions {

using Internal::PlayOneShotOn;

std::shared_ptr<AsyncChain> PlayOneShotAsync(Engine::Audio::AudioSource& source,
                                             std::shared_ptr<Engine::Audio::AudioClip> clip, float volume) {
    return PlayOneShotOn<Internal::HalvoEdition>(source, std::move(clip), volume);
}

} // namespace Halvo::Core::Asyncs::AudioExtensions

namespace Pirrel::Asyncs::AudioExtensions {

using Halvo::Core::Asyncs::Internal::PlayOneShotOn;

std::shared_ptr<AsyncChain> PlayOneShotAsync(Engine::Audio::AudioSource& source,
                                             std::shared_ptr<Engine::Audio::AudioClip> clip, float volume) {
    return PlayOneShotOn<Internal::PirrelEdition>(source, std::move(clip), volume);
}

} // namespace Pirrel::Asyncs::AudioExtensions
