#pragma once

#include "core/asyncs/Planner.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

#include <memory>

namespace Halvo::Core::Asyncs::AudioExtensions {

// A new planner chain of one step: plays the clip once on the source at the volume when the step starts; done
// once the source no longer plays or was destroyed; terminating it stops the source.
std::shared_ptr<AsyncChain> PlayOneShotAsync(Engine::Audio::AudioSource& source,
                                             std::shared_ptr<Engine::Audio::AudioClip> clip, float volume = 1.0f);

} // namespace Halvo::Core::Asyncs::AudioExtensions
