#pragma once

#include "core/asyncs/PirrelPlanner.h"
#include "core/asyncs/Planner.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

#include <memory>

// A new planner chain of one step: plays the clip once on the source at the volume when the step starts; done
// once the source no longer plays or was destroyed; terminating it stops the source.
namespace Halvo::Core::Asyncs::AudioExtensions {

std::shared_ptr<AsyncChain> PlayOneShotAsync(Engine::Audio::AudioSource& source,
                                             std::shared_ptr<Engine::Audio::AudioClip> clip, float volume = 1.0f);

} // namespace Halvo::Core::Asyncs::AudioExtensions

// The same on the legacy planner.
namespace Pirrel::Asyncs::AudioExtensions {

std::shared_ptr<AsyncChain> PlayOneShotAsync(Engine::Audio::AudioSource& source,
                                             std::shared_ptr<Engine::Audio::AudioClip> clip, float volume = 1.0f);

} // namespace Pirrel::Asyncs::AudioExtensions
