/*
 * Binds the audio classes to the names that files use for them, data assets through Resources and
 * components through ComponentRegistry. Changing a string here means changing the files that use
 * it.
 */
#include "platform/audio/Registration.h"

#include "platform/audio/AudioClipAsset.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixerAsset.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"

namespace Engine::Audio {

void RegisterTypes() {
    Engine::Resources::RegisterType<AudioClipAsset>("AudioClip");
    Engine::Resources::RegisterType<AudioMixerAsset>("AudioMixer");
    Engine::ComponentRegistry::Register<AudioListener>("AudioListener");
    Engine::ComponentRegistry::Register<AudioSource>("AudioSource");
}

} // namespace Engine::Audio
