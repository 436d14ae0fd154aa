/*
 * Starts a level's looping ambience and one endless coroutine per one-shot kind, and tracks the
 * audio sources this takes. Playback goes through the shared SoundManagerComponent, which may be
 * absent, so each use asks for it again. _audioSources gains an entry when a one-shot starts and
 * loses it in that sound's finish action; OnDestroy releases what is left.
 */
#include "game/presentation/EnvironmentSoundManager.h"

#include "game/presentation/SoundManagerComponent.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/runtime/Random.h"
#include "services/bundles/AssetBundleUtils.h"

namespace Sound {

void EnvironmentSoundManager::PlayEnvirementSoundModel(const std::string& envSoundModelName) {
    Engine::AssetBundle* bundle = AssetBundles::AssetBundleUtils::GetDefaultAssetBundle();
    if (!bundle || !bundle->Contains(envSoundModelName))
        return;
    if (auto* model = bundle->LoadAsset<EnvironmentSoundModel>(envSoundModelName))
        Play(*model);
}

void EnvironmentSoundManager::Play(const EnvironmentSoundModel& model) {
    for (const EnvironmentSoundInfo& info : model.SoundInfos)
        StartCoroutine(PlayOneShots(info));
    if (SoundManagerComponent* sounds = SoundManagerComponent::Instance())
        _ambient = sounds->PlaySound(transform().position(), model.AmbientSoundModel.get(), true);
}

// Taken by value because the coroutine outlives the loop in Play, and may outlive the model, that
// supplied the info.
Engine::Routine EnvironmentSoundManager::PlayOneShots(EnvironmentSoundInfo info) {
    for (;;) {
        // Range(0, max) includes max; the wait is meant to stay below it.
        float wait = Runtime::Random::Shared().Range(0.0f, info.maxFrequency);
        // With a maximum of 10, a draw of exactly 10 becomes 0 and 9.5 is kept.
        if (wait >= info.maxFrequency && info.maxFrequency > 0.0f)
            wait = 0.0f;
        co_await Engine::WaitForSeconds{wait};
        SoundManagerComponent* sounds = SoundManagerComponent::Instance();
        if (!sounds)
            continue;
        // The finish action may run after this manager is gone, so it holds a reference it can
        // test rather than a bare this.
        Engine::ObjectRef<EnvironmentSoundManager> self(this);
        auto forget = [self](Engine::Audio::AudioSource* source) {
            if (EnvironmentSoundManager* manager = self.Get())
                std::erase_if(manager->_audioSources, [source](const auto& kept) { return kept == source; });
        };
        if (Engine::Audio::AudioSource* source = sounds->PlaySound(transform().position(), info.soundModel.get(),
                                                                   SoundManagerComponent::FinishAction(forget)))
            _audioSources.emplace_back(source);
    }
}

void EnvironmentSoundManager::OnDestroy() {
    if (SoundManagerComponent* sounds = SoundManagerComponent::Instance()) {
        sounds->Release(_ambient.Get());
        // Copied: nothing runs from Release (finish actions only run when a clip ends), but the list is ours.
        const auto started = _audioSources;
        for (const auto& source : started)
            sounds->Release(source.Get());
    }
    _audioSources.clear();
    StopAllCoroutines();
}

} // namespace Sound
